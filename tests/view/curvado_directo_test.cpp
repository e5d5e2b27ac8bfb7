// The contours traced through the triangles at each redraw: a triangle crossed by more levels than
// it has pixels across is filled once rather than traced line by line.
#include "pinta_prueba.h"

#include "core/estado.h"
#include "terrain/calcula_mdt.h"
#include "platform/picture.h"
#include "view/pinta_bandas.h"
#include "view/pinta_franjas.h"
#include "view/extremos.h"
#include "terrain/curvado_motor.h"
#include "terrain/modelo_tri.h"
#include "view/pinta_curvado.h"
#include "view/pinta_curvado_capas.h"
#include "view/terreno_vista.h"
#include "view/transformaciones.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <utility>
#include <vector>

using namespace qlm;

namespace {

// 700 random points over 400 m with heights of 100–112 m, their model, and white contours traced
// over the coloured model at the given fine interval (masters every metre), viewed at `escala`.
void Colina_Con_Curvas(unsigned semilla, double escala, double finas) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> u(0, 400), cota(100, 112);
    for (int i = 0; i < 700; ++i) prueba::Punto(u(rng), u(rng), cota(rng));
    Sesion.Lote_Dibujos = -1;
    MDT_Calcular(0, 0);
    Sesion.Lote_Dibujos = 0;
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Coloreado = 2;
    t.Curvas_Ver = 1;
    t.Curvas_Metodo = 1;
    t.Equidistancia_Finas = finas;
    t.Equidistancia_Maestras = 1;
    prueba::Vista_Pon(escala, 200);
}

} // namespace

TEST(Curvado_Directo, MasNivelesQuePixelesRellenaElTriangulo) {
    struct Caso {
        double finas;
        bool relleno;   // filled once instead of traced
    };
    // One triangle some 300 pixels across, 0.9 m from its lowest corner to its highest.
    for (const Caso c : {Caso{0.1, false}, Caso{0.001, true}}) {
        Estado_Reiniciar();
        prueba::Dibujo_Nuevo();
        prueba::Punto_Vista(0, 0, 100);
        prueba::Punto_Vista(100, 0, 100.5);
        prueba::Punto_Vista(50, 90, 100.9);
        prueba::Triangulos_Pon(std::vector<std::array<int32_t, 3>>{{1, 2, 3}});
        auto& t = W.Ver_Flags.Terreno;
        t.Curvas_Ver = 1;
        t.Curvas_Metodo = 1;
        t.Equidistancia_Finas = c.finas;
        t.Equidistancia_Maestras = 5;
        t.Color_Finas = RGB(0, 0, 255);
        Picture& pic = Pic_Dibujo();
        pic.Redimensiona(400, 400);
        Zoom_Todo();
        pic.Cls();
        Curvado_Directo_Dibuja(pic, 0);
        const int32_t segmentos = Terreno_Vista.NVertices_Mostrados;
        // The middle of the triangle, between two lines at 0.1 m, on one when they are 1 mm apart.
        const int x = Pantalla_X(50), y = Pantalla_Y(30);
        if (c.relleno) {
            EXPECT_EQ(segmentos, 0);
            EXPECT_EQ(pic.Point(x, y), RGB(0, 0, 255));
        } else {
            EXPECT_EQ(segmentos, 9);
        }
    }
    Estado_Reiniciar();
}

