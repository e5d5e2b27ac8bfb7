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
// The terrain's height range the stored lines coloured by height take (from the triangles'
// corners), with what it was worked out from: the heights' and triangles' storage and count.
struct Curvado_Rango {
    double ZMin = 0, ZMax = 0;
    const void* Z = nullptr;
    const void* T1 = nullptr;
    int32_t NTri = -2;
};
Curvado_Rango Curvado_Rango_Lineas();
// The range the last pass over the whole set coloured its lines by (NTri -2: none yet).
Curvado_Rango Curvado_Rango_Pintado();
// The count of a stored set's vertices as the whole set's painter leaves it (the lines of 2 and
// more, each its vertices after the first), put where that painter puts it.
void Curvado_Cuenta_Lineas(const Arreglo<Curva_Nivel>& curvas, int32_t n);
// Draws the stored lines `lineas` (ascending) as the whole set's painter draws them, counting
// nothing, those coloured by height with `rango`; false, drawing nothing, when the lines are
// coloured by height and no range is given.
bool Curvado_Dibuja_Lineas_De(Picture& pic, std::span<const int32_t> lineas, const Curvado_Rango* rango = nullptr);
void Curvado_Numero_Vertices();
// Nothing of the terrain drawn yet (a drawing just loaded): the counts of what its painters drew
// go to 0, on the entities panel as well, until they draw it.
void Curvado_Nada_Mostrado();
// Draws line `indice` with the XOR pen (twice: a hollow double line) and remembers it; drawing it
// again removes it.
void Dibuja_1_Curva(Picture& pic, int32_t indice);

// What contours traced with the bands over `pic` must have been traced for (the redraw, the
// picture, the view, the model and the intervals ef and em as the painters take them).
mdt::Curvas_Con_Bandas::Clave Curvas_Con_Bandas_Clave(const Picture& pic, double ef, double em);

} // namespace qlm
