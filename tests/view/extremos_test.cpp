#include "core/estado.h"
#include "view/puntos_en_paso.h"
#include "view/extremos_pasadas.h"
#include "work/deshacer.h"
#include "view/bloques_cuenta.h"
#include "work/ventana_fija.h"
#include "view/extremos.h"
#include "view/extremos_lejanos.h"
#include "view/zoom.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace qlm;

TEST(Extremos, DibujosVaciosPorTipo) {
    prueba::Dibujo_Nuevo(tipos::Seccion);
    MaximosyMinimos(0);
    const auto& v = W.Vista_Estado;
    EXPECT_EQ(v.XMin, -10);
    EXPECT_EQ(v.XMax, 10);
    EXPECT_EQ(v.YMax, 6);                  // 4 raised by 2 when framing a section
    EXPECT_EQ(v.YMin, -2);
    EXPECT_NEAR(v.Ancho, 22, 1e-12);
    EXPECT_NEAR(v.Alto, 8.8, 1e-12);
    EXPECT_NEAR(v.X0, -11, 1e-12);
    EXPECT_NEAR(v.Y0, -2.4, 1e-12);
    EXPECT_EQ(v.Extremos_Hechos, -1);

    prueba::Dibujo_Nuevo(tipos::Planta);
    MaximosyMinimos(0);
    EXPECT_EQ(v.XMin, -5);
    EXPECT_EQ(v.XMax, 60);
    EXPECT_EQ(v.YMin, -5);
    EXPECT_EQ(v.YMax, 30);
}

// One point, or any number standing at one place (a DXF's points, a cloud's, a polyline of no
// length between them), is framed 100 m by 60 m around it: the whole-drawing fit got a scale of 0
// from a frame of no size and drew nothing.
TEST(Extremos, PuntosEnUnSitioTienenLaHolguraDeUno) {
    const auto& v = W.Vista_Estado;
    struct Caso {
        const char* que;
        int puntos;
        bool polilinea;
    } casos[] = {{"uno", 1, false}, {"dos", 2, false}, {"dos y su polilinea", 2, true}, {"20000", 20000, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        prueba::Dibujo_Nuevo();
        for (int i = 0; i < c.puntos; ++i) prueba::Punto_Vista(100, 200, 5);
        if (c.polilinea) prueba::Polilinea_Vista(1, 2, 0);
        Pic_Dibujo().Redimensiona(800, 600);
        MaximosyMinimos(0);
        EXPECT_EQ(v.XMin, 50);
        EXPECT_EQ(v.XMax, 150);
        EXPECT_EQ(v.YMin, 170);
        EXPECT_EQ(v.YMax, 230);
        // The fit as the redraw asks for it: again while the scale is 0.
        for (int i = 0; i < 3 && (i == 0 || v.Escala == 0); ++i) Zoom_Total();
        EXPECT_NEAR(v.Escala, 110.0 / 800, 1e-12);
        EXPECT_NEAR(v.X0 + 400 * v.Escala, 100, 1e-9);
        EXPECT_NEAR(v.Y0 + 300 * v.Escala, 200, 1e-9);
    }
}

// The block extents the painter kept from another drawing (blocks at survey coordinates) do not
// widen a drawing without block instances; a drawing with instances takes them.
TEST(Extremos, BloquesPintadosDeOtroDibujo) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(100, 200, 5);
    prueba::Punto_Vista(110, 210, 5);
    W.Ver_Bloques = 1;
    Bloques_Cuenta.Bloques_Numero = 3;
    Pintores.Bloques_XMin = 431000, Pintores.Bloques_XMax = 432000;
    Pintores.Bloques_YMin = 4472000, Pintores.Bloques_YMax = 4473000;
    MaximosyMinimos(0);
    const auto& v = W.Vista_Estado;
    EXPECT_EQ(v.XMax, 110);
    EXPECT_EQ(v.YMax, 210);
    W.PtoCod[2] = QStringLiteral("**Arbol");
    MaximosyMinimos(0);
    EXPECT_EQ(v.XMax, 432000);
    EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, 1);
}

