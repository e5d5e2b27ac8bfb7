// The outline of a group of triangles: the sides met only once (occurrences of one side pair up
// in list order, the first with the second, the third with the fourth), chained into one ring.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qlm {

struct Anillo_Borde {
    std::vector<char> emparejado;      // per side of the list: paired with a later occurrence
    std::vector<int32_t> anillo;       // ring points in walking order, the first repeated at the end
    bool abortado = false;
};

// `lados`: the sides, each with its smaller point index first, three per triangle in list order.
// The walk starts at the larger end of the first boundary side and at every point takes the first
// unused boundary side touching it (its first end tested before its second). `en_par` is called
// for each pairing (side index, for the marks on screen); `pausa(fase, i, n)` at every item of
// the three loops may answer true to abort.
Anillo_Borde Anillo_De_Lados(const std::vector<std::pair<int32_t, int32_t>>& lados,
                             const std::function<void(size_t)>& en_par,
                             const std::function<bool(int fase, int32_t i, int32_t n)>& pausa);

} // namespace qlm
