// The 3D view's depth order of a model large enough to be keyed and sorted by several threads: the
// order Orden_Estable gives to the keys of Claves_Vista with the view's own projection.
#include "core/en_paralelo.h"
#include "core/estado.h"
#include "core/orden_radix.h"
#include "view/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/giro_3d.h"
#include "view/transformaciones.h"
#include "view/vista_prueba.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <random>
#include <vector>

namespace qlm {
namespace {

// A model of more than 200,000 triangles in the open 3D view.
void modelo_grande() {
    prueba::Dibujo_Nuevo();
    // A 330 x 330 grid of points in shuffled numbers, two triangles a square in shuffled order.
    const int n = 330;
    std::mt19937 azar(35);
    std::vector<int32_t> numero(size_t(n) * n);
    for (size_t i = 0; i < numero.size(); ++i) numero[i] = int32_t(i) + 1;
    std::shuffle(numero.begin(), numero.end(), azar);
    W.NPuntos = n * n;
    W.PtoX.Redim(W.NPuntos), W.PtoY.Redim(W.NPuntos), W.PtoZ.Redim(W.NPuntos);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int32_t k = numero[size_t(j) * n + i];
            W.PtoX[k] = 1000 + 3.0 * i, W.PtoY[k] = 2000 + 3.0 * j;
            // Heights in tenths: many triangles share a mean height, and a sum taken in another
            // order or a centroid placed otherwise would show in the order.
            W.PtoZ[k] = std::round(80 * std::sin(i * 0.05) + 60 * std::cos(j * 0.04)) / 10;
        }
    // Heights that are not numbers: their triangles go last, in their order.
    for (int32_t k : {numero[500], numero[70000], numero[70001]}) W.PtoZ[k] = std::nan("");
    std::vector<std::array<int32_t, 3>> t;
    auto p = [&](int i, int j) { return numero[size_t(j) * n + i]; };
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            t.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1)});
            t.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1)});
        }
    std::shuffle(t.begin(), t.end(), azar);
    // A damaged corner beyond the points counts as the origin.
    t[77][1] = W.NPuntos + 40;
    W.NTri = int32_t(t.size()) - 1;
    ASSERT_GE(W.NTri, 200000);
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    for (int32_t k = 0; k <= W.NTri; ++k) W.Tri1[k] = t[size_t(k)][0], W.Tri2[k] = t[size_t(k)][1], W.Tri3[k] = t[size_t(k)][2];

    auto& e = En3D_Estado;
    e = En3D_Estado_Datos{};
    e.Activa = -1;
    e.Exageracion = 3;
    e.Xc = 1500, e.Yc = 2500, e.Zc = 2;
    e.Rx = -1.04, e.Ry = 0.12, e.Rz = 0.72;
    auto& v = W.Vista_Estado;
    v.Escala = 0.7, v.X0 = -700, v.Y0 = -400, v.Alto_Pantalla = 1080, v.Ancho_Pantalla = 1920;
}

TEST(Orden3D, ElDeLasClavesDeLaVistaEnUnModeloGrande) {
    modelo_grande();
    En3d_Sort();
    const std::vector<int32_t>* orden = Triangulos_En_Orden();
    ASSERT_TRUE(orden);
    auto pixel = [](double x, double y, double z, double& px, double& py) {
        const Punto_Vista q = En3D_Proyecta(x, y, z);
        px = Pantalla_X(q.x);
        py = Pantalla_Y(q.y);
    };
    const std::vector<double> claves = Claves_Vista(W.Tri1.Datos(), W.Tri2.Datos(), W.Tri3.Datos(), W.NTri,
                                                    W.PtoX.Datos(), W.PtoY.Datos(), W.PtoZ.Datos(), Pantalla_X(0),
                                                    Pantalla_Y(-100), pixel);
    EXPECT_TRUE(*orden == Orden_Estable(claves));
}

// A helper thread of the keys, of the quarters' sort or of their merge that fails (here out of
// memory) is reported by the sort's guard; the program goes on with the model untouched and the
// order it had, and the next sort works.
TEST(Orden3D, UnHiloQueFallaSeInformaYElOrdenSigue) {
    modelo_grande();
    En3d_Sort();
    ASSERT_TRUE(Triangulos_En_Orden());
    const std::vector<int32_t> antes = *Triangulos_En_Orden();
    const std::vector<int32_t> tri1(W.Tri1.Datos().begin(), W.Tri1.Datos().end());
    static int llamada, falla;
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        prueba::Guion().informes.clear();
        llamada = 0, falla = n;
        En_Paralelo_Al_Empezar = [](size_t k) {
            if (k == 1 && ++llamada == falla) throw std::bad_alloc();
        };
        En3D_Estado.Rz += 0.3;
        En3d_Sort();
        En_Paralelo_Al_Empezar = nullptr;
        ASSERT_EQ(prueba::Guion().informes.size(), 1u);
        EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("En3d_Sort - Error nº 7")))
            << prueba::Guion().informes[0].mensaje.toStdString();
        ASSERT_TRUE(Triangulos_En_Orden());
        EXPECT_TRUE(*Triangulos_En_Orden() == antes);
        EXPECT_TRUE(std::equal(tri1.begin(), tri1.end(), W.Tri1.Datos().begin()));
    }
    En3d_Sort();
    EXPECT_FALSE(*Triangulos_En_Orden() == antes);
}

} // namespace
} // namespace qlm
