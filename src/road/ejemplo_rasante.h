// The grade line of the example road: the longitudinal drawing "Rasante Eje 1" with the terrain
// along the computed axis and a grade line whose inner vertices carry the Kv of their vertical
// curves.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// A vertex of an example's grade line: where it stands along the profile (0 its start, 1 its
// end), how far above the terrain there (metres, below it when negative) and the Kv of its
// vertical curve (0 for none).
struct Ejemplo_Rasante_Vertice {
    double Fraccion = 0, Sobre = 0, Kv = 0;
};

// The example road's grade line: a sag curve, then a crest.
inline const std::vector<Ejemplo_Rasante_Vertice> Ejemplo_Rasante_Vertices{{0, 1.0}, {0.35, -1.5, 1500}, {0.7, 1.5, 2500}, {1, 0.5}};

// Appends the drawing to the work; the axis is polyline `eje` of the active (plan) drawing, whose
// terrain model gives the elevations, and the grade line runs through `vertices`. The active
// drawing does not change.
void Ejemplo_Rasante_Anade(int32_t eje, const std::vector<Ejemplo_Rasante_Vertice>& vertices = Ejemplo_Rasante_Vertices);

} // namespace qlm
