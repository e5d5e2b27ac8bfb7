// Printed listings: plain-text listings already laid out in fixed-width columns, printed page by
// page on A4 upright with the letterhead, a header (date, title, subtitle, column heading) and a
// footer (caption, page number, the program's web address). Positions are twips (1/1440 inch)
// from the top left of the printable area. One print job may hold several listings: it opens with
// the first output and ends when the caller ends it; page numbers run on across its listings.
#pragma once

#include "core/estado.h"
#include "view/trabajo_impresion.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>

namespace qlm {

// The printer of listings: the job and the state output leaves on it (font, colour, position).
struct Impresora_Listados_Datos {
    std::unique_ptr<Trabajo_Impresion> Trabajo;
    bool Rechazado = false;        // the job could not open: output is dropped until it ends
    bool Pagina_Pendiente = false; // a new page was asked for and nothing is on it yet
    int32_t Pagina = 1;            // the current page's number
    double CurrentX = 0, CurrentY = 0;
    QFont Fuente;
    QColor Color = Qt::black;
    QString Documento;             // name of the next job
    int32_t Lineas = 0;            // lines printed in the job (what the tests read)
};
inline Impresora_Listados_Datos Impresora_Listados;
inline const Reinicio_Registrado Impresora_Listados_reinicio{[] { Impresora_Listados = Impresora_Listados_Datos{}; }};

// The name the next job gets (proposed as the PDF's file name).
void Impresora_Documento(const QString& nombre);
// The printer's font, style and colour, as the printer object sets them.
void Impresora_Fuente(const QString& cara, double puntos = 0);
void Impresora_Estilo(bool negrita, bool cursiva, bool subrayado);
// Prints one line at the current position and moves to the start of the next.
void Impresora_Linea(const QString& texto);

// Sets the current x (when x > 0) and y (when y > 0), then prints the text as one line.
void Impresora_Escribe(int32_t x, int32_t y, const QString& texto);
// The letterhead at the top left of the page; the position does not move.
void Impresora_Inicia();
// The page's header from the current position; `continuacion` 0 starts a printout (letterhead
// and date).
void Impresora_Cabecera(const QString& titulo, const QString& columnas, const QString& subtitulo, int16_t continuacion);
// The footer at its fixed places, then a new page.
void Impresora_Pie(const QString& pie);
// One listing: `texto` holds its lines, each ended by CR LF. Adds 1 to `cuenta`.
void Pdf_de_TXT(const QString& pie, const QString& texto, int32_t& cuenta, const QString& subtitulo,
                const QString& titulo, const QString& columnas);
// Ends the job (the PDF is written, or the job goes to the printer).
void Impresora_Termina();

// The caption the footers of printed pages carry: the window's, except that a work never saved is
// named by its name alone, not by the program's own folder it is kept in meanwhile.
QString Pie_Trabajo();

// How many characters of the listing lines' font fit across the sheet.
int32_t Impresora_Columnas();

} // namespace qlm
