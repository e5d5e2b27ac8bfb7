// A PDF document written on a thread of its own. What the window's thread paints on Dispositivo()
// is recorded and handed over in parts to the writing thread, which paints it again on the
// document's own painter: the document's streams are made and deflated there while the window
// goes on serving its events. The page is the same as one painted on the writer directly: the
// device measures as the writer does and the writer's painter gets the same calls in the same
// state (texts are laid out again there, in the same font at the same resolution).
//
// Points drawn one after another in the same opaque pen go to the writer as one figure. What lies
// wholly off the page (a figure with its pen's stroke, a text's cell) is not written: the page
// holds what shows on it, however much more of the drawing the painters go over.
#pragma once

#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPaintDevice;

namespace qlm {

class Pdf_Aparte {
public:
    // Starts the document at `ruta` with its first page; Abierto() tells whether the file could
    // be begun.
    Pdf_Aparte(const QString& ruta, int resolucion, const QPageLayout& hoja, const QString& creador, const QString& titulo);
    // Abandons the document when it was not closed.
    ~Pdf_Aparte();
    Pdf_Aparte(const Pdf_Aparte&) = delete;
    Pdf_Aparte& operator=(const Pdf_Aparte&) = delete;

    bool Abierto() const;
    // The device to paint the pages on (one painter from the start to Cierra).
    QPaintDevice* Dispositivo();
    // The layout of the page being painted.
    QPageLayout Hoja() const;
    // Ends the page and begins the next on `hoja`.
    void Nueva_Pagina(const QPageLayout& hoja);
    // Once the painter on Dispositivo() has ended: the last pages go to the writing thread, which
    // ends the document when it has written them (Cierra waits for that).
    void Termina();
    // Ends the document once the painter on Dispositivo() has ended, waiting for the file to be
    // written; `mientras(hechas, total)` is called on this thread every few milliseconds meanwhile
    // with the parts written so far (hechas == total while the file is closed). False when the
    // writing thread could not end the document.
    bool Cierra(const std::function<void(int64_t hechas, int64_t total)>& mientras);
    // Stops the writing thread and leaves the file unended (the caller removes it).
    void Abandona();

    struct Datos;

private:
    std::unique_ptr<Datos> d_;
};

} // namespace qlm
