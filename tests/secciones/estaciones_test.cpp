// Where the sections of a polyline stand, for the three placement rules.
#include "kernels/estaciones_seccion.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

using Est = std::vector<std::pair<double, int32_t>>;

// Gathers the stations as (distance along the polyline, vertex number) pairs. The callback returns
// true once `parar_en` stations are held, which ends the walk; the default -1 never equals a size,
// so the walk runs to its end.
Est recorre(const std::vector<double>& largos, double paso, Regla_Estaciones regla, std::vector<char> arroba = {},
            bool comp = true, int parar_en = -1) {
    Est r;
    Estaciones_Recorre(largos, paso, regla, arroba, comp, [&](double s, int32_t v) {
        r.emplace_back(s, v);
        return int(r.size()) == parar_en;
    });
    return r;
}

} // namespace

TEST(Secciones_Estaciones, AlLargoDeUnaPolilinea) {
    const auto P = Regla_Estaciones::Polilinea;
    struct Caso {
        std::vector<double> largos;
        std::vector<char> arroba;
        bool comp;
        Est esperado;
    };
    // The number paired with a station is the 1-based vertex that ends its segment: with lengths
    // 17 and 6, station 20 lies between vertices 2 and 3 and gives 3. `arroba` is 1-based too,
    // slot 0 being unused, so {0, 0, 1, 0} marks vertex 2.
    const std::vector<Caso> casos = {
        {{25}, {}, true, {{0, 2}, {10, 2}, {20, 2}, {25, 2}}},
        {{30}, {}, true, {{0, 2}, {10, 2}, {20, 2}, {30, 2}}},           // no duplicate at the end
        {{20, 3}, {}, true, {{0, 2}, {10, 2}, {20, 2}}},                 // no station on the last segment
        {{17, 6}, {0, 0, 1, 0}, true, {{0, 2}, {10, 2}, {17, 2}, {20, 3}, {23, 3}}},  // "@" at 17
        {{17, 6}, {0, 0, 1, 0}, false, {{0, 2}, {10, 2}, {20, 3}, {23, 3}}},          // answered No
        {{20, 6}, {0, 0, 1, 0}, true, {{0, 2}, {10, 2}, {20, 2}}},                     // "@" on a station
        {{5}, {0, 1, 0}, true, {{0, 2}, {5, 2}}},                        // the first vertex never
        {{}, {}, true, {}},                                               // a single vertex
    };
    for (const Caso& c : casos) EXPECT_EQ(recorre(c.largos, 10, P, c.arroba, c.comp), c.esperado);
    // Many small steps land exactly on the vertices and the end.
    const Est e = recorre({30}, 0.1, P);
    // 300 steps plus the station at 0. Rounding drift must neither add a near-duplicate of the end
    // nor move it, as the next check compares with 30 exactly.
    ASSERT_EQ(e.size(), 301u);
    EXPECT_EQ(e.back().first, 30);
    EXPECT_TRUE(recorre({30}, 0, P).empty());
    EXPECT_TRUE(recorre({30}, -10, P).empty());
}

TEST(Secciones_Estaciones, DesdeUnaDistancia) {
    const auto R = Regla_Estaciones::Desde_Distancia;
    // The first station is at the step itself, not at 0; 12 is past the vertex at 10, hence vertex
    // 3. The end, 30, is added although 24 + 12 overshoots it.
    EXPECT_EQ(recorre({10, 20}, 12, R), (Est{{12, 3}, {24, 3}, {30, 3}}));
    EXPECT_TRUE(recorre({10, 20}, 31, R).empty()) << "beyond the length: no station";
    EXPECT_EQ(recorre({10, 20}, 12, R, {}, true, 1), (Est{{12, 3}})) << "the walk stops at the first section made";
    EXPECT_EQ(recorre({10, 20}, 12, R, {0, 0, 1, 0}), (Est{{12, 3}, {24, 3}, {30, 3}})) << "no complementary stations";
}

TEST(Secciones_Estaciones, DosModelos) {
    const auto M = Regla_Estaciones::Dos_Modelos;
    EXPECT_EQ(recorre({25}, 10, M), (Est{{0, 2}, {10, 2}, {20, 2}}));
    // A station falling on an inner vertex counts with the segment that starts there, so 10 gives
    // 3. The end at 25 gets no station.
    EXPECT_EQ(recorre({10, 15}, 10, M), (Est{{0, 2}, {10, 3}, {20, 3}}));
    EXPECT_EQ(recorre({20}, 20, M), (Est{{0, 2}}));
    EXPECT_EQ(recorre({20}, 50, M), (Est{{0, 2}}));
    EXPECT_EQ(recorre({17, 6}, 10, M, {0, 0, 1, 0}), (Est{{0, 2}, {10, 2}, {17, 2}, {20, 3}}));
}
