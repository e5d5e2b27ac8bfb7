// The survey points a terrain model leaves out. A point repeated at the place of another (or, in
// the fast method, within the filter distance of one) stays in the drawing as it was measured;
// one point of each place stands in the model for the others, and the model's report names the
// points left out.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

// For each point 0..NPuntos of `t`, the point that stands for it in the classic model: itself,
// another point of its place, or 0 when no point of its place takes part. A place is a point kept
// by the search of repeated points (Repetidos_Busca at `precision`, in plan, or in space with
// `en3d`) with the points that repeat it; of those that take part (`toma`, 0..NPuntos, not 0 for a
// point that takes part), the first in the search's order (Repetidos_Orden) with a height stands
// for it, else the first: the point, and the height, that merging them would keep. A point coded
// "BIM" is a place of its own. A precision of 0 or less searches nothing: each point that takes
// part stands for itself. `orden`, when given, receives the search's order (left as it was when
// nothing is searched).
std::vector<int32_t> Puntos_En_Su_Lugar(const Trabajo& t, double precision, bool en3d, std::span<const char> toma,
                                        Arreglo<int32_t>* orden = nullptr);

// The note of a model's report on the points it left out (pairs: the point, the point the model
// took in its place): how many, and the first few by point number with where they are and what
// the model took there. `distancia`: the filter distance of the fast method (0.001 or less for
// the points repeated in plan). Empty when none was left out.
QString Nota_Puntos_Fuera(std::vector<std::pair<int32_t, int32_t>> fuera, double distancia);

// The note of a model's report on the breakline vertices whose points it left out (pairs: the
// vertex's point, the point the model took there, through which the breakline passes): how many,
// and the first few by point number with their polylines (on switched-on layers) and the point
// taken. Empty when there are none; otherwise it begins with a blank line.
QString Nota_Vertices_Llevados(std::vector<std::pair<int32_t, int32_t>> llevados);

// The note of a model's report on the breakline vertices it left out for having no height (their
// points): how many and why, and the first few by point number with their polylines (on
// switched-on layers) and where they are. Empty when there are none; otherwise it begins with a
// blank line.
QString Nota_Vertices_Sin_Cota(std::vector<int32_t> vertices);

// The point the active model takes at the place of point p: p when it is a corner of a triangle
// (or no model is there), else the nearest corner within a millimetre and a half of it in plan
// (the point the model kept of a repeated place), else p. For the commands that act on the model
// at a point picked in the drawing.
int32_t Vertice_En_Su_Lugar(int32_t p);

} // namespace qlm