TEST(Curvado_Directo, EnUnColorLosHilosDejanElMismoCuadro) {
    // Over the coloured model every line and fill is white: a few threads tracing parts of the
    // model at once must leave the picture and the count of the one walk in order, lines of
    // masters two pixels wide, lines within a pixel, filled triangles and corners off the picture
    // included.
    struct Caso {
        double escala, finas;
    } casos[] = {{2, 1}, {2, 0.25}, {7, 0.5}, {25, 0.1}, {0.5, 0.2}};
    for (const Caso k : casos) {
        SCOPED_TRACE(testing::Message() << "escala " << k.escala << " finas " << k.finas);
        Colina_Con_Curvas(11, k.escala, k.finas);
        ASSERT_GT(W.NTri, 500);
        auto pinta = [&](size_t desde, int32_t& segmentos) {
            const size_t antes = mdt::Franjas_Desde;
            mdt::Franjas_Desde = desde;
            Picture pic = prueba::Lienzo_Negro();
            Curvado_Directo_Dibuja(pic, 0);
            mdt::Franjas_Desde = antes;
            segmentos = Terreno_Vista.NVertices_Mostrados;
            return pic.Imagen().copy();
        };
        int32_t uno = 0, varios = 0;
        const QImage ref = pinta(SIZE_MAX, uno), img = pinta(0, varios);
        ASSERT_EQ(img.size(), ref.size());
        int distintos = 0, blancos = 0;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x) {
                distintos += img.pixel(x, y) != ref.pixel(x, y);
                blancos += (ref.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
            }
        EXPECT_EQ(distintos, 0);
        EXPECT_GT(blancos, 200);
        EXPECT_EQ(varios, uno);
    }
    Estado_Reiniciar();
}

TEST(Curvado_Directo, LasCurvasTrazadasConLasBandasDanElMismoCuadro) {
    // The band pass by zones on threads traces the white contours on its way; the contour pass
    // then puts them over the bands. Picture and count must be those of the contour pass tracing
    // them itself, masters, points, fills and corners off the picture included.
    const size_t zonas = mdt::Zonas_Desde, franjas = mdt::Franjas_Desde;
    mdt::Zonas_Desde = mdt::Franjas_Desde = 0;
    struct Caso {
        double escala, finas;
    } casos[] = {{2, 1}, {7, 0.5}, {25, 0.1}, {0.5, 0.2}};
    for (const Caso k : casos) {
        SCOPED_TRACE(testing::Message() << "escala " << k.escala << " finas " << k.finas);
        Colina_Con_Curvas(5, k.escala, k.finas);
        auto pinta = [&](bool juntas, int32_t& segmentos, bool& trazadas) {
            mdt::Curvas_Con_Bandas_Activa = juntas;
            Picture pic = prueba::Lienzo_Negro();
            Dibujo_Curvado_Color1(pic, 0);
            trazadas = mdt::Curvas_Con_Bandas_Hechas.Lista;
            Curvado_Directo_Dibuja(pic, 0);
            mdt::Curvas_Con_Bandas_Activa = true;
            segmentos = Terreno_Vista.NVertices_Mostrados;
            return pic.Imagen().copy();
        };
        int32_t aparte = 0, juntas = 0;
        bool trazadas_aparte = false, trazadas = false;
        const QImage ref = pinta(false, aparte, trazadas_aparte), img = pinta(true, juntas, trazadas);
        EXPECT_FALSE(trazadas_aparte);
        if (mdt::Hilos_Pintura() >= 2) EXPECT_TRUE(trazadas);
        EXPECT_FALSE(mdt::Curvas_Con_Bandas_Hechas.Lista);
        EXPECT_TRUE(img == ref);
        EXPECT_EQ(juntas, aparte);
        EXPECT_GT(aparte, 0);
    }
    mdt::Zonas_Desde = zonas;
    mdt::Franjas_Desde = franjas;
    Estado_Reiniciar();
}

