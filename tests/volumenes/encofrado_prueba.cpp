// Formwork take-off: prop lines across the outline, the piece that covers the rest of each line,
// the battens between neighbouring lines, the listing and the command.
#include "commands/iniciar.h"
#include "polilineas/prueba_poli.h"
#include "terrain/encofrado.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

struct Contorno {
    std::vector<double> X{0}, Y{0};
    Contorno(std::initializer_list<std::pair<double, double>> v) {
        for (auto [x, y] : v) X.push_back(x), Y.push_back(y);
    }
    int32_t n() const { return int32_t(X.size()) - 1; }
};

Encofrado_Resultado calcula(const Contorno& c, Encofrado_Opciones o) { return Encofrado_Calcula(c.X, c.Y, c.n(), o); }

std::vector<const Encofrado_Paso*> puntos(const Encofrado_Resultado& r, double x) {
    std::vector<const Encofrado_Paso*> v;
    for (const auto& p : r.pasos)
        if (!p.linea && p.x == x) v.push_back(&p);
    return v;
}

} // namespace

TEST(Encofrado, CuadradoDeDiezMetros) {
    const Contorno c{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // The sweep starts 11 m left of the square with a main line: x = 0 is intermediate, x = 1 main.
    const Encofrado_Resultado r = calcula(c, {});
    EXPECT_EQ(r.I[4], 12);
    EXPECT_EQ(r.I[2], 6);
    EXPECT_EQ(r.S[4], 10);
    EXPECT_EQ(r.S[2], 5);
    EXPECT_EQ(r.S[1] + r.S[3] + r.I[1] + r.I[3], 0);
    EXPECT_EQ(r.regletas, 70);
    EXPECT_DOUBLE_EQ(r.longitud, 110);
    const auto x0 = puntos(r, 0);
    ASSERT_EQ(x0.size(), 4u + 7u); // the line's four points, then the west ends of the battens to x = 1
    EXPECT_EQ(x0[0]->nombre, "");
    EXPECT_EQ(x0[0]->capa, encofrado_capa::Inter_4);
    EXPECT_EQ(x0[1]->nombre, "I41");
    EXPECT_EQ(x0[2]->nombre, "I42");
    EXPECT_EQ(x0[3]->nombre, "I21");
    EXPECT_EQ(x0[3]->y, 10);
    EXPECT_EQ(x0[3]->capa, 7);
    // Without 2 m pieces the rest of 2 m takes a 3 m piece, without 2 and 3 m pieces a 4 m one.
    const Encofrado_Resultado t = calcula(c, {true, false, true, 0});
    EXPECT_EQ(t.S[3] + t.I[3], 11);
    const Encofrado_Resultado u = calcula(c, {true, false, false, 0});
    EXPECT_EQ(u.S[4] + u.I[4], 33);
    EXPECT_DOUBLE_EQ(u.longitud, 11 * 12);
    // A start far to the left gives the same lines of the same kinds at once; one metre more
    // swaps the kinds.
    const Encofrado_Resultado lejos = calcula(c, {true, true, true, -1e12});
    EXPECT_EQ(lejos.pasos, r.pasos);
    const Encofrado_Resultado otra = calcula(c, {true, true, true, -1e12 + 1});
    EXPECT_EQ(otra.S[4], r.I[4]);
}

TEST(Encofrado, PiezaDelResto) {
    struct Caso {
        double largo;
        Encofrado_Opciones o;
        int32_t s4, s1, s2, s3;
        double cubierto;
    };
    // One main line at x = 0 along a strip 0.5 m wide.
    for (const Caso& k : {Caso{8.2, {}, 2, 0, 0, 0, 8.2}, Caso{8.5, {}, 2, 1, 0, 0, 9}, Caso{8.5, {false, true, true, 0}, 2, 0, 1, 0, 10},
                          Caso{11, {true, true, false, 0}, 3, 0, 0, 0, 12}, Caso{2.9, {}, 0, 0, 0, 1, 3}}) {
        const Contorno c{{0, 0}, {0.5, 0}, {0.5, k.largo}, {0, k.largo}, {0, 0}};
        const Encofrado_Resultado r = calcula(c, k.o);
        EXPECT_EQ(r.S[4], k.s4) << k.largo;
        EXPECT_EQ(r.S[1], k.s1) << k.largo;
        EXPECT_EQ(r.S[2], k.s2) << k.largo;
        EXPECT_EQ(r.S[3], k.s3) << k.largo;
        EXPECT_NEAR(r.longitud, k.cubierto, 1e-12) << k.largo;
        EXPECT_EQ(r.regletas, 0);
    }
}

TEST(Encofrado, ReglasYContornoConcavo) {
    // Lines spanning Y 0..10 and 2..12: battens from the lower start to the lower end.
    const Encofrado_Resultado r = calcula(Contorno{{0, 0}, {1, 2}, {1, 12}, {0, 10}, {0, 0}}, {});
    ASSERT_EQ(r.regletas, 7);
    std::vector<double> ys;
    for (const auto* p : puntos(r, 1))
        if (p->nombre.startsWith(u'R')) ys.push_back(p->y);
    EXPECT_EQ(ys, (std::vector<double>{0, 1.5, 3, 4.5, 6, 7.5, 9}));
    EXPECT_EQ(puntos(r, 1).back()->nombre, "R7");
    // A U open to the north: the line at x = 1 crosses four times and runs across the gap.
    const Contorno u{{0, 0}, {3, 0}, {3, 10}, {2, 10}, {2, 5}, {1, 5}, {1, 10}, {0, 10}, {0, 0}};
    const Encofrado_Resultado v = calcula(u, {});
    const auto x1 = puntos(v, 1);
    ASSERT_FALSE(x1.empty());
    EXPECT_EQ(x1.front()->y, 0);
    double alto = 0;
    for (const auto* p : x1)
        if (!p->nombre.startsWith(u'R')) alto = std::max(alto, p->y);
    EXPECT_EQ(alto, 10);
}

TEST(Encofrado, Listado) {
    Encofrado_Resultado r;
    r.S[4] = 10, r.S[2] = 5, r.I[4] = 12, r.I[2] = 6, r.regletas = 70, r.longitud = 110;
    EXPECT_EQ(Encofrado_Listado(3, 100, 40, r),
              " Polilinea nº=3\r\n"
              "   Superficie:100.000m2\r\n"
              "   Perimetro :40.00m\r\n"
              "\r\n"
              "   Sopandas de 4 =   10     40 m\r\n"
              "               3 =    0      0 m\r\n"
              "               2 =    5     10 m\r\n"
              "               1 =    0      0 m\r\n"
              "           Total =   50 m\r\n"
              "   Intermedias 4 =   12     48 m\r\n"
              "               3 =    0      0 m\r\n"
              "               2 =    6     12 m\r\n"
              "               1 =    0      0 m\r\n"
              "           Total =   60 m\r\n"
              "        Regletas =   70 m\r\n"
              "   Total :180.0 m\n");
}

TEST(Encofrado, OrdenCreaCapasPuntosYListado) {
    Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    W.Ver_Flags.Polilineas_Ver = 1;
    Poli({1, 2, 3, 4, 1});
    const int32_t capas = W.NCapas, puntos0 = W.NPuntos, polis = W.NPol;
    // Cancelled: nothing is created and the click ends the command.
    Ejecuta_Orden(QStringLiteral("5412"));
    EXPECT_EQ(Inter.Orden_Actual, "Encofrado");
    Guion().propiedades.push_back({true, {}});
    Clic(5, 0);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(W.NCapas, capas);
    EXPECT_EQ(W.NPuntos, puntos0);
    // Without 2 m pieces.
    Ejecuta_Orden(QStringLiteral("5412"));
    Guion().propiedades.push_back({false, {{6, QStringLiteral("0")}}});
    Clic(5, 0);
    ASSERT_EQ(W.NCapas, capas + 10);
    const char* nombres[] = {"Sopa_4", "Sopa_3", "Sopa_2", "Sopa_1", "Inter_4", "Inter_3", "Inter_2", "Inter_1", "Regleta", "Madera"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(W.Capa_Datos[capas + 1 + i].Nombre, nombres[i]);
    EXPECT_EQ(W.Capa_Datos[capas + 3].Color, 255);
    // 11 lines of a start point and 3 pieces, 70 battens of two points; a line per piece.
    EXPECT_EQ(W.NPuntos - puntos0, 11 * 4 + 70 * 2);
    EXPECT_EQ(W.NPol - polis, 11 * 3 + 70);
    int32_t en_madera = 0, en_sopa3 = 0;
    for (int32_t i = puntos0 + 1; i <= W.NPuntos; ++i) {
        en_madera += W.PtoCapa[i] == capas + 10;
        en_sopa3 += W.PtoCapa[i] == capas + 2;
    }
    EXPECT_EQ(en_madera, 0);
    EXPECT_EQ(en_sopa3, 5);
    const auto& m = Guion().mostrados.back();
    EXPECT_EQ(m.titulo, "Despiece Encofrado:");
    EXPECT_TRUE(m.texto.contains("               3 =    5     15 m\r\n")) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.endsWith("   Total :191.0 m\n")) << m.texto.toStdString();
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}
