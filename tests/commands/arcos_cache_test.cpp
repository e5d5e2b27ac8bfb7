// The polyline segments that follow the selected points in the move and turn previews.
#include "work/seleccion_estado.h"
#include "model/pol_edicion_raton.h"
#include "sel_fixture.h"
#include "view/arcos.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Pares = std::vector<std::pair<int32_t, int32_t>>;

// Keeps just the two ends, in order, so the expected lists needn't spell out kind, polyline and
// colour.
Pares pares(const std::vector<Arco_Pieza>& l) {
    Pares r;
    for (const auto& a : l) r.emplace_back(a.A, a.B);
    return r;
}

// Fills the selection from index 1, as its readers expect; slot 0 stays unused.
void selecciona(std::initializer_list<int32_t> pts) {
    auto& s = Seleccion;
    s.SelPto.Redim(int32_t(pts.size()));
    int32_t k = 0;
    for (int32_t p : pts) s.SelPto[++k] = p;
    s.NSelPto = k;
}

} // namespace

// Ambos takes segments with both ends selected, Uno those with one, the selected end first. Point
// 4 opens and closes its polyline, so its neighbours are 7 and 5. Point 2 also belongs to the
// third polyline, whose layer is off, so 2-8 must not appear.
TEST(Arcos_Cache, TramosRigidosYElasticos) {
    Dibujo_Base(2);
    for (int i = 0; i < 8; ++i) Punto(10 * i, 0);
    Polilinea({1, 2, 3});                  // open
    Polilinea({4, 5, 6, 7, 4}, 2);         // closed, a circle kind
    Polilinea({2, 8}, 0, 2);               // on a layer that is off
    W.Capa_Datos[2].Activa = 0;
    struct Caso {
        std::initializer_list<int32_t> sel;
        Pares ambos, uno;
    } casos[] = {
        {{2}, {}, {{2, 1}, {2, 3}}},
        {{1, 2}, {{1, 2}}, {{2, 3}}},
        {{4}, {}, {{4, 7}, {4, 5}}},
        {{5, 6}, {{5, 6}}, {{5, 4}, {6, 7}}},
    };
    // Nothing is cleared between cases, so each call has to rebuild both lists.
    for (const auto& c : casos) {
        selecciona(c.sel);
        Pol_Edicion_Raton();
        EXPECT_EQ(pares(Arcos_Cache.Ambos), c.ambos);
        EXPECT_EQ(pares(Arcos_Cache.Uno), c.uno);
    }
    ASSERT_FALSE(Arcos_Cache.Uno.empty());
    // The last case is still cached: its first piece is 5-4, of the second polyline.
    EXPECT_EQ(Arcos_Cache.Uno[0].Tipo, 2);
    EXPECT_EQ(Arcos_Cache.Uno[0].Poli, 2);
    EXPECT_EQ(Arcos_Cache.Uno[0].Color, W.Capa_Datos[1].Color);
}

TEST(Arcos_Cache, SeleccionesGrandesNoLaRehacen) {
    Dibujo_Base();
    for (int i = 0; i < 60; ++i) Punto(10 * i, 0);
    Polilinea({1, 2});
    selecciona({1});
    Pol_Edicion_Raton();
    ASSERT_EQ(Arcos_Cache.Uno.size(), 1u);
    auto& s = Seleccion;
    s.SelPto.Redim(51);
    // Selects points 3 to 53, none on the polyline 1-2. A rebuild would therefore empty Uno, which
    // tells a skipped call (51) from one that ran (50).
    for (int32_t k = 1; k <= 51; ++k) s.SelPto[k] = k + 2;
    s.NSelPto = 51;
    Pol_Edicion_Raton();
    EXPECT_EQ(Arcos_Cache.Uno.size(), 1u) << "51 points: the cache keeps what it had";
    s.NSelPto = 50;
    Pol_Edicion_Raton();
    EXPECT_TRUE(Arcos_Cache.Uno.empty()) << "50 points are still followed";
}
