// Building the selection: by layer, by layer name and by index, the marks of a copy, and the
// marks of the selected entities on the drawing (the cross-hair and the properties panel are the
// view's, the vertices of the selected polylines the model's).
#pragma once

#include "model/sel_listas.h"
#include "view/seleccion_muestra.h"

#include <cstdint>

namespace qlm {

// Every polyline on the layer of polyline p (same layer index), with its vertex points;
// `vacia` -1 empties the selection first, `salta` -1 leaves p out.
void Sel_Anade_Pol_de_Capa(int32_t p, int16_t vacia, int16_t salta);
// The other polylines whose layer has the name of p's layer, with their vertex points, in place
// of the selection.
void Sel_Anade_Polis_Plataf(int32_t p);
// Every polyline from `desde` to NPol with its vertex points; `vacia` -1 empties first.
void Sel_Anade_Polis_desde(int32_t desde, int16_t vacia);
// Marks in PtoTxt, with the index each will have in a copy appended after the existing points,
// the points a copy of the selection carries; adds their number to `contador`.
void Marca_seleccion_puntos_y_Pol(int32_t& contador);

// The selected points plus every vertex of the selected polylines, ascending.
void Saca_S_pun_de_S_pol();
// Appends the polyline under the cursor to the selection (no command pending, not listed, in
// range), marks it and hands the selection to the panel.
void Sel_Pol_y_Propiedades();

// The marks of the selected entities on the drawing picture.
void Sel_punt_senala();
void Sel_Pol_senala();
void Sel_Tri_senala();
void Sel_Tex_senala();
// The four markers in the order polylines, points, texts, triangles (the redraw's marks step).
void Seleccion_Marca();

} // namespace qlm
