// Small point and polygon routines of the cross sections: a point made since a given count at
// given coordinates, the extremes of the visible points, whether a piece between two section
// lines is cut or fill, and a polyline through a list of points.
//
// Kernels on the arrays handed over (the working arrays of the active drawing in the program).
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The first point after `desde` (in index order, layers not looked at) lying strictly within
// 0.0005 of (x, y) in X and in Y. Only while the snap to points is on (`busca`); otherwise none.
bool Ptos_Siguiente_X(const Trabajo& w, bool busca, int32_t desde, double x, double y, int32_t& indice);

// The extremes of the points on layers that are on: greatest X, least Y, greatest Y (on ties the
// earlier point). False, and nothing written, when no point is visible.
bool Ptos_Extremos(const Trabajo& w, double& xmax, double& ymin, double& ymax);

// Classifies a closed piece between two section lines. `lista` holds point indices at 1..N (element
// 0 unused): entries 1..K run along the first line (the ground) to the right, K..N back along the
// second (the design), and entry N repeats entry 1. The kind is "Desmonte" where the ground lies
// above the design, the ring then turning clockwise, else "Terraplen"; `hueco` is the greatest
// vertical gap between the two chains at a vertex of either (0 for a piece without one over the
// other chain).
void Superf_Desmonte_Terraplen(const Trabajo& w, int32_t K, int32_t N, const std::vector<int32_t>& lista, QString& tipo,
                               double& hueco);

// The ring lista[1..N] (element 0 unused, lista[N] = lista[1]) without its repeated vertices and
// the spikes where it turns straight back (a vertex of one line on a vertical stretch of the other
// within the rounding, a step of the ground gone down and up again), closed again: they enclose
// nothing and only draw a line across the polygon. `K`, a position in the ring (where its first
// chain ends), follows its vertex, or the vertex after it where that one went.
void Anillo_Sin_Espigas(const Trabajo& w, std::vector<int32_t>& lista, int32_t& K);

// Appends a polyline of kind 0 through lista[1..k] on the current layer (0 or beyond the last
// taken as the last), then on `capa` when it is above 0. A list shorter than k is an error.
// Returns the new polyline's index.
int32_t Pol_Copia_Vertices(Trabajo& w, int32_t k, const std::vector<int32_t>& lista, int32_t capa);

// Appends a point (empty text, the given number, code and layer); returns its index.
int32_t Punto_Anade(Trabajo& w, double x, double y, double z, const QString& codigo, int32_t capa,
                    const QString& numero = QString());

} // namespace qlm
