// The shaded terrain painted strip by strip by several threads leaves the very picture, bit for
// bit, and the same count, as one painter over the whole picture; so do the triangles' edges
// drawn by several threads at once.
#include "core/en_paralelo.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "platform/picture.h"
#include "view/terreno_vista.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/extremos.h"
#include "view/pinta_bandas.h"
#include "view/pinta_franjas.h"
#include "view/pinta_mdt.h"
#include "view/pinta_mdt_marco.h"
#include "view/proyeccion_3d.h"
#include "work/vista.h"
#include "view/vista_3d.h"
#include "view/vista_prueba.h"
#include "prueba_util.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <random>
#include <set>
#include <vector>

namespace qlm {
namespace {

// A terrain of uneven heights crossed by long thin triangles over many rows, with triangles far
// smaller than a pixel, all in shuffled order.
void terreno_revuelto() {
    prueba::Dibujo_Nuevo();
    std::mt19937 azar(17);
    std::uniform_real_distribution<double> u(0, 1);
    const int n = 30;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) prueba::Punto_Vista(7.0 * i, 6.0 * j, 40 * u(azar) + 0.8 * i);
    // Clusters of points a few millimetres apart.
    for (int k = 0; k < 40; ++k) {
        const double x = 200 * u(azar), y = 170 * u(azar), z = 30 * u(azar);
        for (int m = 0; m < 3; ++m) prueba::Punto_Vista(x + 0.003 * m, y + 0.002 * (m == 2), z + m);
    }
    std::vector<std::array<int32_t, 3>> t = prueba::Triangulos_Rejilla(n);
    for (int k = 0; k < 40; ++k) t.push_back({n * n + 1 + 3 * k, n * n + 2 + 3 * k, n * n + 3 + 3 * k});
    std::uniform_int_distribution<int32_t> punto(1, n * n);
    for (int k = 0; k < 300; ++k) t.push_back({punto(azar), punto(azar), punto(azar)});
    std::shuffle(t.begin(), t.end(), azar);
    prueba::Triangulos_Pon(t);
}

// That terrain shaded in the open 3D view of a small picture.
void vista_sombreada() {
    terreno_revuelto();
    Renderizado_comprueba(0, 0);
    Pic_Dibujo().Redimensiona(320, 240);
    Zoom_Todo();
    Dibuja_3D_activa(0);
}

struct Pintura {
    QImage Imagen;
    int32_t Cuenta;
};

// The bands painted by one painter, or strip by strip; with `por_zonas`, zone by zone in the
// turns of the painting order (by one painter, or by threads taking pieces of the zones).
Pintura pinta(bool por_franjas, bool por_zonas = false) {
    mdt::Franjas_Desde = por_franjas ? 0 : SIZE_MAX;
    mdt::Zonas_Desde = por_zonas ? 0 : SIZE_MAX;
    Picture& pic = Pic_Dibujo();
    pic.Cls();
    Terreno_Vista.NVertices_Mostrados = -1;
    Dibujo_Curvado_Color1(pic, 0);
    return {pic.Imagen().copy(), Terreno_Vista.NVertices_Mostrados};
}

// The triangles' edges drawn by one painter, or by a few threads over parts of them.
QImage aristas(bool por_partes) {
    mdt::Franjas_Desde = por_partes ? 0 : SIZE_MAX;
    Picture& pic = Pic_Dibujo();
    pic.Cls();
    auto& t = W.Ver_Flags.Terreno;
    const auto ver = t.MDT_Ver;
    t.MDT_Ver = 1;
    Dibuja_Triangulos2(pic, 0);
    t.MDT_Ver = ver;
    return pic.Imagen().copy();
}

bool iguales(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

TEST(Franjas3D, ElMismoCuadroQueUnSoloPintor) {
    vista_sombreada();
    ASSERT_EQ(En3D_Estado.Activa, -1);
    // A corner that is not a point (the full redraw would have dropped it): passed over and
    // reported for the repairs by either painter.
    W.Tri2[5] = W.NPuntos + 5;
    const size_t zonas = mdt::Zonas_Desde;
    struct Giro {
        double rx, rz, exageracion;
    };
    for (const Giro g : {Giro{-1.2, 0, 1}, Giro{-0.4, 2.1, 4}, Giro{-2.9, -0.7, 1}}) {
        SCOPED_TRACE(g.rz);
        auto& e = En3D_Estado;
        e.Rx = g.rx, e.Rz = g.rz, e.Exageracion = g.exageracion;
        En3d_Pon();
        En3d_Sort();
        ASSERT_TRUE(Triangulos_En_Orden());
        Limpieza_Marca(limpieza::Triangulos, false);
        const Pintura uno = pinta(false);
        EXPECT_TRUE(Limpieza_Pedida(limpieza::Triangulos));
        Limpieza_Marca(limpieza::Triangulos, false);
        const Pintura varios = pinta(true);
        EXPECT_TRUE(Limpieza_Pedida(limpieza::Triangulos));
        EXPECT_TRUE(iguales(uno.Imagen, varios.Imagen));
        EXPECT_EQ(uno.Cuenta, varios.Cuenta);
        // Zone by zone, far from the depth order, by one painter and by threads.
        for (const bool hilos : {false, true}) {
            Limpieza_Marca(limpieza::Triangulos, false);
            const Pintura zonas = pinta(hilos, true);
            EXPECT_TRUE(Limpieza_Pedida(limpieza::Triangulos));
            EXPECT_TRUE(iguales(uno.Imagen, zonas.Imagen)) << hilos;
            EXPECT_EQ(uno.Cuenta, zonas.Cuenta);
        }
        EXPECT_TRUE(iguales(aristas(false), aristas(true)));
        // The picture is worth comparing: many shades over much of it.
        std::set<QRgb> colores;
        for (int y = 0; y < uno.Imagen.height(); y += 3)
            for (int x = 0; x < uno.Imagen.width(); x += 3) colores.insert(uno.Imagen.pixel(x, y));
        EXPECT_GT(colores.size(), 50u);
    }
    mdt::Zonas_Desde = zonas;
    mdt::Franjas_Desde = 100000;
}

// A painting thread that fails (here out of memory) is reported by the painter once the others
// have stopped; the program goes on and the next redraw paints the whole picture.
TEST(Franjas3D, UnHiloQueFallaSeInforma) {
    vista_sombreada();
    ASSERT_EQ(En3D_Estado.Activa, -1);
    const size_t zonas = mdt::Zonas_Desde;
    // Strip by strip, and zone by zone with the threads taking pieces.
    for (const bool por_zonas : {false, true}) {
        SCOPED_TRACE(por_zonas);
        const Pintura bien = pinta(true, por_zonas);
        prueba::Guion().informes.clear();
        En_Paralelo_Al_Empezar = [](size_t k) {
            if (k == 1) throw std::bad_alloc();
        };
        pinta(true, por_zonas);
        En_Paralelo_Al_Empezar = nullptr;
        ASSERT_EQ(prueba::Guion().informes.size(), 1u);
        EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("Dibujo curvado color1 en ")))
            << prueba::Guion().informes[0].mensaje.toStdString();
        EXPECT_TRUE(prueba::Guion().informes[0].mensaje.contains(QStringLiteral("Error nº 7")));
        const Pintura otra = pinta(true, por_zonas);
        EXPECT_TRUE(iguales(bien.Imagen, otra.Imagen));
        EXPECT_EQ(bien.Cuenta, otra.Cuenta);
    }
    mdt::Zonas_Desde = zonas;
    mdt::Franjas_Desde = 100000;
}

// The strips follow the points: each holds about as many, at least a row, and they cover the
// picture in order.
TEST(Franjas3D, FilasRepartidasPorLosPuntos) {
    mdt::Posiciones p;
    p.E.resize(1001);
    for (size_t k = 1; k < p.E.size(); ++k) p.E[k] = {0, 0, 0, 5, k <= 900 ? int32_t(k % 10) : int32_t(50 + k % 50)};
    const std::vector<int> f = mdt::Franjas_Filas(p, 100, 4);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f.front(), 0);
    EXPECT_EQ(f.back(), 100);
    for (size_t s = 1; s < f.size(); ++s) EXPECT_LT(f[s - 1], f[s]);
    // Nine tenths of the points lie on rows 0..9: three strips there.
    EXPECT_LE(f[3], 10);
    // Fewer rows than threads: one strip a row.
    EXPECT_EQ(mdt::Franjas_Filas(p, 3, 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mdt::Franjas_Filas(mdt::Posiciones{}, 8, 2), (std::vector<int>{0, 4, 8}));
}

} // namespace
} // namespace qlm
