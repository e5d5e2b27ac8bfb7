// The pointer's long walks shared among threads: the same answer as a walk in index order, over
// ranges that take one thread, one block or several, and a newer move still stops them between
// blocks.
#include "view/busqueda.h"
#include "view/busqueda_hilos.h"
#include "kernels/sel_impacto.h"
#include "platform/cede.h"
#include "sel_fixture.h"
#include "view/mdt_tocado.h"
#include "view/interaccion.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Ranges below the threads' threshold, at it, within one block, and over several blocks (the last
// one short).
constexpr int32_t Tamanos_Hilos[] = {1000, 65536, 200000, 3 * 262144 + 17};

} // namespace

// Sparse hits (none, one, a few, many) and keys with ties: the first hit, and the first of those
// with the highest key, as the walk in order takes them, from any start.
TEST(Busqueda_Hilos, ElPrimeroYElDeEncimaSonLosDelRecorridoEnOrden) {
    std::mt19937 g(23);
    for (const int32_t n : Tamanos_Hilos)
        for (const double densidad : {0.0, 1e-6, 1e-4, 0.05}) {
            std::vector<char> cumple(static_cast<size_t>(n));
            std::vector<int32_t> clave(static_cast<size_t>(n));
            std::uniform_real_distribution<double> u(0, 1);
            for (int32_t i = 0; i < n; ++i) cumple[size_t(i)] = u(g) < densidad, clave[size_t(i)] = int32_t(g() % 7);
            if (densidad > 0 && densidad < 1e-5) cumple[size_t(n - 3)] = 1; // one, late in the range
            for (const int32_t desde : {0, n / 3, n - 2}) {
                SCOPED_TRACE(testing::Message() << n << ' ' << densidad << ' ' << desde);
                int32_t primero = -1, encima = -1;
                for (int32_t i = desde; i < n; ++i) {
                    if (!cumple[size_t(i)]) continue;
                    if (primero < 0) primero = i;
                    if (encima < 0 || clave[size_t(i)] > clave[size_t(encima)]) encima = i;
                }
                const auto prueba = [&](int32_t i) { return cumple[size_t(i)] != 0; };
                EXPECT_EQ(Busqueda_Primero(desde, n - 1, prueba), primero);
                EXPECT_EQ(Busqueda_Encima(desde, n - 1, prueba, [&](int32_t a, int32_t b) { return clave[size_t(a)] > clave[size_t(b)]; }),
                          encima);
            }
        }
}

// A model of two layers of the same mesh (each place under two triangles, and more where long
// slivers cross it): the walk from any start gives the triangle the walk in order gives.
TEST(Busqueda_Hilos, ElTrianguloDelRecorridoEsElPrimeroDesdeElInicio) {
    Dibujo_Base();
    const int32_t lado = 260;
    Ptos_Redim(lado * lado);
    for (int32_t i = 1; i <= lado * lado; ++i) {
        W.PtoX[i] = 10 + ((i - 1) % lado) * 2.0;
        W.PtoY[i] = 10 + ((i - 1) / lado) * 2.0;
        W.PtoCapa[i] = 1;
    }
    const int32_t malla = 2 * (lado - 1) * (lado - 1);
    const int32_t nt = 2 * malla + 500;
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(nt - 1);
    int32_t t = 0;
    for (int capa = 0; capa < 2; ++capa)
        for (int32_t j = 0; j + 1 < lado; ++j)
            for (int32_t i = 0; i + 1 < lado; ++i) {
                const int32_t a = j * lado + i + 1, b = a + 1, c = a + lado, d = c + 1;
                W.Tri1[t] = a, W.Tri2[t] = b, W.Tri3[t] = d, ++t;
                W.Tri1[t] = a, W.Tri2[t] = d, W.Tri3[t] = c, ++t;
            }
    std::mt19937 g(9);
    for (; t < nt; ++t) { // slivers across the model, and a few with a corner that is no point
        const int32_t a = int32_t(g() % uint32_t(lado * lado)) + 1;
        W.Tri1[t] = a, W.Tri2[t] = lado * lado - a + 1, W.Tri3[t] = t % 50 ? a % (lado * lado) + 1 : lado * lado + 100000;
    }
    W.NTri = nt - 1;
    const auto en_orden = [](double x, double y, int32_t desde) {
        const Trabajo& w = W;
        for (int32_t k = desde; k <= w.NTri; ++k) {
            const int32_t a = w.Tri1[k], b = w.Tri2[k], c = w.Tri3[k];
            if (a < 1 || b < 1 || c < 1 || a > w.NPuntos || b > w.NPuntos || c > w.NPuntos) continue;
            if (Triangulo_Contiene(x, y, w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], w.PtoX[c], w.PtoY[c])) return k;
        }
        return -1;
    };
    std::uniform_real_distribution<double> u(0, 540);
    for (int k = 0; k < 40; ++k) {
        const double x = u(g) + 0.013, y = u(g) + 0.029;
        for (const int32_t desde : {0, malla / 2, malla + 1, 2 * malla}) {
            const int32_t r = en_orden(x, y, desde);
            EXPECT_EQ(MDT_tocado_Recorre(x, y, desde), r) << x << ' ' << y << ' ' << desde;
            if (desde == 0 && r >= 0) EXPECT_EQ(MDT_tocado_Recorre(x, y, r + 1), en_orden(x, y, r + 1));
        }
    }
}

// A newer move that comes during the walk (at its second yield) stops it: nothing is found, though
// the last block holds a hit, and the move's handler learns its result is stale.
TEST(Busqueda_Hilos, UnaMovidaNuevaParaElRecorrido) {
    const int32_t n = 3 * 262144 + 17;
    std::vector<char> cumple(size_t(n), 0);
    cumple[size_t(n - 5)] = 1;
    const auto prueba = [&](int32_t i) { return cumple[size_t(i)] != 0; };
    int64_t reloj = 0;
    int cesiones = 0;
    Reloj_Fuente_Pon([&] { return reloj += 100; });
    Cede_Gancho_Pon([&] {
        if (++cesiones == 2) Inter.Busqueda_Parar = 1.0;
    });
    int32_t primero = 0, encima = 0;
    {
        const Busqueda_Desde_Raton raton;
        {
            const Busqueda_Guarda busqueda;
            primero = Busqueda_Primero(0, n - 1, prueba);
        }
        EXPECT_TRUE(Busqueda_Cortada_Toma());
        cesiones = 0;
        {
            const Busqueda_Guarda busqueda;
            encima = Busqueda_Encima(0, n - 1, prueba, [](int32_t a, int32_t b) { return a > b; });
        }
        EXPECT_TRUE(Busqueda_Cortada_Toma());
    }
    Reloj_Fuente_Pon(nullptr);
    Cede_Gancho_Pon(nullptr);
    EXPECT_EQ(primero, -1);
    EXPECT_EQ(encima, -1);
    EXPECT_EQ(Busqueda_Primero(0, n - 1, prueba), n - 5) << "outside a move nothing stops it";
}