TEST(Extremos, CapasApagadasYReparacion) {
    prueba::Dibujo_Nuevo();
    W.NCapas = 2;
    W.Capa_Datos.Redim_Preserve(2);
    W.Capa_Datos[2].Activa = 0;
    prueba::Punto_Vista(0, 0, 1);
    prueba::Punto_Vista(10, 5, 3);
    prueba::Punto_Vista(1000, 1000, 9, 2);       // layer off: not counted
    prueba::Punto_Vista(-500, -500, 0, 1);
    W.PtoCapa[4] = 7;                      // out of range: moved to the last layer, not counted
    MaximosyMinimos(-1);
    const auto& v = W.Vista_Estado;
    EXPECT_EQ(v.XMin, 0);
    EXPECT_EQ(v.XMax, 10);
    EXPECT_EQ(v.YMax, 5);
    EXPECT_EQ(v.ZMax, 3);
    EXPECT_EQ(v.ZMin, 1);
    EXPECT_EQ(W.PtoCapa[4], 2);
    EXPECT_EQ(v.Ancho, 0);                 // raw: not framed
    // With points hidden they still count when there are no texts and no polylines.
    W.Ver_Flags.Puntos_Ver() = 0;
    W.Capa_Datos[2].Activa = -1;
    MaximosyMinimos(0);
    EXPECT_EQ(v.XMin, -500);
}

TEST(Extremos, TextosYTriangulos) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(10, 0);
    prueba::Punto_Vista(0, 10);
    Crea_Texto(QStringLiteral("A"), 5, 20, 0, 2.5, QString(), 0, 0);
    MaximosyMinimos(-1);
    EXPECT_EQ(W.Vista_Estado.YMax, 22.5);  // insertion Y plus the height

    // Triangles count (XY only) when shown; one with a vertex beyond the points is skipped.
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 100);
    prueba::Punto_Vista(10, 0);
    prueba::Punto_Vista(0, 10);
    W.Ver_Flags.Puntos_Ver() = 0;
    W.Ver_Flags.Polilineas_Ver = 0;
    W.NPol = 1;                            // keeps the point pass off
    W.Poli_Datos.Redim(1);
    W.NTri = 1;
    W.Tri1.Redim(1); W.Tri2.Redim(1); W.Tri3.Redim(1);
    W.Tri1[0] = 1; W.Tri2[0] = 2; W.Tri3[0] = 3;
    W.Tri1[1] = 1; W.Tri2[1] = 2; W.Tri3[1] = 9;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    MaximosyMinimos(-1);
    EXPECT_EQ(W.Vista_Estado.XMax, 10);
    EXPECT_EQ(W.Vista_Estado.YMax, 10);
    EXPECT_EQ(W.Vista_Estado.ZMax, 100);

    // A triangle with a corner that is not finite counts none of its corners; a corner it shares
    // with a sound triangle counts through that one. The first sound triangle starts the heights.
    prueba::Punto_Vista(-40, 0, 7);               // 4: only in the broken triangle
    prueba::Punto_Vista(std::nan(""), 3);         // 5
    prueba::Punto_Vista(0, -20, 8);               // 6
    W.Tri1[0] = 4; W.Tri2[0] = 5; W.Tri3[0] = 2;
    W.Tri1[1] = 6; W.Tri2[1] = 2; W.Tri3[1] = 3;
    MaximosyMinimos(-1);
    const auto& v = W.Vista_Estado;
    EXPECT_EQ(v.XMin, 0);
    EXPECT_EQ(v.XMax, 10);
    EXPECT_EQ(v.YMin, -20);
    EXPECT_EQ(v.YMax, 10);
    EXPECT_EQ(v.ZMax, 8);
    EXPECT_EQ(v.ZMin, 8);
}

TEST(Extremos, VentanaFijaEnmarca) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(100, 100);
    Ventana_Fija = {-1, 10, 20, 30, 60, 5, 1};
    MaximosyMinimos(0);
    EXPECT_EQ(W.Vista_Estado.XMax, 100);   // the extents stay those of the entities
    EXPECT_NEAR(W.Vista_Estado.Ancho, 22, 1e-12);
    EXPECT_NEAR(W.Vista_Estado.Alto, 44, 1e-12);
    EXPECT_NEAR(W.Vista_Estado.X0, 9, 1e-12);
    Ventana_Fija = {-1, 10, 20, 10, 60, 0, 0};  // no width: dropped
    MaximosyMinimos(0);
    EXPECT_EQ(Ventana_Fija.Activa, 0);
}

TEST(Extremos, ZoomTodoReservaBanda) {
    struct Caso {
        QString tipo;
        int32_t clase;
        double banda;
    } casos[] = {{tipos::Longitudinal, -400, 335}, {tipos::Seccion, -500, 185}, {tipos::Planta, -400, 0}};
    for (const auto& c : casos) {
        prueba::Dibujo_Nuevo(c.tipo);
        prueba::Punto_Vista(0, 0);
        prueba::Punto_Vista(100, 50);
        prueba::Polilinea_Vista(1, 2, c.clase);
        EXPECT_EQ(Banda_Reserva(), -c.banda) << c.tipo.toStdString();
        Zoom_Todo();
        EXPECT_EQ(W.Vista_Estado.Alto_Pantalla, Pic_Dibujo().Alto() + c.banda);
        EXPECT_EQ(W.Vista_Estado.Factor_Zoom, 1.0);
    }
}

