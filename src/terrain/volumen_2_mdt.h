// The command of the volume between two terrain models: which two plan drawings, the grid
// interval, and the drawing of the height differences with its labels and listing document.
#pragma once

#include "terrain/volumen_mdt.h"

#include <QString>
#include <cstdint>

namespace qlm {

// `a` 0: the two models are chosen in a dialog. `a` 1 or more: drawing `a` is the final model and
// the initial one is chosen among the other plan drawings. `a` -1: no dialog, drawing `b` is the
// initial model and the last drawing of the work the final one (the platform balancing). The
// totals are left in Volumenes.Totales; a complete run leaves the result drawing active, followed
// by the listing document.
void Volumen_2_MDT(int32_t a, int32_t b);

// The volume of the active drawing's model inside polyline `pol`: the triangles outside it are
// taken away for the run only.
void Volumen_MDT_Pol(int32_t pol);

// The texts of a run (for the listing document and the labels).
struct Volumen_Textos {
    QString Titulo;                        // "Volumen entre <final> y <inicial> (cada S metros)"
    QString Terraplen, Desmonte;           // the two label lines
    QString Resumen;                       // title, empty line and the two label lines
};
Volumen_Textos Volumen_Rotulos(const QString& final, const QString& inicial, double celda, const Volumen_Totales& t);

// The listing of every grid triangle: the header line and one row per triangle, CR LF after each.
QString Volumen_Listado_Filas(const Volumen_Malla& v);

// The listing document: with the rows, the rows, an empty line and the two totals; without them,
// the summary followed by two line ends.
QString Volumen_Documento(const Volumen_Textos& t, const Volumen_Totales& s, const QString* filas);

} // namespace qlm
