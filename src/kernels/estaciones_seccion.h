// Where the cross sections of a polyline stand: the walk along its segments that places a
// station every interval, with the rules of each command for the end of the polyline and for the
// vertices marked "@" (complementary sections).
//
// Kernel: plain numbers in, stations out through a callback (which may stop the walk).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

enum class Regla_Estaciones {
    // Sections along a polyline: from distance 0 every interval while the station is not beyond
    // the vertex reached; when a station falls on the last segment the next one is put on the end
    // of the polyline. Complementary stations at "@" vertices.
    Polilinea,
    // A section from a typed distance P: the first station at P, then 2P, ...; the end rule as
    // above; no complementary stations.
    Desde_Distancia,
    // Sections of two terrain models: from 0 every interval strictly before the vertex reached, no
    // station at the end. Complementary stations at "@" vertices.
    Dos_Modelos,
};

// Walks the segments of a polyline of n = largos.size() + 1 vertices (segment k joins vertices k
// and k + 1, 1-based, in the walking order). `arroba[v]` (v = 1..n; element 0 unused) marks the
// vertices whose code asks for a complementary section. For each station calls `seccion(S, v)`:
// S the distance from the first vertex, v the vertex that ends the segment it lies on (2..n);
// a true result stops the walk. A complementary station is made at vertex v (S = distance to v)
// when the last station tried is not already there; the first vertex never gets one. An interval
// that is not above 0 gives no station.
void Estaciones_Recorre(const std::vector<double>& largos, double intervalo, Regla_Estaciones regla,
                        const std::vector<char>& arroba, bool complementarias,
                        const std::function<bool(double S, int32_t v)>& seccion);

} // namespace qlm
