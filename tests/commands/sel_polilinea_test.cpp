// The polyline picker, its candidates under the cursor and the highlight.
#include "commands/busca_polilinea.h"
#include "kernels/sel_impacto.h"
#include "view/sel_estado.h"
#include "platform/picture.h"
#include "sel_fixture.h"
#include "work/ventana.h"

#include <gtest/gtest.h>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {
struct Pick {
    int32_t pol = -7, seg = -7;
};
Pick pick_polilinea(double x, double y) {
    Pick p;
    Polilinea_cercana(x, y, p.pol, p.seg);
    return p;
}

struct Ventana_Prueba : IVentana {
    Picture pic{1000, 1000};
    Picture* Dibujo_Picture() override { return &pic; }
};
} // namespace

TEST(Sel_Polilinea, CirculosYArcosPorSuContorno) {
    Dibujo_Base();
    Polilinea_XY({{500, 500}, {600, 500}}, 2);                 // 1: circle, centre 500,500, R 100
    Polilinea_XY({{100, 200}, {200, 100}, {300, 200}}, 3);     // 2: arc through three points
    EXPECT_EQ(pick_polilinea(500, 602).pol, 1);
    EXPECT_EQ(pick_polilinea(500, 602).seg, 1);
    EXPECT_EQ(pick_polilinea(500, 500).pol, 0) << "the centre is not a hit";
    // The arc's circle: centre (200, 200), R 100. Between vertices 2 and 3 the cursor lies at
    // azimuth 135 degrees from the centre.
    const double s = 100 / std::sqrt(2.0);
    const Pick arco = pick_polilinea(200 + s, 200 - s);
    EXPECT_EQ(arco.pol, 2);
    EXPECT_EQ(arco.seg, 2);
    EXPECT_EQ(Captura.Seg_Punto_1, 4);
    EXPECT_EQ(Captura.Seg_Punto_2, 5);
    EXPECT_EQ(pick_polilinea(200, 300).pol, 0) << "on the circle outside the arc's span";
}

TEST(Sel_Polilinea, CruceConF5YListaCompartida) {
    Dibujo_Base();
    Polilinea_XY({{0, 100}, {200, 100}});   // 1
    Polilinea_XY({{100, 0}, {100, 200}});   // 2
    Polilinea_XY({{400, 400}, {400, 400}, {450, 400}}); // 3: a zero-length segment first
    EXPECT_EQ(pick_polilinea(100, 100).pol, 1);
    EXPECT_EQ(Captura.Pol_Juntas, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Captura.Pol_Juntas_N, 2);
    Pol_Juntas_Permuta();
    EXPECT_EQ(Captura.Pol_Senalada, 2);
    EXPECT_EQ(pick_polilinea(100, 100).pol, 2) << "the polyline listed is the polyline picked";
    EXPECT_EQ(pick_polilinea(425, 401).pol, 3);
    EXPECT_EQ(pick_polilinea(425, 401).seg, 2);
    // a miss removes the highlight and keeps the last polyline found
    EXPECT_EQ(pick_polilinea(900, 900).pol, 0);
    EXPECT_EQ(Captura.Pol_Senalada, 0);
    EXPECT_EQ(Captura.Pol_Ultima_Cercana, 3);
    EXPECT_EQ(Captura.Pol_Juntas_Pos, 1);
}

TEST(Sel_Polilinea, CircunferenciaEnLaListaSoloPorSuContorno) {
    Dibujo_Base();
    Polilinea_XY({{500, 500}, {700, 500}}, 2);
    Polilinea_XY({{400, 500}, {600, 500}});
    EXPECT_EQ(Polilinea_juntas(500, 500), 0) << "inside the circle, far from its outline";
    EXPECT_EQ(Captura.Pol_Juntas, (std::vector<int32_t>{2}));
}