TEST(Extremos, UnAjusteLasCalculaUnaVezYLaEdicionSiguienteSeVe) {
    // A fit frames the view twice and works the extents out once: an edit after it, or after a
    // redraw within it, is seen, and the framed view is that of the plain scan.
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 1);
    prueba::Punto_Vista(100, 50, 2);
    const int32_t p = W.NPuntos;
    const auto& v = W.Vista_Estado;
    Zoom_Todo();
    EXPECT_EQ(v.XMax, 100);
    W.PtoX[p] = 300, W.PtoZ[p] = 7;
    Zoom_Todo();
    const Vista_Estado ajustada = v;
    MaximosyMinimos(0);
    for (const auto& [a, b] : {std::pair{ajustada.XMax, v.XMax}, {ajustada.ZMax, v.ZMax}, {ajustada.Ancho, v.Ancho},
                               {ajustada.Alto, v.Alto}})
        EXPECT_EQ(a, b);
    EXPECT_EQ(v.XMax, 300);
    EXPECT_EQ(v.ZMax, 7);
    {
        Extremos_Una_Vez una_vez;
        MaximosyMinimos(0);
        W.PtoX[p] = 500;
        MaximosyMinimos(0);
        EXPECT_EQ(v.XMax, 300);        // within the fit, as worked out first
        Extremos_Olvida();             // a redraw came in between
        MaximosyMinimos(0);
        EXPECT_EQ(v.XMax, 500);
    }
    W.PtoX[p] = 700;
    MaximosyMinimos(0);
    EXPECT_EQ(v.XMax, 700);
}

TEST(Extremos, ElAjusteLeeSinSepararLasCopias) {
    // Working the extents out reads the work without parting its arrays from the copies that share
    // them (the undo ring, the pickers' grids); only a repair writes.
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 1);
    prueba::Punto_Vista(100, 50, 2);
    prueba::Polilinea_Vista(1, 2, 0);
    Crea_Texto(QStringLiteral("A"), 5, 80, 0, 2.5, QString(), 0, 0);
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    const Trabajo copia = W;
    MaximosyMinimos(0);
    EXPECT_EQ(W.Vista_Estado.YMax, 82.5);
    EXPECT_TRUE(W.PtoX.Comparte_Con(copia.PtoX));
    EXPECT_TRUE(W.PtoCapa.Comparte_Con(copia.PtoCapa));
    EXPECT_TRUE(W.Poli_Datos.Comparte_Con(copia.Poli_Datos));
    EXPECT_TRUE(W.Texto_Datos.Comparte_Con(copia.Texto_Datos));
    EXPECT_TRUE(W.Capa_Datos.Comparte_Con(copia.Capa_Datos));

    // A text on a layer beyond the last is moved to the last layer, in the work only.
    W.Texto_Datos[1].Capa = 9;
    const Trabajo antes = W;
    MaximosyMinimos(0);
    EXPECT_EQ(W.Texto_Datos[1].Capa, W.NCapas);
    EXPECT_EQ(antes.Texto_Datos[1].Capa, 9);
}

namespace {

// The raw extents of a fit, as bits (a zero's sign shows).
std::array<uint64_t, 6> extremos_bits() {
    const auto& v = W.Vista_Estado;
    std::array<uint64_t, 6> r{};
    const double d[6] = {v.XMin, v.XMax, v.YMin, v.YMax, v.ZMin, v.ZMax};
    std::memcpy(r.data(), d, sizeof d);
    return r;
}

} // namespace

