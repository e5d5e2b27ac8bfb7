// Geometry of the text styles with line work: leaders ("1", "3"), aligned, horizontal and
// vertical dimensions ("5", "6", "7") and arc dimensions ("8"); the filled arrowhead triangle.
// Pure functions: they compute points and write back into the text record what the painter
// writes back (second point, measured text, orientation, label anchor).
#pragma once

#include "core/registros.h"

#include <QPoint>
#include <QPointF>
#include <functional>

namespace qlm::pinta {

struct Geometria_Texto {
    QPointF Celda;                         // top-left corner of the text cell (world)
    bool Con_Insercion = false;            // the style sets the DXF insertion point
    QPointF Insercion;                     // that point, without the drawing offsets
    // leaders
    QPointF P0, P1, P2, F1, F2;
    // dimensions
    QPointF D1, D2, B1, B2, K1a, K1b, K2a, K2b, S1, S2, E1, E2;
    bool No_Cabe = false;                  // the text does not fit between the arrowheads
    // arc dimension
    bool Arco = false;
    QPointF P3, G1, G2, A1, A1b, A2, A2b;
};

// Width of a text in world units at a letter height in a face.
using Medida_Texto = std::function<double(const QString& texto, double altura, const QString& cara)>;

// Placement of the styles "1", "3", "5", "6", "7" and "8" (false for other styles). `k` is the
// vertical ratio of the view; `recoge_dxf` shifts leader underlines as the DXF export wants them.
bool Coloca_Estilo(Texto_Datos& t, double k, bool recoge_dxf, const Medida_Texto& ancho, Geometria_Texto& g);

// Plain placement: the cell corner 1.28 letter heights / k towards the tops of the letters.
QPointF Celda_Simple(const Texto_Datos& t, double k);

// Distance from a point to a segment (to the nearer end when the foot falls outside).
double Dist_Punto_Recta(QPointF p, QPointF a, QPointF b);

// The arrowhead turned half a turn about its third corner: P1, P2 mirrored through P3.
void Triangulo_Invierte(QPoint& p1, QPoint& p2, QPoint p3);

} // namespace qlm::pinta
