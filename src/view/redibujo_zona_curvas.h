// The contours shown, in the repaint of the areas an edit touched: traced through the triangles
// reaching the areas, or the stored lines that meet them, painted in the areas as the whole
// redraw paints them there.
#pragma once

#include "core/arreglo.h"
#include "core/registros.h"
#include "view/redibujo_zona_consultas.h"

#include <vector>

namespace qlm {

class Picture;

// Whether the contours shown keep the areas from being repainted alone: why (91..), or 0.
int Zona_Curvas_Estorba();
// Whether contours are shown that the areas' repaint paints (Zona_Curvas_Pinta).
bool Zona_Curvas_Visibles();
// Paints the contours over the terrain of the areas, painted on `b` (the picture's size): the
// traced ones through the triangles in Mover_Triangulos, the stored lines meeting `cajas` (the
// areas in the work, widened as far as a line's pen reaches) in their order.
void Zona_Curvas_Pinta(Picture& b, const std::vector<Caja_Mundo>& cajas);
// The stored set a whole redraw painted: the areas' repaint takes that one, and those brought up
// to date from it by Zona_Curvas_Cambia.
void Zona_Curvas_Anota();
// The stored set `antes` (of `nantes` lines) brought up to date for a few points edited into
// `ahora`: its lines differ only within `donde` (the box of the work where lines were traced
// again). When `antes` is the set the picture shows, `donde` is marked for the areas' repaint and
// `ahora` is taken as the picture's set from then on.
void Zona_Curvas_Cambia(const Arreglo<Curva_Nivel>& antes, int32_t nantes, const Arreglo<Curva_Nivel>& ahora,
                        int32_t nahora, const Caja_Mundo& donde);

} // namespace qlm