TEST(Sel_Polilinea, OcultasCapaApagadaYDanadas) {
    Dibujo_Base(2);
    Polilinea_XY({{0, 10}, {100, 10}});
    W.Ver_Flags.Polilineas_Ver = 0;
    EXPECT_EQ(pick_polilinea(50, 10).pol, -7) << "hidden: Pol keeps its value";
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Capa_Datos[1].Activa = 0;
    EXPECT_EQ(pick_polilinea(50, 10).pol, 0);
    W.Capa_Datos[1].Activa = -1;
    // A polyline of one vertex before the good one: passed over, marked, nothing renumbered.
    Polilinea_XY({{0, 10}, {100, 10}});
    W.Poli_Datos[1].NVertices = 1;
    EXPECT_EQ(pick_polilinea(50, 10).pol, 2);
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(Sesion.Limpieza_Pendiente[1], QLatin1Char('1'));
}

TEST(Sel_Polilinea, ResaltadoConLadoYCota) {
    Dibujo_Base();
    Ventana_Prueba v;
    Ventana_Pon(&v);
    v.pic.Cls();
    const QImage antes = v.pic.Imagen().copy();
    Polilinea_XY({{0, 0}, {3, 4}});
    Captura.Seg_Punto_1 = 1, Captura.Seg_Punto_2 = 2;
    Polilinea_Senala(1, 0, 0);
    EXPECT_DOUBLE_EQ(Captura.Seg_Longitud, 5);
    EXPECT_DOUBLE_EQ(Captura.Seg_Pendiente, 4.0 / 3.0);
    EXPECT_EQ(Captura.Cota_Texto, "5.000");
    EXPECT_NE(v.pic.Imagen(), antes);
    // mode 4 twice leaves the picture as it was
    const QImage tras0 = v.pic.Imagen().copy();
    Polilinea_Senala(1, 4, 0);
    Polilinea_Senala(1, 4, 0);
    EXPECT_EQ(v.pic.Imagen(), tras0);
    // nothing drawn for an index out of range or a layer beyond the table
    Captura.Seg_Longitud = 9;
    Polilinea_Senala(2, 0, 0);
    W.Poli_Datos[1].Capa = 5;
    Polilinea_Senala(1, 0, 0);
    EXPECT_EQ(Captura.Seg_Longitud, 9);
    Ventana_Pon(nullptr);
}

TEST(Sel_Polilinea, SinRepetir) {
    Dibujo_Base();
    const int32_t a = Punto(0, 0);
    Polilinea({a, a, Punto(1, 0), Punto(2, 0)});
    int32_t i = 1, n = 0;
    std::vector<double> X, Y;
    Pol_XY_sin_Repetir(i, n, X, Y);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(X, (std::vector<double>{0, 0, 1, 2}));
    Polilinea({a, a});
    i = 2;
    Pol_XY_sin_Repetir(i, n, X, Y);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(i, 0);
}

// Through the segment grid (many polylines) the picker takes what the plain scan takes.
TEST(Sel_Polilinea, ElIndiceDaLoMismoQueElRecorrido) {
    Dibujo_Base();
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 1000);
    for (int i = 0; i < 700; ++i) {
        const double x = u(g), y = u(g);
        if (i % 50 == 0) Polilinea_XY({{x, y}, {x + 30, y}}, 2);
        else Polilinea_XY({{x, y}, {x + u(g) / 20, y + u(g) / 20}, {x + u(g) / 10, y}});
    }
    for (int k = 0; k < 300; ++k) {
        const double x = u(g), y = u(g);
        const Pick con = pick_polilinea(x, y);
        // the plain scan: the first polyline in index order that the hit test takes
        int32_t esperado = 0;
        for (int32_t p = 1; p <= W.NPol && !esperado; ++p) {
            const auto r = Impacto_Polilinea(W.Poli_Datos[p], W.PtoX.Datos(), W.PtoY.Datos(), W.NPuntos, x, y, 3, false);
            if (r.estado == Impacto_Pol::Impacto) esperado = p;
        }
        ASSERT_EQ(con.pol, esperado) << x << "," << y;
    }
}
