// The contour painters: contours traced through the triangles at every redraw, the stored
// contour set drawn line by line, one stored line highlighted with the XOR pen, and the counts of
// what was shown.
#pragma once

#include "view/pinta_curvado_trazo.h"

#include <cstdint>
#include <span>

namespace qlm {

class Picture;

// Mode 0 every triangle; any other mode the triangles of Tri_Afectados; 2 in the background colour.
void Curvado_Directo_Dibuja(Picture& pic, int modo);
void Curvado_Dibuja_Lineas(Picture& pic);
// Draws the stored lines `lineas` (ascending) as the whole set's painter draws them, counting
// nothing; false, drawing nothing, when the lines are coloured by the terrain's height range.
bool Curvado_Dibuja_Lineas_De(Picture& pic, std::span<const int32_t> lineas);
void Curvado_Numero_Vertices();
// Draws line `indice` with the XOR pen (twice: a hollow double line) and remembers it; drawing it
// again removes it.
void Dibuja_1_Curva(Picture& pic, int32_t indice);

// What contours traced with the bands over `pic` must have been traced for (the redraw, the
// picture, the view, the model and the intervals ef and em as the painters take them).
mdt::Curvas_Con_Bandas::Clave Curvas_Con_Bandas_Clave(const Picture& pic, double ef, double em);

} // namespace qlm
