// Breakline preparation of the fast terrain model: the polyline sides become a clean list of
// segments between triangulated points, split at points lying on them, without short, repeated or
// crossing segments.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

// Appends to ini/fin (1..n, n counted from the value passed in) the sides of the polylines on
// switched-on layers whose two ends are used (usados -1) and not both at Z = 0 when
// excluir_cota_cero is 1 or more; then splits, drops short (< 0.03 m) and repeated segments and,
// of two crossing segments, the longer one. The counters add what was dropped; `cruzados`, when
// given, receives the segments dropped for crossing. With `lugar` (for each point, the used point
// that stands for it in the model, 0 for none) a side runs between the points that stand for its
// ends, and `llevados` receives each vertex so carried to another point (its point and that one).
void Sanea_rotura(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, int32_t& cruces, int32_t& repetidas,
                  int32_t& cortas, int16_t informe, const Arreglo<int16_t>& usados, int32_t excluir_cota_cero,
                  std::vector<std::pair<int32_t, int32_t>>* cruzados = nullptr, const std::vector<int32_t>* lugar = nullptr,
                  std::vector<std::pair<int32_t, int32_t>>* llevados = nullptr);

// The polylines on switched-on layers that hold one of the segments (point pairs): as a side, or
// as a piece of a side split at points lying on it, a vertex the last model carried to another
// point of its place (MDT_Estado.Vertices_Llevados) standing at that point. Ascending.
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

// Splits each segment at the used points lying on it between its ends, in their order along it.
void Rotura_lados(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, const Arreglo<int16_t>& usados);

inline double Mayor_de_Dos(double a, double b) { return a > b ? a : b; }
inline double Menor_de_Dos(double a, double b) { return a >= b ? b : a; }

// Removes the polylines with fewer than two vertices.
void Pol_Sanea();

} // namespace qlm