TEST(Curvado_Directo, LasCurvasGuardadasEnHilosDejanElMismoCuadro) {
    // The stored lines of a whole redraw drawn in runs on threads, each onto a layer of its own put
    // onto the picture in order: picture and count must be those of drawing every line in order,
    // where lines of other colours and widths cross the same pixels (fine and master lines in their
    // own colours, lines by height), lines far off the picture and a picture with something under
    // them included.
    struct Caso {
        double escala, finas;
        int coloreado;
    } casos[] = {{2, 0.25, -1}, {7, 0.1, -1}, {0.5, 0.2, -1}, {2, 0.5, 0}, {25, 0.1, 2}};
    for (const Caso k : casos) {
        SCOPED_TRACE(testing::Message() << "escala " << k.escala << " finas " << k.finas << " coloreado " << k.coloreado);
        Colina_Con_Curvas(7, k.escala, k.finas);
        auto& t = W.Ver_Flags.Terreno;
        t.Curvas_Metodo = 2;
        t.MDT_Coloreado = int16_t(k.coloreado);
        t.Color_Finas = RGB(0, 160, 60), t.Color_Maestras = RGB(200, 30, 30);
        Trabajo& w = W;
        // Masters every other level: neighbouring lines differ in colour and width.
        Curvado_A_Datos(Curvado_Calcula(Modelo_De(w), k.finas, 2 * k.finas), w.Curvado_Datos);
        ASSERT_GT(w.Curvado_Datos.NCurvas, 20);
        auto pinta = [&](int64_t desde, int32_t& vertices) {
            const int64_t antes = mdt::Curvas_Hilos_Desde;
            mdt::Curvas_Hilos_Desde = desde;
            Picture pic = prueba::Lienzo_Negro(300, 220);
            pic.Line(0, 0, 299, 219, RGB(90, 90, 255));
            Curvado_Dibuja_Lineas(pic);
            mdt::Curvas_Hilos_Desde = antes;
            vertices = Terreno_Vista.NVertices_Mostrados;
            return pic.Imagen().copy();
        };
        int32_t uno = 0, varios = 0;
        const QImage ref = pinta(INT64_MAX, uno), img = pinta(0, varios);
        ASSERT_EQ(img.size(), ref.size());
        int distintos = 0, pintados = 0;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x) {
                distintos += img.pixel(x, y) != ref.pixel(x, y);
                pintados += (ref.pixel(x, y) & 0xFFFFFF) != 0;
            }
        EXPECT_EQ(distintos, 0);
        EXPECT_GT(pintados, 500);
        EXPECT_EQ(varios, uno);
        EXPECT_GT(uno, 0);
    }
    Estado_Reiniciar();
}

TEST(Curvado_Directo, ElRangoDeAlturasEnHilosEsElDelRecorrido) {
    // A model large enough for the walk of the triangles' corners to be shared among threads: the
    // range the lines coloured by height take is the one a walk in order gives, with heights that
    // are not numbers (the first corner's keeps the range so, a later one changes nothing) and a
    // corner beyond the points.
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    Trabajo& w = W;
    const int n = 318;
    w.NPuntos = n * n;
    w.PtoZ.Redim(w.NPuntos);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> cota(-40, 900);
    for (int32_t i = 1; i <= w.NPuntos; ++i) w.PtoZ[i] = cota(rng);
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
    ASSERT_GE(w.NTri, 200000);
    const auto recorrido = [&] {
        const Trabajo& c = W;
        const auto z = c.PtoZ.Datos();
        double lo = 0, hi = 0;
        bool primero = true;
        for (int32_t i = 0; i <= c.NTri; ++i)
            for (const int32_t k : {c.Tri1.Datos()[size_t(i)], c.Tri2.Datos()[size_t(i)], c.Tri3.Datos()[size_t(i)]}) {
                if (k < 0 || size_t(k) >= z.size()) continue;
                if (primero) lo = hi = z[size_t(k)], primero = false;
                lo = std::min(lo, z[size_t(k)]), hi = std::max(hi, z[size_t(k)]);
            }
        return std::pair{lo, hi};
    };
    const auto igual = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"heights", [] {}},
        {"a later height not a number", [&] { w.PtoZ[n * 200 + 7] = NAN; }},
        {"a corner beyond the points", [&] { w.Tri2[150000] = w.NPuntos + 5; }},
        {"the first corner's height not a number", [&] { w.PtoZ[w.Tri1[0]] = NAN; }},
    };
    for (const auto& [que, cambia] : casos) {
        SCOPED_TRACE(que);
        cambia();
        const auto [lo, hi] = recorrido();
        const Curvado_Rango r = Curvado_Rango_Lineas();
        EXPECT_TRUE(igual(r.ZMin, lo)) << r.ZMin << " " << lo;
        EXPECT_TRUE(igual(r.ZMax, hi)) << r.ZMax << " " << hi;
    }
    Estado_Reiniciar();
}