TEST(Extremos, LasPasadasEnHilosDanLoQueUnRecorrido) {
    // Points and triangles of a few values met in any order: zeros of either sign, equal extremes,
    // coordinates and heights that are not finite, the first points on a layer that is off,
    // triangles whose corners are not points. Split over threads, the passes give bit for bit what
    // one walk gives.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nombre;
        std::vector<double> x, y, z;
    };
    const Caso casos[] = {
        {"ceros", {0.0, -0.0}, {-0.0, 0.0, nan}, {nan, 0.0, -0.0, inf}},
        {"extremos repetidos", {1, -1, 2.5, -0.0, nan}, {inf, 1, -1}, {1, 2.5, nan, -inf}},
        {"alturas no finitas", {3, 4}, {5, -0.0}, {nan, inf}},
        {"ceros tras otro valor", {-1, 0.0, -0.0}, {1, -0.0, 0.0}, {2, 0.0, -0.0}},
    };
    for (const Caso& c : casos) {
        for (const uint32_t semilla : {7u, 8u, 9u, 10u}) {
            const bool modelo = semilla % 2 == 0;
            SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(semilla));
            std::mt19937 azar(semilla);
            auto de = [&](const std::vector<double>& v) { return v[azar() % v.size()]; };
            prueba::Dibujo_Nuevo();
            W.NCapas = 2;
            W.Capa_Datos.Redim_Preserve(2);
            W.Capa_Datos[2].Activa = 0;
            const int32_t n = 3000;
            Ptos_Redim(n);
            W.NPuntos = n;
            for (int32_t i = 1; i <= n; ++i) {
                W.PtoX[i] = de(c.x), W.PtoY[i] = de(c.y), W.PtoZ[i] = de(c.z);
                W.PtoCapa[i] = int16_t(i < 1500 || azar() % 3 == 0 ? 2 : 1);
            }
            // The first point counted holds each list's first values.
            W.PtoX[1500] = c.x[0], W.PtoY[1500] = c.y[0], W.PtoZ[1500] = c.z[0], W.PtoCapa[1500] = 1;
            if (modelo) {
                std::vector<std::array<int32_t, 3>> t(2000);
                for (auto& e : t)
                    for (int32_t& k : e) k = int32_t(azar() % (n + 4)) - 2;
                prueba::Triangulos_Pon(t);
                W.Ver_Flags.Terreno.MDT_Ver = 1;
            }
            auto mide = [](size_t desde) {
                Extremos_Hilos_Desde = desde;
                Extremos_Suelta_Copias();
                MaximosyMinimos(-1);
                return extremos_bits();
            };
            const auto uno = mide(std::numeric_limits<size_t>::max());
            EXPECT_EQ(mide(1), uno);
        }
    }
    Extremos_Hilos_Desde = 200000;
}

TEST(Extremos, LasPasadasSeGuardanMientrasCompartenLosArreglos) {
    prueba::Dibujo_Nuevo();
    const int n = 30;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) prueba::Punto_Vista(10 * i, 10 * j, i + j);
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    const auto& v = W.Vista_Estado;
    MaximosyMinimos(-1);
    const int64_t hechas = Extremos_Pasadas();
    const auto primeras = extremos_bits();
    MaximosyMinimos(-1);
    EXPECT_EQ(Extremos_Pasadas(), hechas);
    EXPECT_EQ(extremos_bits(), primeras);

    // Whatever the passes read, changed, is seen at the next fit.
    W.PtoX[5] = 1000;
    MaximosyMinimos(-1);
    EXPECT_EQ(v.XMax, 1000);
    W.Capa_Datos.Redim_Preserve(2);
    W.NCapas = 2;
    W.Capa_Datos[2].Activa = -1;
    W.PtoCapa[6] = 2;
    W.PtoZ[6] = 500;
    MaximosyMinimos(-1);
    EXPECT_EQ(v.ZMax, 500);
    W.Capa_Datos[2].Activa = 0;
    MaximosyMinimos(-1);
    EXPECT_EQ(v.ZMax, 2 * (n - 1));
    W.Tri3[0] = 6;                         // the first triangle's last corner, now on a layer that is off
    W.PtoY[6] = -300;
    MaximosyMinimos(-1);
    EXPECT_EQ(v.YMin, -300);

    // A point repaired by the walk counts at the next fit: what the repairing walk found is not kept.
    W.Ver_Flags.Terreno.MDT_Ver = 0;
    W.Capa_Datos[2].Activa = -1;
    MaximosyMinimos(-1);
    W.PtoCapa[7] = 9;
    W.PtoX[7] = -400;
    MaximosyMinimos(-1);
    EXPECT_EQ(v.XMin, 0);
    EXPECT_EQ(W.PtoCapa[7], 2);
    MaximosyMinimos(-1);
    EXPECT_EQ(v.XMin, -400);

    // An edit kept as an undo step has the passes let go of their copies first: it writes in place.
    MaximosyMinimos(-1);
    const double* x = W.PtoX.Datos().data();
    {
        Deshacer_Si_Cambia();
        Edicion_En_Paso e(false);
        e.Punto(8);
        W.PtoX[8] = 2000;
    }
    EXPECT_EQ(W.PtoX.Datos().data(), x);
    MaximosyMinimos(-1);
    EXPECT_EQ(v.XMax, 2000);
}
