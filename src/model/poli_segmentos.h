// Deleting a segment of a polyline, deleting a polyline alone or with the points only it uses,
// removing degenerate polylines, and hatching a closed polyline with real line polylines.
#pragma once

#include <cstdint>

namespace qlm {

// Deletes segment v-(v+1) of polyline p: an end segment shortens it, a middle one splits it in
// two (the second part is a plain polyline with p's layer and colour), the only segment of a
// 2-vertex polyline deletes it. Full redraw.
void Polilinea_borrar_segmento(int32_t p, int32_t v);

// Deletes polyline p alone (its points stay) through the selection's delete; the earlier
// selection is lost except its texts.
void Elimina_Polilinea_Sel(int32_t p);

// Deletes polyline p and the vertex points that no other polyline uses, with their triangles;
// the others keep their order. Full redraw.
void Puntos_de_pol_Elimina(int32_t p);
void Suprime_Puntos_Polilineas(int32_t p);

// Deletes one point with its triangles and its polyline vertices.
void Ptos_Elimina_Lote(int32_t p);

// Removes every polyline with fewer than 2 vertices, keeping the order of the others.
void Pol_comprueba();

// Hatches polyline p with vertical line polylines every 2 m from its least X: each stretch of a
// vertical line inside the outline becomes two points (code "/") and a line between them.
void Sombrea(int32_t p);

} // namespace qlm
