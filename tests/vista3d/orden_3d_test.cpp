// The 3D view's depth order of a model large enough to be keyed and sorted by several threads: the
// order Orden_Estable gives to the keys of Claves_Vista with the view's own projection.
#include "core/en_paralelo.h"
#include "core/estado.h"
#include "core/orden_radix.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/extremos.h"
#include "work/giro_3d.h"
#include "view/transformaciones.h"
#include "platform/picture.h"
#include "view/proyeccion_3d.h"
#include "view/vista_3d.h"
#include "view/vista_3d_ordenes.h"
#include "view/vista_prueba.h"
#include "view/zoom.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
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

// The order Orden_Estable gives to the keys of Claves_Vista with the view's own projection.
std::vector<int32_t> orden_de_las_claves() {
    auto pixel = [](double x, double y, double z, double& px, double& py) {
        const Punto_Vista q = En3D_Proyecta(x, y, z);
        px = Pantalla_X(q.x);
        py = Pantalla_Y(q.y);
    };
    const std::vector<double> claves = Claves_Vista(W.Tri1.Datos(), W.Tri2.Datos(), W.Tri3.Datos(), W.NTri,
                                                    W.PtoX.Datos(), W.PtoY.Datos(), W.PtoZ.Datos(), Pantalla_X(0),
                                                    Pantalla_Y(-100), pixel);
    return Orden_Estable(claves);
}

TEST(Orden3D, ElDeLasClavesDeLaVistaEnUnModeloGrande) {
    modelo_grande();
    En3d_Sort();
    const std::vector<int32_t>* orden = Triangulos_En_Orden();
    ASSERT_TRUE(orden);
    EXPECT_TRUE(*orden == orden_de_las_claves());
}

// Step after step the order is put right from the last one, or sorted afresh after a large turn;
// the triangles' centroids are kept between steps and worked out again when a point moves or the
// triangles change. Each step gives the order of the keys.
TEST(Orden3D, PasoTrasPasoElDeLasClaves) {
    modelo_grande();
    // Heights told apart: a small turn moves few triangles in the order, which is put right.
    for (int32_t k = 1; k <= W.NPuntos; ++k) W.PtoZ[k] += k * 1e-6;
    En3d_Sort();
    struct Paso {
        const char* nombre;
        std::function<void()> haz;
        bool retocado;
    };
    auto& e = En3D_Estado;
    const Paso pasos[] = {
        {"Z+", [&] { e.Rz += 0.08; }, true},
        {"Z+ again", [&] { e.Rz += 0.08; }, true},
        {"X--", [&] { e.Rx -= 0.24; }, true},
        {"half a turn", [&] { e.Rz += 3.1; }, false},
        {"a point raised", [] { W.PtoZ[W.Tri1[1000]] += 0.35; }, true},
        {"a triangle turned", [] {
             const int32_t a = W.Tri1[5];
             W.Tri1[5] = W.Tri2[5], W.Tri2[5] = a;
         }, true},
        {"exaggeration", [&] { e.Exageracion = 1; }, false},
        {"heights in tenths again", [] {
             for (int32_t k = 1; k <= W.NPuntos; ++k) W.PtoZ[k] = std::round(W.PtoZ[k] * 10) / 10;
         }, false},
        {"Z+ among equal heights", [&] { e.Rz += 0.08; }, false},
        // A triangle just before the middle of the order raised past those of its height: it moves
        // on over the place where the threads' parts meet.
        {"a triangle past the middle", [] {
             const std::vector<int32_t>& o = Orden_Pintado.Tri_3D;
             const int32_t t = o[o.size() / 2 - 3];
             for (const int32_t k : {W.Tri1[t], W.Tri2[t], W.Tri3[t]}) W.PtoZ[k] += 3e-3;
         }, true},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.haz();
        En3d_Sort();
        const std::vector<int32_t>* orden = Triangulos_En_Orden();
        ASSERT_TRUE(orden);
        EXPECT_TRUE(*orden == orden_de_las_claves());
        if (p.retocado) EXPECT_TRUE(Orden_Pintado.Retocado_3D);
    }
}

// A small shaded model turned step by step leaves the very picture, bit for bit, whether its order
// is sorted by one thread afresh each step or by several and put right from the last step's
// (heights almost alike: the distance decides between many triangles).
TEST(Orden3D, ElMismoCuadroPorHilosYRetocado) {
    auto pasos = [](size_t desde) {
        Estado_Reiniciar();
        prueba::Dibujo_Nuevo();
        const int n = 24;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                // Heights in tenths: many triangles share a mean height and are told apart by the
                // distance alone.
                prueba::Punto_Vista(5.0 * i, 4.0 * j, 3 * std::sin(i * 0.3) + 2 * std::cos(j * 0.2) + (i * n + j) * 1e-5);
        prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
        Renderizado_comprueba(0, 0);
        Pic_Dibujo().Redimensiona(320, 240);
        Zoom_Todo();
        En3D_Orden_Hilos_Desde = desde, En3D_Orden_Retoque_Desde = desde;
        Dibuja_3D_activa(0);
        std::vector<QImage> r;
        for (const char* giro : {"Z+", "Z+", "X-", "Z++", "Y+", "Z--"}) {
            Dibuja3D(QString::fromLatin1(giro));
            r.push_back(Pic_Dibujo().Imagen().copy());
            if (desde == 0) EXPECT_TRUE(Orden_Pintado.Retocado_3D) << giro;
        }
        En3D_Orden_Hilos_Desde = En3D_Orden_Retoque_Desde = 200000;
        return r;
    };
    const std::vector<QImage> uno = pasos(SIZE_MAX);
    const std::vector<QImage> varios = pasos(0);
    ASSERT_EQ(uno.size(), varios.size());
    for (size_t k = 0; k < uno.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(uno[k] == varios[k]);
        // The picture shows the model, not an empty view.
        EXPECT_NE(uno[k].pixel(160, 120), uno[k].pixel(0, 0));
    }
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
