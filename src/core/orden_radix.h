// Stable ascending order of real keys, about linear in time (one bucket pass on the leading bits,
// then small sorts): what a stable sort with `<` gives, for the million-key sorts of large works.
#pragma once

#include "core/vector_sin_ceros.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The positions 0..n-1 of `claves` in ascending key order; equal keys (0 and -0 among them) keep
// their order. Keys that are not numbers go last, in their order.
std::vector<int32_t> Orden_Estable(std::span<const double> claves);

// An unsigned key that orders as the number does: -0 is taken as 0, and not-a-number above all.
inline uint64_t Orden_Clave(double d) {
    if (std::isnan(d)) return ~uint64_t(0);
    const uint64_t b = std::bit_cast<uint64_t>(d == 0 ? 0.0 : d);
    return (b >> 63) ? ~b : b | (uint64_t(1) << 63);
}

// A key (Orden_Clave) with its position, as the sorts below move them.
struct Orden_Elemento {
    uint64_t clave;
    int32_t posicion;
};
// Room the sorts below work in: a caller that sorts millions of keys often keeps it, so its tens
// of megabytes are taken from the system once (and are not cleared before they are written).
struct Orden_Memoria {
    Vector_Sin_Ceros<Orden_Elemento> a, b;
};

// The order of Orden_Estable worked out by `hilos` threads: the keys dealt by their leading bits
// into buckets (each thread a part of the keys, the parts in turn, so equal keys keep their
// order), then the buckets put in order at once.
std::vector<int32_t> Orden_Estable_Hilos(std::span<const double> claves, size_t hilos, Orden_Memoria& m);

// The order of Orden_Estable again, from `orden`, the order of keys close to these (the last one
// of a view turned a little): the keys are taken in that order and each moved back past the few
// greater ones before it. `orden` must hold each position 0..n-1 once. When that takes more than
// `movimientos` moves, or `orden` holds a position out of range or twice, returns false and
// `orden` is left as it was.
bool Orden_Estable_Retoca(std::span<const double> claves, std::vector<int32_t>& orden, size_t movimientos,
                          size_t hilos, Orden_Memoria& m);

} // namespace qlm
