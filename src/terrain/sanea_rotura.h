// Breakline preparation of the fast terrain model: the polyline sides become a clean list of
// segments between triangulated points, split at points lying on them, without short, repeated or
// crossing segments.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qlm {

// The vertices 1..nv of a breakline polyline (`vertices`, entry 0 its kind) that stay in the
// line, in order, into `quedan`: a vertex whose point `sin_cota` marks (left out of the model for
// having no height) is passed over, so the line runs straight from the vertex before it to the one
// after it, and goes to `quitados`. A closed line (its first and last vertices at one place) that
// loses its closing vertex closes again between the vertices that remain.
void Vertices_De_Rotura(const Arreglo<int32_t>& vertices, int32_t nv, const std::function<bool(int32_t)>& sin_cota,
                        std::vector<int32_t>& quedan, std::vector<int32_t>& quitados);

// Appends to ini/fin (1..n, n counted from the value passed in) the sides of the polylines on
// switched-on layers between used points (usados -1); with excluir_cota_cero 1 or more the points
// at Z = 0 take no part, and a vertex at Z = 0 is passed over (Vertices_De_Rotura) and goes to
// `sin_cota`. Then splits, drops short (< 0.03 m) and repeated segments and, of two crossing
// segments, the longer one. The counters add what was dropped; `cruzados`, when given, receives
// the segments dropped for crossing. With `lugar` (for each point, the used point that stands for
// it in the model, 0 for none) a side runs between the points that stand for its ends, and
// `llevados` receives each vertex so carried to another point (its point and that one).
void Sanea_rotura(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, int32_t& cruces, int32_t& repetidas,
                  int32_t& cortas, int16_t informe, const Arreglo<int16_t>& usados, int32_t excluir_cota_cero,
                  std::vector<std::pair<int32_t, int32_t>>* cruzados = nullptr, const std::vector<int32_t>* lugar = nullptr,
                  std::vector<std::pair<int32_t, int32_t>>* llevados = nullptr, std::vector<int32_t>* sin_cota = nullptr);

// The polylines on switched-on layers that hold one of the segments (point pairs): as a side, or
// as a piece of a side split at points lying on it, a vertex the last model carried to another
// point of its place (MDT_Estado.Vertices_Llevados) standing at that point, and the vertices it
// left out for their height (MDT_Estado.Vertices_Sin_Cota) passed over. Ascending.
std::vector<int32_t> Polilineas_Con_Tramos(const std::vector<std::pair<int32_t, int32_t>>& tramos);

// The note of a model's report on the breaklines (point pairs) left out for crossing: how many,
// and the numbers of their polylines; empty when there are none.
QString Nota_Roturas_Cruzadas(const std::vector<std::pair<int32_t, int32_t>>& tramos);
// The same for the breaklines left out for being longer than the longest side allowed.
QString Nota_Roturas_Largas(const std::vector<std::pair<int32_t, int32_t>>& tramos);
// Both notes of the last model, each after a blank line, for the end of its report; empty when
// every breakline went in.
QString Notas_Roturas_Omitidas();

// Moves the segments 1..n longer than `lado_maximo` out of the list (kept in order) into `largas`.
void Quita_Roturas_Largas(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, double lado_maximo,
                          std::vector<std::pair<int32_t, int32_t>>& largas);

// Splits each segment at the used points lying on it between its ends, in their order along it;
// with excluir_cota_cero 1 or more not at those at Z = 0, which take no part in the model.
void Rotura_lados(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, const Arreglo<int16_t>& usados,
                  int32_t excluir_cota_cero = 0);

inline double Mayor_de_Dos(double a, double b) { return a > b ? a : b; }
inline double Menor_de_Dos(double a, double b) { return a >= b ? b : a; }

// Removes the polylines with fewer than two vertices.
void Pol_Sanea();

} // namespace qlm
