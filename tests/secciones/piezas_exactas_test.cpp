// The pieces between two section lines from exact predicates: the orientation sign against exact
// integer arithmetic, where two segments meet, and the regions of the sweep (steps, spikes,
// touching, shared stretches, a line that turns back) against the exact areas.
#include "kernels/piezas_entre_lineas.h"
#include "kernels/predicados_reales.h"
#include "model/poli_superficie.h"
#include "seccion_prueba.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

TEST(Secciones_Piezas_Exactas, OrientacionExactaComoLosEnteros) {
    // Points on a grid of 2^-60 (doubles of mixed sizes, from 2^-59 to 2), the third one on the
    // line of the other two or a few grid steps off it, where the double determinant is lost in
    // its rounding: the sign equals that of the determinant in 128-bit integers.
    std::mt19937_64 azar(7);
    const auto entero = [&] {
        // A random number of 1 to 53 significant bits, shifted to any size below 2^61.
        const int bits = 1 + int(azar() % 53), corre = int(azar() % uint64_t(61 - bits + 1));
        const int64_t m = int64_t(azar() >> (64 - bits)) << corre;
        return azar() % 2 ? m : -m;
    };
    const auto doble = [](int64_t m) { return std::ldexp(double(m), -60); };
    int ceros = 0, dudosos = 0;
    for (int k = 0; k < 200000; ++k) {
        const int64_t ax = entero(), ay = entero(), bx = entero(), by = entero();
        // c on the line a-b where it falls on the grid, then moved 0 to 2 steps.
        const int64_t t = int64_t(azar() % 9) - 4;
        int64_t cx = ax + t * ((bx - ax) / 4), cy = ay + t * ((by - ay) / 4);
        if ((bx - ax) % 4 != 0 || (by - ay) % 4 != 0) cx = bx, cy = by;
        cx += int64_t(azar() % 5) - 2, cy += int64_t(azar() % 5) - 2;
        if (std::llabs(cx) >= (int64_t(1) << 61) || std::llabs(cy) >= (int64_t(1) << 61)) continue;
        if (double(cx) != std::ldexp(doble(cx), 60) || double(cy) != std::ldexp(doble(cy), 60) || int64_t(double(cx)) != cx ||
            int64_t(double(cy)) != cy)
            continue;   // not a double on the grid
        const __int128 d = __int128(bx - ax) * (cy - ay) - __int128(by - ay) * (cx - ax);
        const int exacto = (d > 0) - (d < 0);
        const double l = (doble(bx) - doble(ax)) * (doble(cy) - doble(ay)), r = (doble(by) - doble(ay)) * (doble(cx) - doble(ax));
        dudosos += std::fabs(l - r) <= 3.3306690738754716e-16 * (std::fabs(l) + std::fabs(r));
        ceros += exacto == 0;
        ASSERT_EQ(Orienta(doble(ax), doble(ay), doble(bx), doble(by), doble(cx), doble(cy)), exacto) << k;
    }
    EXPECT_GT(ceros, 1000);
    EXPECT_GT(dudosos, 10000) << "cases the double answer cannot decide";
}

TEST(Secciones_Piezas_Exactas, DondeSeEncuentranDosSegmentos) {
    struct Caso {
        const char* que;
        double q[4], p[4];                 // second line's segment, first line's
        int n;
        double x0, y0, x1, y1;
    };
    const Caso casos[] = {
        {"a vertex 1e-12 above the other segment is off it", {0, 0, 10, 10}, {5, 5 + 1e-12, 6, 20}, 0, 0, 0, 0, 0},
        {"a vertex on it is where they meet", {0, 0, 10, 10}, {5, 5, 6, 20}, 1, 5, 5, 0, 0},
        {"a slope crossing a wall: the slope's height at the wall", {2, 99.5, 4, 100.5}, {3, 99, 3, 101}, 1, 3, 100, 0, 0},
        {"a wall passing 1e-12 beside a vertex", {-3, 100, 3, 100}, {-3 - 1e-12, 99, -3 - 1e-12, 101}, 0, 0, 0, 0, 0},
        {"a stretch shared: its ends, along the first", {5, 0, 15, 0}, {10, 0, 0, 0}, 2, 10, 0, 5, 0},
        {"ends meeting", {0, 0, 1, 1}, {1, 1, 2, 0}, 1, 1, 1, 0, 0},
    };
    for (const Caso& c : casos) {
        const Encuentro_Segmentos e = Encuentro_Exacto(c.q[0], c.q[1], c.q[2], c.q[3], c.p[0], c.p[1], c.p[2], c.p[3]);
        ASSERT_EQ(e.n, c.n) << c.que;
        if (e.n > 0) EXPECT_TRUE(e.x[0] == c.x0 && e.y[0] == c.y0) << c.que << ": " << e.x[0] << ' ' << e.y[0];
        if (e.n > 1) EXPECT_TRUE(e.x[1] == c.x1 && e.y[1] == c.y1) << c.que << ": " << e.x[1] << ' ' << e.y[1];
    }
}

