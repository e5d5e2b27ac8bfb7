// The number of points on the boundary of a point set's convex hull, corners and points along its
// sides alike (distinct points): a Delaunay triangulation of n points in the plane has
// 2n - h - 2 triangles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm::prueba {

inline int32_t En_El_Casco(std::vector<std::pair<int64_t, int64_t>> p) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return int32_t(p.size());
    const auto cruz = [](auto o, auto a, auto b) {
        return __int128(a.first - o.first) * (b.second - o.second) - __int128(a.second - o.second) * (b.first - o.first);
    };
    // The lower chain, then the upper, popping only on a turn to the right.
    std::vector<std::pair<int64_t, int64_t>> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cruz(h[k - 2], h[k - 1], p[i]) < 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cruz(h[k - 2], h[k - 1], p[i]) < 0) --k;
        h[k++] = p[i];
    }
    return int32_t(k) - 1;
}

} // namespace qlm::prueba
