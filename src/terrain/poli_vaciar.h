// A closed polyline used as a cookie cutter: every other polyline is cut where it crosses it and
// loses what lies inside, the points inside go, the terrain model takes the polyline as a
// breakline and loses its triangles inside, and the new crossing points become vertices of the
// boundary. Also the points inside a closed polyline added to the selection, and points made at
// the crossings of a polyline with the others.
#pragma once

#include "terrain/mdt_inserta_pol.h"

#include <cstdint>

namespace qlm {

// The emptying of the inside of closed polyline `borde` (plane trimming, or 3D: crossings take the
// boundary's heights). An open boundary is refused with a message and nothing changes; a stop
// confirmed by the user puts the drawing back as it was. True when it ran to the end.
bool Pol_recorta_y_Elimina_Interior_de_Polilinea_3(int32_t borde, int16_t en3d);

// Inserts point k into polyline p as a vertex on the first segment within 0.003 of it; with plane
// trimming the point takes the height along that segment.
void Pol_insertar_Pun(int32_t p, int32_t k, int16_t en3d);

// Command 5401 on a picked polyline: breakline, plane emptying, triangles inside deleted, redraw.
// An open polyline only gets the message: no breakline and no triangle goes.
void Poli_Recorta(int32_t borde);
// The same with 3D trimming and no redraw of its own (platforms, insertion of drawings).
void Poli_Vacia(int32_t borde, int16_t redibujo);

// Adds to the point selection every point on a layer that is on lying inside closed polyline p
// (millimetre lattice); points already selected are not added again.
void Sel_Ptos_Interior_Pol(int32_t p);

// Points coded "X" where polyline p crosses the other polylines on layers that are on, each with
// p's height there; then the full redraw.
void Intersecciones_a_Pol(int32_t p);

} // namespace qlm
