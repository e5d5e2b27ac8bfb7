// The boxes of the polyline picker's grid gathered by threads are those of one pass in order, and a
// damaged polyline anywhere refuses the grid either way.
#include "commands/busca_polilinea.h"
#include "view/busqueda.h"
#include "view/triangulos_indice.h"
#include "core/estado.h"
#include "work/sel_indices.h"
#include "sel_fixture.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Polilineas_Cajas, EnHilosSonLasDeUnaPasada) {
    Estado_Reiniciar();
    Dibujo_Base(1);
    Ptos_Redim(3000);
    for (int32_t i = 1; i <= 3000; ++i) W.PtoX[i] = (i * 7919) % 1000 + 0.25, W.PtoY[i] = (i * 104729) % 997;
    // Polylines of 2 to 6 vertices, every seventh a circle by two points (one box for the shape).
    for (int32_t q = 0; q < 5000; ++q) {
        const int32_t n = 2 + q % 5, a = 1 + (q * 13) % 2990;
        Arreglo<int32_t> v;
        v.Redim(n);
        v[0] = q % 7 == 0 ? 2 : 0;
        for (int32_t k = 1; k <= n; ++k) v[k] = a + k;
        Pol_crea_de_Ptos(n, v, 1);
    }
    const auto cajas = [](int32_t desde, bool& sana) {
        const int32_t antes = Polilineas_Cajas_Hilos_Desde;
        Polilineas_Cajas_Hilos_Desde = desde;
        std::vector<Rejilla_Cajas::Caja> r;
        sana = Polilineas_Cajas(W, r);
        Polilineas_Cajas_Hilos_Desde = antes;
        return r;
    };
    bool sana_uno = false, sana_hilos = false;
    const auto uno = cajas(INT32_MAX, sana_uno), hilos = cajas(1, sana_hilos);
    ASSERT_TRUE(sana_uno && sana_hilos);
    ASSERT_GT(uno.size(), 5000u);
    ASSERT_EQ(uno.size(), hilos.size());
    for (size_t k = 0; k < uno.size(); ++k) {
        const auto &a = uno[k], &b = hilos[k];
        ASSERT_TRUE(a.id == b.id && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1) << k;
    }
    // A vertex beyond the points, in a polyline of the last run.
    W.Poli_Datos[4990].Vertices[1] = 4000;
    cajas(INT32_MAX, sana_uno), cajas(1, sana_hilos);
    EXPECT_FALSE(sana_uno);
    EXPECT_FALSE(sana_hilos);
}

// After a command the polyline grid is built aside, as the point grid is: a pick during a mouse move
// meanwhile scans (and finds the same polyline), and the grid built aside is then taken, not built
// again on the window's thread.
TEST(Polilineas_Cajas, LaRejillaSeHaceAparteTrasUnaOrden) {
    Estado_Reiniciar();
    Dibujo_Base(1);
    Ptos_Redim(2000);
    for (int32_t i = 1; i <= 2000; ++i) W.PtoX[i] = 10.0 * ((i - 1) % 2), W.PtoY[i] = 10.0 * ((i - 1) / 2);
    // 1,000 horizontal segments, one every 10 m.
    for (int32_t q = 0; q < 1000; ++q) {
        Arreglo<int32_t> v;
        v.Redim(2);
        v[1] = 2 * q + 1, v[2] = 2 * q + 2;
        Pol_crea_de_Ptos(2, v, 1);
    }
    auto& c = Indices.Polilineas;
    int32_t pol = 0, seg = 0;
    {
        // The build cannot end before the pick, however the threads run (a build that is ready by
        // then is rightly taken by it).
        struct Retenidas {
            Retenidas() { Construye_Aparte_Retiene(true); }
            ~Retenidas() { Construye_Aparte_Retiene(false); }
        } retenidas;
        Indices_Prepara_Aparte();
        ASSERT_TRUE(c.aparte);
        EXPECT_EQ(c.construcciones, 0);
        const Busqueda_Desde_Raton raton;
        Polilinea_cercana(5, 3000, pol, seg);
        EXPECT_EQ(c.construcciones, 0) << "the pick waited for the grid";
    }
    EXPECT_EQ(pol, 301);
    ASSERT_TRUE(c.aparte);
    c.aparte->lista.wait();
    pol = 0;
    Polilinea_cercana(5, 5000, pol, seg);
    EXPECT_EQ(pol, 501);
    EXPECT_EQ(c.construcciones, 1);
    EXPECT_FALSE(c.aparte);
}
