// Spreads the bits of a 64-bit key over the whole word, so that keys differing only in a few low
// or high bits (packed indices, levels) fall in distant slots of an open-addressing table.
#pragma once

#include <cstdint>

namespace qlm {

inline uint64_t Mezcla_Bits(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

} // namespace qlm