TEST(Secciones_Piezas_Exactas, RegionesEntreLasLineas) {
    // Each case: the pieces of each kind, left to right, and their rings: along the first line,
    // back along the second, turning clockwise where the first line is above; their areas add up to
    // the exact regions, and no ring has a corner twice in a row or turns straight back.
    struct Caso {
        const char* que;
        Vertices_XY g, d;
        std::string signos;                // '+' first line above, '-' below, left to right
        double des = -1;                   // the cut where not the exact region's
    };
    const Caso casos[] = {
        {"one crossing", {{0, 10}, {10, 10}, {20, 10}}, {{0, 8}, {5, 9}, {20, 12}}, "+-"},
        {"a step crossing the other line", {{0, 99}, {5, 99}, {5, 101}, {10, 101}}, {{0, 100}, {10, 100}}, "-+"},
        {"steps at one offset, apart", {{0, 99}, {5, 99}, {5, 103}, {10, 103}}, {{0, 100}, {5, 100}, {5, 102}, {10, 102}}, "-+"},
        {"steps at one offset with a gap between them", {{0, 99}, {5, 99}, {5, 103}, {10, 103}}, {{0, 96}, {5, 96}, {5, 98}, {10, 98}}, "+"},
        {"a spike up a step and back", {{0, 100}, {5, 100}, {5, 105}, {5, 100}, {10, 100}}, {{0, 102}, {10, 102}}, "-"},
        {"touching at a vertex", {{0, 10}, {5, 8}, {10, 10}}, {{0, 9}, {10, 9}}, "+-+"},
        {"touching at a vertex without crossing", {{0, 12}, {5, 10}, {10, 12}}, {{0, 10}, {10, 10}}, "++"},
        {"a stretch shared", {{0, 12}, {5, 10}, {10, 10}, {15, 12}}, {{0, 10}, {15, 10}}, "++"},
        {"a vertex 1e-12 above the other line", {{0, 12}, {5, 10 + 1e-12}, {10, 12}}, {{0, 10}, {10, 10}}, "++"},
        {"one starts later and ends sooner", {{-5, 10}, {15, 10}}, {{0, 8}, {10, 13}}, "+-"},
        // The pieces part where the line stood vertically at 5; the ring keeps its vertex at 4.9.
        {"a line that turns back", {{0, 10}, {5, 10}, {4.9, 12}, {10, 12}}, {{0, 11}, {10, 11}}, "-+", 5.05},
        {"lines that cover no stretch together", {{0, 10}, {5, 10}}, {{6, 9}, {10, 9}}, ""},
        // A stretch running along the other line: where the gap at a vertex is at most 1e-7 the
        // region parts there, with the area unchanged; past that it is one piece.
        {"a stretch 1e-12 above the other line", {{0, 12}, {5, 10 + 1e-12}, {15, 10 + 1e-12}, {20, 12}}, {{0, 10}, {20, 10}}, "+++"},
        {"a stretch 1e-7 above the other line", {{0, 12}, {5, 10 + 1e-7}, {15, 10 + 1e-7}, {20, 12}}, {{0, 10}, {20, 10}}, "+++"},
        {"a stretch 1.1e-7 above the other line", {{0, 12}, {5, 10 + 1.1e-7}, {15, 10 + 1.1e-7}, {20, 12}}, {{0, 10}, {20, 10}}, "+"},
        {"a stretch 1e-6 below the other line", {{0, 8}, {5, 10 - 1e-6}, {15, 10 - 1e-6}, {20, 8}}, {{0, 10}, {20, 10}}, "-"},
    };
    for (const Caso& c : casos) {
        std::vector<double> gx, gy, dx, dy;
        for (const auto& [x, y] : c.g) gx.push_back(x), gy.push_back(y);
        for (const auto& [x, y] : c.d) dx.push_back(x), dy.push_back(y);
        const std::vector<Pieza_Lineas> piezas = Piezas_Entre_Lineas(gx, gy, dx, dy);
        std::string signos;
        double des = 0, terr = 0;
        for (const Pieza_Lineas& p : piezas) {
            signos += p.signo > 0 ? '+' : '-';
            Vertices_XY anillo;
            std::vector<double> x, y;
            for (const Esquina_Pieza& e : p.anillo) {
                const double ex = e.origen == Esquina_Pieza::Origen::Primera   ? gx[size_t(e.k)]
                                  : e.origen == Esquina_Pieza::Origen::Segunda ? dx[size_t(e.k)]
                                                                               : e.x;
                const double ey = e.origen == Esquina_Pieza::Origen::Primera   ? gy[size_t(e.k)]
                                  : e.origen == Esquina_Pieza::Origen::Segunda ? dy[size_t(e.k)]
                                                                               : e.y;
                EXPECT_FALSE(!anillo.empty() && anillo.back() == (std::pair{ex, ey})) << c.que << ": a corner twice";
                anillo.emplace_back(ex, ey);
                x.push_back(ex), y.push_back(ey);
            }
            const double a = Superficie_Orientada(x, y);
            EXPECT_EQ(a < 0, p.signo > 0) << c.que << ": the ring turns the other way";
            (p.signo > 0 ? des : terr) += std::fabs(a);
            anillo.push_back(anillo.front());
            EXPECT_EQ(Espigas(anillo), 0) << c.que;
        }
        EXPECT_EQ(signos, c.signos) << c.que;
        const auto [de, te] = Regiones_Exactas(c.g, c.d);
        EXPECT_NEAR(des, c.des >= 0 ? c.des : de, 1e-12) << c.que;
        EXPECT_NEAR(terr, te, 1e-12) << c.que;
    }

    // A coordinate that is not a number: no piece, and the sweep ends.
    const std::vector<double> x{0, std::nan(""), 10}, y{10, 10, 10}, dx{0, 10}, dy{9, 9};
    EXPECT_TRUE(Piezas_Entre_Lineas(x, y, dx, dy).empty());
}
