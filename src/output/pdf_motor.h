// The page engine: a document of A4 landscape pages of the active drawing on the default printer
// (normally the program's PDF writer). Each page is the ordinary full redraw of the drawing run
// onto the page (the painters' printing state points them at it), then its block instances, then
// the page's decoration: a titled page carries the horizontal letterhead, the title, the date and
// a footer; a plain page the upright letterhead only.
//
// A single run opens and ends its own document. A folder run (sheet numbers from 1) opens the
// document on its first sheet and leaves it open for the next; the folder command ends it.
#pragma once

#include "core/registros.h"
#include "core/estado.h"
#include "view/trabajo_impresion.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace qlm {

struct Impresion_Datos {
    std::unique_ptr<Trabajo_Impresion> Trabajo;   // the document open on the printer
    int32_t Paginas = 0;                          // pages drawn into it
    int32_t Carpeta_Pdf_Activa = 0;               // 1 while a folder run prints its sheets
    Dibujo Dibujo_Respaldo;                       // the drawing before it was turned for a sheet format
    int32_t Formatos_Impresos = 0;                // sheet-format pages of the last run
};
inline Impresion_Datos Impresion;
inline const Reinicio_Registrado Impresion_reinicio{[] { Impresion = Impresion_Datos{}; }};

// The engine. `modo` "Pantalla" (the screen view, a titled page), "Todo" (the screen view, a plain
// page) or "Cajetin" (one page per sheet format inserted in the drawing, after a key plan when
// there are several); `formatos` the number of sheet-format instances counted by the caller;
// `consulta` 0 runs the check that the printer is a PDF printer; `pagina_run` 0 for a single run,
// else the folder run's sheet number; `documento` the document's name (a single run takes the
// active drawing's). False when nothing was printed because the user cancelled (at the printer
// check or when asked for the file) or the printer could not start the document.
bool Pdf_crear1(const QString& modo, int32_t formatos, int16_t consulta, int32_t pagina_run, QString& documento);

// Ends the document a folder run left open (the file is written).
void Pdf_Documento_Termina();
// Abandons it (a PDF begun is removed).
void Pdf_Documento_Abandona();

} // namespace qlm
