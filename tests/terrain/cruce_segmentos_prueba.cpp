#include "kernels/cruce_segmentos.h"

#include <gtest/gtest.h>

using qlm::Segmentos_Cruce_Tipo;

TEST(Segmentos_Cruce_Tipo, Casos) {
    struct Caso {
        double a[8];
        int32_t esperado;
    } casos[] = {
        {{0, 0, 2, 2, 0, 0, 2, 2}, 3},
        {{0, 0, 2, 2, 2, 2, 0, 0}, 3},
        {{0, 0, 0, 2, 0, 2, 0, 0}, 3},                    // vertical, either order
        {{0, 0, 2, 0, 0, 0, 1, 0}, 2},                    // shared end, overlapping
        {{0, 0, 2, 2, 1, -1, 1, 1}, 0},                   // breakline ends on the side
        {{0, 0, 2, 2, 1, 1, 3, -1}, 0},                   // passes through an interior point
        {{0, 0, 2, 2, -1, 3, 3, -1}, 0},                  // proper crossing
        {{0, 0, 2, 2, 1, 3, 2, 4}, 1},                    // apart
        {{0, 0, 2, 1, 4, 2, 6, 3}, 1},                    // collinear, not overlapping
        {{0, 0, 2, 1, 1, 0.5, 6, 3}, 1},                  // collinear, overlapping
        {{0, 0, 0, 2, 0, 1, 0, 3}, 0},                    // vertical overlap, the shift decides
        {{0, 2, 0, 0, 0, 1, 0, 3}, 1},
        {{0, 0, 0, 2, 0.0002, 0.0005, 1, 0.0005}, 0},    // the 1 mm shift reaches it
        {{0, 0, 0, 2, -1, 0.0005, 1, 0.0005}, 0},
        {{0, 0, 0, 2, -1, -0.0005, 1, -0.0005}, 1},
        {{1, 1, 1, 1, 0, 0, 3, 3}, 1},                    // degenerate side
    };
    for (const auto& c : casos) {
        const double* a = c.a;
        EXPECT_EQ(Segmentos_Cruce_Tipo(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]), c.esperado)
            << a[0] << ',' << a[1] << ' ' << a[2] << ',' << a[3] << " / " << a[4] << ',' << a[5] << ' ' << a[6] << ',' << a[7];
    }
}
