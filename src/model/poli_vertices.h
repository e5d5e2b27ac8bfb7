// Single vertices of existing polylines: a vertex added at the nearer end or inside a picked
// segment, a vertex removed from every polyline through a picked point; the end rule of the
// two-pick commands, the polyline made the whole polyline selection, and the point appended for
// a cut.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The end rule: a pick on segment (k-1, k) of a polyline of n vertices falls on the start half
// (-1) when n - k >= k - 1, otherwise on the end half (0).
int16_t Pol_Extremo_Regla(int32_t n, int32_t k);

// Takes polyline `pol` as the current pick (Pol_Edicion_Estado's Pol).
void Pol_Toma(int32_t pol);

// The end of the current pick for a polyline picked at (x, y) on segment (k-1, k): the end rule,
// or, for a polyline of 2 vertices, the end nearer the position (a tie takes the end).
int16_t Pol_Extremo_Elegido(int32_t pol, int32_t k, double x, double y);

// Adds a vertex to the current pick's polyline at the end given by its Extremo; with point 0 a
// point (code "Pol_i", height 0, the polyline's layer) is made at (x, y) first. Redraws the
// polylines.
void Pol_Inserta_Punto(int32_t punto, double x, double y);

// Adds a vertex to polyline `pol` right after the first consecutive pair (a, b): point `punto`, or
// (0) a new one made at (x, y). Without such a pair the vertices stay (a point made stays).
void Pol_Inserta_Punto2(int32_t punto, double x, double y, int32_t pol, int32_t a, int32_t b);

// Removes the point under (x, y) from every polyline on a layer that is on (polylines left with
// fewer than 2 vertices go); the point stays.
void Pol_Quita_punto(double x, double y);
// The same for point p, with the light redraw.
void Pol_Quita_Vertice_Dibuja(int32_t p);

// Polyline `pol` becomes the whole polyline selection; -1 redraws.
void Marca_Pol(int32_t pol, int16_t redibuja);

// Appends a point with all its fields (the cut points of the trims). A layer outside 1..NCapas is
// replaced by the current layer. `cuenta` comes back as the new NPuntos.
void Recorta_Vertice_Nuevo(int32_t& cuenta, const QString& numero, double x, double y, double z,
                           const QString& codigo, const QString& texto, int32_t capa);

} // namespace qlm
