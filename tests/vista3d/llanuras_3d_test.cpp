// The shades of the 3D view's triangles kept between redraws: the same bits Tri_Llanura gives,
// and taken afresh whenever the points, the triangles or the exaggeration change.
#include "core/estado.h"
#include "view/colores_mdt.h"
#include "work/en3d_estado.h"
#include "view/en3d_llanuras.h"
#include "view/vista_prueba.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace qlm {
namespace {

// A lado x lado grid of points with uneven heights, two triangles per square, the 3D view on.
void rejilla(int lado = 4) {
    prueba::Dibujo_Nuevo();
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) prueba::Punto_Vista(10.0 * i, 12.5 * j, 0.37 * i * i + 1.9 * j - 0.11 * i * j);
    std::vector<std::array<int32_t, 3>> t;
    for (int j = 0; j + 1 < lado; ++j)
        for (int i = 0; i + 1 < lado; ++i) {
            const int32_t a = 1 + i + lado * j;
            t.push_back({a, a + 1, a + lado + 1});
            t.push_back({a, a + lado + 1, a + lado});
        }
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    for (int32_t k = 0; k <= W.NTri; ++k) W.Tri1[k] = t[k][0], W.Tri2[k] = t[k][1], W.Tri3[k] = t[k][2];
    En3D_Estado = En3D_Estado_Datos{};
    En3D_Estado.Activa = -1;
    En3D_Estado.Exageracion = 2.5;
}

// Every kept shade against the one worked out now, bit for bit.
void como_ahora(const char* tras) {
    const std::vector<float>* l = En3D_Llanuras();
    ASSERT_NE(l, nullptr) << tras;
    ASSERT_EQ(l->size(), size_t(W.NTri) + 1) << tras;
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const double ahora = Tri_Llanura(i, nullptr, nullptr, nullptr, 0);
        const double guardada = (*l)[size_t(i)];
        EXPECT_EQ(std::memcmp(&ahora, &guardada, sizeof ahora), 0) << tras << " " << i << ": " << ahora << " " << guardada;
    }
}

TEST(Llanuras3D, LasGuardadasSonLasDeAhoraTrasCadaCambio) {
    rejilla();
    como_ahora("al hacerlas");
    // A turn of the view changes no shade: the same values are taken again.
    const std::vector<float> antes = *En3D_Llanuras();
    En3D_Estado.Rx += 0.24, En3D_Estado.Rz -= 0.08;
    EXPECT_EQ(*En3D_Llanuras(), antes);

    struct Caso {
        const char* nombre;
        std::function<void()> cambia;
    };
    const Caso casos[] = {
        {"cota de un punto", [] { W.PtoZ[6] += 3.25; }},
        {"plano de un punto", [] { W.PtoX[11] -= 4; }},
        {"vertice de un triangulo", [] { W.Tri3[4] = 3; }},
        {"exageracion", [] { En3D_Estado.Exageracion = 7; }},
        {"exageracion nula", [] { En3D_Estado.Exageracion = 0; }},
        {"triangulo de menos", [] { W.NTri -= 1; }},
        {"triangulo de mas",
         [] {
             W.NTri += 1;
             W.Tri1.Redim_Preserve(W.NTri), W.Tri2.Redim_Preserve(W.NTri), W.Tri3.Redim_Preserve(W.NTri);
             W.Tri1[W.NTri] = 16, W.Tri2[W.NTri] = 2, W.Tri3[W.NTri] = 9;
         }},
    };
    for (const Caso& c : casos) {
        c.cambia();
        como_ahora(c.nombre);
    }
}

// A model large enough to be shaded on several threads: every shade as the one-thread rule gives
// it, a triangle with a corner beyond the points left unshaded wherever it falls in the runs.
TEST(Llanuras3D, UnModeloGrandeEnHilosDaLasMismas) {
    rejilla(240);
    ASSERT_GE(W.NTri, 100000);
    for (const int32_t k : {0, W.NTri / 3, W.NTri / 2 + 1, W.NTri}) W.Tri2[k] = W.NPuntos + 1;
    const std::vector<float>* l = En3D_Llanuras();
    ASSERT_NE(l, nullptr);
    for (const int32_t k : {0, W.NTri / 3, W.NTri / 2 + 1, W.NTri}) EXPECT_EQ((*l)[size_t(k)], -1.0f) << k;
    W.Tri2[0] = 2, W.Tri2[W.NTri / 3] = 2, W.Tri2[W.NTri / 2 + 1] = 2, W.Tri2[W.NTri] = 2;
    como_ahora("en hilos");
}

TEST(Llanuras3D, SinVistaNadaYEsquinaFueraSinSombraGuardada) {
    rejilla();
    En3D_Estado.Activa = 0;
    EXPECT_EQ(En3D_Llanuras(), nullptr);
    En3D_Estado.Activa = -1;
    // A corner beyond the points: the painter shades it from the corners it has.
    W.Tri2[5] = W.NPuntos + 3;
    const std::vector<float>* l = En3D_Llanuras();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ((*l)[5], -1.0f);
    EXPECT_GE((*l)[4], 0.0f);
    W.NTri = -1;
    EXPECT_EQ(En3D_Llanuras(), nullptr);
}

} // namespace
} // namespace qlm
