// One print job: a document of pages on the default printer, A4 unless a page asks for another
// paper. On the program's PDF writer
// the job is a PDF file the user names when the document starts (the document's name proposed,
// as a PDF printer does); on a system printer it is a job of that printer. Pages are drawn with
// a painter in device pixels at Impresora_Resolucion dots per inch.
#pragma once

#include <QSizeF>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace qlm {

class Pdf_Aparte;

class Trabajo_Impresion {
public:
    enum class Orientacion { Apaisada, Vertical };

    Trabajo_Impresion();
    ~Trabajo_Impresion();
    Trabajo_Impresion(const Trabajo_Impresion&) = delete;
    Trabajo_Impresion& operator=(const Trabajo_Impresion&) = delete;

    // Starts the document on `impresora` (the PDF writer or a system printer). For the PDF writer
    // the file is `ruta` when given, otherwise asked for (folder remembered under section
    // "Quiloma PDF"). False when the user gave no file or the printer cannot print (a message
    // says which); nothing is open then.
    bool Abre(const QString& documento, Orientacion o, const QString& impresora, const QString& ruta = QString());
    // Given before Abre: a PDF file is written on a thread of its own while the pages are painted
    // here, and Cierra waits for it with the progress bar shown and the window's events served.
    void Aparte(bool si) { aparte_ = si; }
    bool Abierto() const;
    // Given before Abre: the title of a PDF's document information, in place of the document's
    // name.
    void Titulo(const QString& t) { titulo_ = t; }
    // The paper of the pages begun from now on, in millimetres as it stands on the page (across
    // or upright); an empty size is A4 in the job's orientation. Given before Abre it is the
    // first page's paper.
    void Papel(QSizeF mm);
    // The painter of the page being drawn (the first page is begun by Abre).
    QPainter& Pintor();
    // Ends the page being drawn and begins the next, on the paper last given.
    void Nueva_Pagina();
    // Pages begun so far.
    int Paginas() const { return paginas_; }
    // The page in device pixels (its printable area on a system printer).
    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }
    int Resolucion() const;
    // Ends the document: the file is written, or the job goes to the printer.
    void Cierra();
    // Ends the pages of a document written aside: the file goes on being written on its thread
    // and Cierra waits for it. Otherwise as Cierra.
    void Termina_Paginas();
    // Abandons the document unended: a PDF file begun is removed.
    void Abandona();
    QString Ruta() const { return ruta_; }

private:
    std::unique_ptr<QPagedPaintDevice> dispositivo_;
    std::unique_ptr<Pdf_Aparte> pdf_;
    bool aparte_ = false;
    std::unique_ptr<QPainter> pintor_;
    QString ruta_, titulo_;
    QSizeF papel_;
    Orientacion orientacion_ = Orientacion::Apaisada;
    int paginas_ = 0, ancho_ = 0, alto_ = 0;
    void medidas_toma();
};

// Asks where to write the PDF of a document (the document's name proposed); "" when cancelled.
// ".pdf" is added when the name has no such ending.
QString Pdf_Fichero_Elige(const QString& documento);

} // namespace qlm
