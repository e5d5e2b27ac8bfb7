// The terrain model command and its two drivers, the point preparation and the abort prompt.
#include "terrain/calcula_mdt.h"

#include "commands/despachador.h"
#include "commands/teclado.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "oraculo_cgal.h"
#include "prueba_util.h"
#include "terrain/casco_prueba.h"
#include "work/mdt_estado.h"
#include "work/mdt_opciones.h"
#include "core/numeros_texto.h"
#include "view/extremos.h"
#include "view/mdt_tocado.h"
#include "terrain/puntos_preparacion.h"
#include "terrain/sanea_rotura.h"
#include "kernels/sobre_lado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace qlm;

namespace {

int32_t capa(const char* nombre, int16_t activa = -1) {
    Capa_Anade(QString::fromUtf8(nombre), activa, 0, 0);
    return W.NCapas;
}

// A lattice of n x n points, 10 m apart, sheared by whole metres so that no four lie on one
// circle and the points of a row stay exactly on one line.
void malla(int n, int32_t c) {
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) Punto_crea(QString(), i * 10 + j * 3, j * 10 + i, 100 + i + 2 * j, QString(), c);
}

int32_t punto_de_malla(int n, int i, int j) { return j * n + i + 1; }

void polilinea(std::initializer_list<int32_t> v, int32_t tipo, int32_t c) {
    Arreglo<int32_t> a;
    a.Redim(int32_t(v.size()));
    a[0] = tipo;
    int k = 1;
    for (int32_t p : v) a[k++] = p;
    Pol_crea_de_Ptos(int32_t(v.size()), a, c);
}

bool hay_lado(int32_t p, int32_t q) {
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const int32_t t[3] = {W.Tri1[i], W.Tri2[i], W.Tri3[i]};
        if (std::count(t, t + 3, p) && std::count(t, t + 3, q)) return true;
    }
    return false;
}

bool compacto() {
    for (int32_t i = 0; i <= W.NTri; ++i)
        if (W.Tri1[i] < 1 || W.Tri2[i] < 1 || W.Tri3[i] < 1) return false;
    return W.Tri1.Limite_Superior() == W.NTri;
}

// n distinct points drawn at random on a 5 mm lattice over a rectangle (metres), on layer c; the
// lattice positions, by point number from 1, come back for exact tests.
std::vector<std::pair<int64_t, int64_t>> al_azar(int32_t n, double ancho, double alto, int32_t c) {
    std::mt19937_64 rng{uint64_t(n)};
    std::set<std::pair<int64_t, int64_t>> vistos;
    std::vector<std::pair<int64_t, int64_t>> p{{0, 0}};
    const int64_t ni = int64_t(ancho / 0.005), nj = int64_t(alto / 0.005);
    Ptos_Redim(n);
    for (int32_t i = 1; i <= n;) {
        const std::pair<int64_t, int64_t> q{int64_t(rng() % uint64_t(ni)), int64_t(rng() % uint64_t(nj))};
        if (!vistos.insert(q).second) continue;
        p.push_back(q);
        W.PtoX[i] = 500000 + double(q.first) * 0.005, W.PtoY[i] = 4000000 + double(q.second) * 0.005;
        W.PtoZ[i] = 100 + double(q.first % 97) * 0.01, W.PtoCapa[i] = c;
        ++i;
    }
    return p;
}

// The model covers the points' whole convex hull with clockwise triangles: 2n - h - 2 of them.
void modelo_entero(const std::vector<std::pair<int64_t, int64_t>>& p) {
    const int32_t n = int32_t(p.size()) - 1;
    EXPECT_EQ(W.NTri + 1, 2 * n - prueba::En_El_Casco({p.begin() + 1, p.end()}) - 2);
    int32_t antihorarios = 0;
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const auto &a = p[size_t(W.Tri1[i])], &b = p[size_t(W.Tri2[i])], &c = p[size_t(W.Tri3[i])];
        antihorarios += (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first) >= 0;
    }
    EXPECT_EQ(antihorarios, 0);
}

// "Calcular MDT" as the user runs it, options as shown and a longest side of 100 km; the title of
// its report.
QString calcular_mdt() {
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 100000);
    prueba::Guion().propiedades.push_back({});
    MDT_Calcular(-1, 0);
    return prueba::Guion().mostrados.empty() ? QString() : prueba::Guion().mostrados.back().titulo;
}

} // namespace

// Above 100,000 points the fast method runs, and its model reaches the hull like the classic one.
TEST(MDT_Calcular, RapidoCubreElCascoConvexo) {
    const auto p = al_azar(150000, 2000, 2000, capa("Terreno"));
    EXPECT_EQ(calcular_mdt(), "MDT - Método Rápido");
    modelo_entero(p);
}

// A road corridor 100 km long and 200 m wide is beyond what the fast method's integers held once
// (about 61 km): it is triangulated whole, and a drawing wider than the fast method's range goes
// to the classic method, whole too.
TEST(MDT_Calcular, CorredoresLargosDanModeloEntero) {
    const int32_t c = capa("Terreno");
    auto p = al_azar(120000, 100000, 200, c);
    EXPECT_EQ(calcular_mdt(), "MDT - Método Rápido");
    modelo_entero(p);
    EXPECT_TRUE(prueba::Guion().Textos().filter(QStringLiteral("Error")).isEmpty());

    Estado_Reiniciar();
    p = al_azar(100001, 150000, 200, capa("Terreno"));
    EXPECT_EQ(calcular_mdt(), "MDT - Método Clasico: ");
    modelo_entero(p);
}

TEST(MDT_Calcular, SinPuntosAvisa) {
    MDT_Calcular(-1, -1);
    ASSERT_FALSE(prueba::Guion().mostrados.empty());
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "No hay puntos para triangular");
}

TEST(MDT_Calcular, ClasicoTriangulaLaMallaYDejaLaListaCompacta) {
    const int32_t c = capa("Terreno");
    const int32_t apagada = capa("Apagada", 0);
    malla(5, c);
    Punto_crea(QString(), 500, 500, 1, QString(), apagada); // a point on a switched-off layer stays out
    MDT_Calcular(0, 0);
    EXPECT_EQ(W.NTri, 31); // 2 x 4 x 4 triangles
    EXPECT_TRUE(compacto());
    for (int32_t i = 0; i <= W.NTri; ++i) EXPECT_NE(W.Tri1[i], W.NPuntos);
    EXPECT_EQ(MDT_Estado.Proceso_Calculo, 0);
}

// Three points make a model of one triangle: the report gives no hint to widen the triangulation.
TEST(MDT_Calcular, ClasicoDeUnTrianguloSinNota) {
    const int32_t c = capa("Terreno");
    Punto_crea(QString(), 0, 0, 100, QString(), c);
    Punto_crea(QString(), 30, 2, 101, QString(), c);
    Punto_crea(QString(), 8, 25, 102, QString(), c);
    EXPECT_EQ(calcular_mdt(), "MDT - Método Clasico: ");
    EXPECT_TRUE(Hay_Triangulos(W));
    EXPECT_EQ(W.NTri, 0);
    const QString texto = prueba::Guion().mostrados.back().texto;
    EXPECT_TRUE(texto.contains(QStringLiteral(" 3 puntos a "))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Nota:"))) << texto.toStdString();
}

TEST(MDT_Calcular, ClasicoFuerzaLasRoturasYAplicaIslasYPerimetro) {
    const int32_t c = capa("Terreno");
    malla(6, c);
    W.Ver_Flags.Polilineas_Ver = 1;
    const int32_t a = punto_de_malla(6, 0, 1), b = punto_de_malla(6, 5, 3);
    polilinea({a, b}, 0, c);
    MDT_Calcular(0, 0);
    EXPECT_TRUE(hay_lado(a, b));
    const int32_t todos = W.NTri;

    // An island around the middle square takes its triangles away.
    polilinea({punto_de_malla(6, 2, 2), punto_de_malla(6, 3, 2), punto_de_malla(6, 3, 3), punto_de_malla(6, 2, 3),
               punto_de_malla(6, 2, 2)},
              -100, c);
    MDT_Calcular(0, 0);
    EXPECT_LT(W.NTri, todos);
    int16_t fuera = 0;
    const double cx = (W.PtoX[punto_de_malla(6, 2, 2)] + W.PtoX[punto_de_malla(6, 3, 3)]) / 2;
    const double cy = (W.PtoY[punto_de_malla(6, 2, 2)] + W.PtoY[punto_de_malla(6, 3, 3)]) / 2;
    MDT_Cota_Punto(cx, cy, fuera);
    EXPECT_EQ(fuera, -1);
}

// Crossing breaklines leave no hole where they cross: the shorter is forced and the longer left
// out; two that meet at a point of the model are both forced.
TEST(MDT_Calcular, ClasicoRoturasQueSeCruzanNoDejanHueco) {
    const int32_t c = capa("Terreno");
    malla(6, c);
    W.Ver_Flags.Polilineas_Ver = 1;
    MDT_Calcular(0, 0);
    const int32_t todos = W.NTri;

    const int32_t a = punto_de_malla(6, 0, 1), b = punto_de_malla(6, 5, 3); // the longer
    const int32_t p = punto_de_malla(6, 2, 0), q = punto_de_malla(6, 3, 5);
    polilinea({a, b}, 0, c);
    polilinea({p, q}, 0, c);
    MDT_Calcular(0, 0);
    EXPECT_EQ(W.NTri, todos);
    EXPECT_TRUE(compacto());
    EXPECT_TRUE(hay_lado(p, q));
    EXPECT_FALSE(hay_lado(a, b));

    // A row and a column of the lattice meet at one of its points.
    W.NPol = 0;
    polilinea({punto_de_malla(6, 0, 2), punto_de_malla(6, 5, 2)}, 0, c);
    polilinea({punto_de_malla(6, 2, 0), punto_de_malla(6, 2, 5)}, 0, c);
    MDT_Calcular(0, 0);
    EXPECT_EQ(W.NTri, todos);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(hay_lado(punto_de_malla(6, k, 2), punto_de_malla(6, k + 1, 2)));
        EXPECT_TRUE(hay_lado(punto_de_malla(6, 2, k), punto_de_malla(6, 2, k + 1)));
    }
}

TEST(Calcula_MDT, MetodoRapidoConRoturaEInforme) {
    const int32_t c = capa("Terreno");
    malla(6, c);
    W.Ver_Flags.Polilineas_Ver = 1;
    const int32_t a = punto_de_malla(6, 0, 1), b = punto_de_malla(6, 5, 3);
    polilinea({a, b}, 0, c);
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    prueba::Guion().propiedades.push_back({}); // the options as shown
    Calcula_MDT(-1, 0);
    EXPECT_GT(W.NTri, 40);
    EXPECT_TRUE(compacto());
    EXPECT_TRUE(hay_lado(a, b));
    const auto& m = prueba::Guion().mostrados.back();
    EXPECT_EQ(m.titulo, "MDT - Método Rápido");
    EXPECT_TRUE(m.texto.startsWith("Tiempo = ")) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains(" puntos a 1000.00 metros ")) << m.texto.toStdString();
    // The height of a model vertex is its own Z.
    int16_t fuera = 0;
    const int32_t p = punto_de_malla(6, 2, 2);
    EXPECT_DOUBLE_EQ(MDT_Cota_Punto(W.PtoX[p], W.PtoY[p], fuera), W.PtoZ[p]);
    EXPECT_EQ(fuera, 0);
}

// Breaklines left out for crossing a shorter one are told in the report, with their polylines.
TEST(MDT_Calcular, RoturasCruzadasSeAvisan) {
    const int32_t c = capa("Terreno");
    malla(6, c);
    W.Ver_Flags.Polilineas_Ver = 1;
    const int32_t a = punto_de_malla(6, 0, 1), b = punto_de_malla(6, 5, 3); // the longer
    polilinea({punto_de_malla(6, 2, 0), punto_de_malla(6, 3, 5)}, 0, c);
    polilinea({a, b}, 0, c);
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    prueba::Guion().propiedades.push_back({});
    Ejecuta_Orden(QStringLiteral("2611"));
    EXPECT_EQ(MDT_Estado.Roturas_Cruzadas, (std::vector<std::pair<int32_t, int32_t>>{{a, b}}));
    const auto& m = prueba::Guion().mostrados.back();
    EXPECT_EQ(m.titulo, QStringLiteral("MDT - Método Clasico: "));
    EXPECT_TRUE(m.texto.endsWith(QStringLiteral("\r\n\r\nUna línea de rotura se cruza con otra más corta y no se ha "
                                                "insertado: polilínea nº 2.")))
        << m.texto.toStdString();
    // Two of them, and none once the crossing is gone.
    polilinea({punto_de_malla(6, 0, 4), punto_de_malla(6, 5, 2)}, 0, c);
    EXPECT_EQ(Nota_Roturas_Cruzadas({{a, b}, {punto_de_malla(6, 0, 4), punto_de_malla(6, 5, 2)}}),
              QStringLiteral("2 líneas de rotura se cruzan con otras más cortas y no se han insertado: polilíneas nº 2, 3."));
    W.NPol = 1;
    MDT_Calcular(0, 0);
    EXPECT_TRUE(MDT_Estado.Roturas_Cruzadas.empty());
}

// In the fast method a side split at a point lying on it drops only the piece that crosses; the
// piece still names its polyline.
TEST(Calcula_MDT, PiezaCruzadaNombraSuPolilinea) {
    const int32_t c = capa("Terreno");
    malla(6, c);
    W.Ver_Flags.Polilineas_Ver = 1;
    // (0, 0) - (2, 2) passes through (1, 1); its second half crosses (1, 2) - (2, 1), shorter.
    polilinea({punto_de_malla(6, 0, 0), punto_de_malla(6, 2, 2)}, 0, c);
    polilinea({punto_de_malla(6, 1, 2), punto_de_malla(6, 2, 1)}, 0, c);
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    Calcula_MDT(0, 0);
    EXPECT_EQ(MDT_Estado.Roturas_Cruzadas,
              (std::vector<std::pair<int32_t, int32_t>>{{punto_de_malla(6, 1, 1), punto_de_malla(6, 2, 2)}}));
    EXPECT_EQ(Polilineas_Con_Tramos(MDT_Estado.Roturas_Cruzadas), std::vector<int32_t>{1});
    EXPECT_TRUE(hay_lado(punto_de_malla(6, 0, 0), punto_de_malla(6, 1, 1)));
}

// The fast method's breakline insertion leaves every triangle clockwise and the hull covered.
TEST(Calcula_MDT, RoturasDejanLosTriangulosHorarios) {
    const int32_t c = capa("Terreno");
    const auto p = al_azar(1000, 100, 100, c);
    W.Ver_Flags.Polilineas_Ver = 1;
    std::mt19937 rng(11);
    for (int k = 0; k < 10; ++k) {
        Arreglo<int32_t> v;
        v.Redim(6);
        for (int j = 1; j <= 6; ++j) v[j] = 1 + int32_t(rng() % 1000);
        Pol_crea_de_Ptos(6, v, c);
    }
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    Calcula_MDT(0, 0);
    ASSERT_GT(W.NTri, 1000);
    int32_t antihorarios = 0;
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const auto &a = p[size_t(W.Tri1[i])], &b = p[size_t(W.Tri2[i])], &d = p[size_t(W.Tri3[i])];
        antihorarios += (b.first - a.first) * (d.second - a.second) - (b.second - a.second) * (d.first - a.first) >= 0;
    }
    EXPECT_EQ(antihorarios, 0);
}

// The classic method decides on the millimetres: points of a hull side that lie on one line to the
// millimetre make no zero-area triangle, whichever way their binary values lean.
TEST(MDT_Calcular, ClasicoSinTriangulosPlanosAlMilimetro) {
    const int32_t c = capa("Terreno");
    for (int k = 0; k <= 60; ++k) {
        Punto_crea(QString(), 1000.123 + 0.3 * k, 2000.456 + 0.7 * k, 100, QString(), c); // the side
        for (int j = 1; j <= 3; ++j) Punto_crea(QString(), 1000.123 + 0.3 * k - 0.9 * j, 2000.456 + 0.7 * k + 0.4 * j, 101, QString(), c);
    }
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    MDT_Calcular(0, 0);
    ASSERT_GT(W.NTri, 300);
    int32_t planos = 0;
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const auto mm = [](double v) { return std::llround(v * 1000); };
        const int32_t a = W.Tri1[i], b = W.Tri2[i], d = W.Tri3[i];
        planos += (mm(W.PtoX[b]) - mm(W.PtoX[a])) * (mm(W.PtoY[d]) - mm(W.PtoY[a])) -
                      (mm(W.PtoY[b]) - mm(W.PtoY[a])) * (mm(W.PtoX[d]) - mm(W.PtoX[a])) ==
                  0;
    }
    EXPECT_EQ(planos, 0);
}

// The triangles of the model with no area at the millimetre.
int32_t planos_al_milimetro() {
    int32_t planos = 0;
    const auto mm = [](double v) { return std::llround(v * 1000); };
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const int32_t a = W.Tri1[i], b = W.Tri2[i], d = W.Tri3[i];
        planos += (mm(W.PtoX[b]) - mm(W.PtoX[a])) * (mm(W.PtoY[d]) - mm(W.PtoY[a])) -
                      (mm(W.PtoY[b]) - mm(W.PtoY[a])) * (mm(W.PtoX[d]) - mm(W.PtoX[a])) ==
                  0;
    }
    return planos;
}

// Breaklines through survey points that are not their vertices: a side passing exactly through a
// point at the millimetre is split there by both methods, so no triangle is left flat along it
// (the binary values put the point a fraction of a nanometre off the line).
TEST(MDT_Calcular, RoturasPorPuntosSinTriangulosPlanos) {
    for (int metodo = 0; metodo < 2; ++metodo) {
        for (uint64_t semilla : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << (metodo ? "clasico " : "rapido ") << semilla);
            Estado_Reiniciar();
            const int32_t c = capa("Terreno");
            std::mt19937_64 rng{semilla};
            const auto al = [&](int64_t n) { return int64_t(rng() % uint64_t(n)); };
            const auto punto = [&](int64_t x, int64_t y) {
                Punto_crea(QString(), 500000 + double(x) / 1000, 4000000 + double(y) / 1000, 100 + double(al(5000)) / 1000,
                           QString(), c);
                return W.NPuntos;
            };
            for (int i = 0; i < 2000; ++i) punto(al(300000), al(300000));
            W.Ver_Flags.Polilineas_Ver = 1;
            int32_t en_lados = 0;
            for (int p = 0; p < 40; ++p) {
                int64_t x = 20000 + al(260000), y = 20000 + al(260000);
                Arreglo<int32_t> v;
                v.Redim(3);
                v[1] = punto(x, y);
                for (int j = 2; j <= 3; ++j) {
                    // A side of m steps of (ux, uy) millimetres, with points at some of the steps.
                    const int64_t ux = al(6001) - 3000, uy = al(6001) - 3000, m = 2 + al(5);
                    for (int64_t k = 1; k < m; ++k)
                        if (al(2) == 0) punto(x + k * ux, y + k * uy), ++en_lados;
                    x += m * ux, y += m * uy;
                    v[j] = punto(x, y);
                }
                Pol_crea_de_Ptos(3, v, c);
            }
            ASSERT_GT(en_lados, 40);
            Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
            if (metodo == 0) Calcula_MDT(0, 0);
            else MDT_Calcular(0, 0);
            ASSERT_GT(W.NTri, 3000);
            EXPECT_EQ(planos_al_milimetro(), 0);
        }
    }
}

// A survey about a breakline with a point on it, for the tests below: the breakline points (A, B,
// the point and any others) at given places, and random points at whole millimetres around them,
// none within half a metre of A-B, of a breakline or of those points. Positions in `puntos` are
// point numbers from 1.
namespace {

struct Rotura_Con_Punto {
    const char* nombre;
    std::vector<std::pair<double, double>> puntos;
    std::vector<std::vector<int32_t>> roturas;   // the polylines
    std::vector<std::vector<int32_t>> partidas;  // the same, already split where they should be
    std::vector<std::pair<int32_t, int32_t>> lados, no_lados;
    bool borde = false;  // the random points left of A-B only: A-B on the survey's border
    bool cgal = true;    // compared with CGAL's (not where the model takes off a sliver CGAL keeps)
};

using Triadas = std::set<std::array<int32_t, 3>>;

Triadas triadas_del_modelo() {
    Triadas r;
    for (int32_t i = 0; i <= W.NTri; ++i) {
        std::array<int32_t, 3> t{W.Tri1[i], W.Tri2[i], W.Tri3[i]};
        std::sort(t.begin(), t.end());
        r.insert(t);
    }
    return r;
}

// Twice the signed area of triangle i of the model (negative: clockwise, as the model lists them).
double doble_area(int32_t i) {
    const int32_t a = W.Tri1[i], b = W.Tri2[i], c = W.Tri3[i];
    return (W.PtoX[b] - W.PtoX[a]) * (W.PtoY[c] - W.PtoY[a]) - (W.PtoY[b] - W.PtoY[a]) * (W.PtoX[c] - W.PtoX[a]);
}

// The model of the case by one method (0 fast, 1 classic), with its breaklines whole or already
// split.
void modelo_con_punto(const Rotura_Con_Punto& caso, int metodo, bool partidas) {
    Estado_Reiniciar();
    const int32_t c = capa("Terreno");
    W.Ver_Flags.Polilineas_Ver = 1;
    for (const auto& [x, y] : caso.puntos) Punto_crea(QString(), x, y, 100 + 0.37 * W.NPuntos, QString(), c);
    const auto lejos = [&](double x, double y) {
        for (const auto& [px, py] : caso.puntos)
            if (std::hypot(x - px, y - py) < 0.5) return false;
        std::vector<std::vector<int32_t>> lineas = caso.roturas;
        lineas.push_back({1, 2});
        for (const auto& r : lineas)
            for (size_t k = 1; k < r.size(); ++k) {
                const auto [ax, ay] = caso.puntos[size_t(r[k - 1] - 1)];
                const auto [bx, by] = caso.puntos[size_t(r[k] - 1)];
                const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
                const double t = std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / l2, 0.0, 1.0);
                if (std::hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)) < 0.5) return false;
            }
        return true;
    };
    std::mt19937_64 rng{5};
    for (int k = 0; k < 80;) {
        const double x = 500000 + double(rng() % 80000) / 1000 - 20, y = 4000000 + double(rng() % 80000) / 1000 - 20;
        const auto [ax, ay] = caso.puntos[0];
        const auto [bx, by] = caso.puntos[1];
        if (!lejos(x, y) || (caso.borde && (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0)) continue;
        Punto_crea(QString(), x, y, 98 + double(rng() % 5000) / 1000, QString(), c);
        ++k;
    }
    for (const auto& r : partidas ? caso.partidas : caso.roturas) {
        Arreglo<int32_t> v;
        v.Redim(int32_t(r.size()));
        for (size_t k = 0; k < r.size(); ++k) v[int32_t(k + 1)] = r[k];
        Pol_crea_de_Ptos(int32_t(r.size()), v, c);
    }
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    if (metodo == 0) Calcula_MDT(0, 0);
    else Calcula_MDT2(0, 0, 0, 0);
}

} // namespace

// A survey point on a breakline between its ends, exactly at its middle or rounded at a third of
// it, or where two breaklines cross: the breakline passes through it, as if it had been drawn
// through it. No triangle has the breakline's ends and the point as corners (a triangle of no
// area, which turned the model's contours and volumes along the breakline), every triangle turns
// the model's way, and the model is CGAL's constrained triangulation of the split breaklines. A
// point within half a millimetre of the line lies on it, one farther does not; a point on the
// line beyond an end leaves the breakline as it is. On the survey's border, with or without a
// breakline, the border runs through such a point: no triangle of no area closes it.
TEST(MDT_Calcular, PuntoSobreUnaRoturaLaParte) {
    const double x0 = 500000.123, y0 = 4000000.456;
    const std::pair<double, double> A{x0, y0}, B{x0 + 26.401, y0 + 35.203};  // 44.003 m
    const auto en = [&](double f) { return std::pair{A.first + (B.first - A.first) * f, A.second + (B.second - A.second) * f}; };
    const std::pair<double, double> medio{(A.first + B.first) / 2, (A.second + B.second) / 2};
    // Across A-B at its middle: C-D with the middle as its own middle.
    const std::pair<double, double> C{medio.first - 15.2, medio.second + 11.4}, D{medio.first + 15.2, medio.second - 11.4};
    // A level line whose millimetres round down, and points off its middle whose round up.
    const double y1 = 4000000.0004;
    const auto nivel = [&](double mm) {
        return std::vector<std::pair<double, double>>{{500000, y1}, {500044, y1}, {500022, y1 + mm / 1000}};
    };
    // A level line on the border whose millimetres round up, the survey below it, and points
    // below its middle whose round down.
    const double y2 = 4000000.0006;
    const auto borde = [&](double mm) {
        return std::vector<std::pair<double, double>>{{500044, y2}, {500000, y2}, {500022, y2 - mm / 1000}};
    };
    const std::vector<Rotura_Con_Punto> casos{
        {"middle", {A, B, medio}, {{1, 2}}, {{1, 3, 2}}, {{1, 3}, {3, 2}}, {{1, 2}}},
        {"third", {A, B, en(1.0 / 3)}, {{1, 2}}, {{1, 3, 2}}, {{1, 3}, {3, 2}}, {{1, 2}}},
        {"two thirds, drawn from B", {A, B, en(2.0 / 3)}, {{2, 1}}, {{2, 3, 1}}, {{1, 3}, {3, 2}}, {{1, 2}}},
        {"where two breaklines cross", {A, B, medio, C, D}, {{1, 2}, {4, 5}}, {{1, 3, 2}, {4, 3, 5}},
         {{1, 3}, {3, 2}, {4, 3}, {3, 5}}, {{1, 2}, {4, 5}}},
        {"0.49 mm off the line", nivel(0.49), {{1, 2}}, {{1, 3, 2}}, {{1, 3}, {3, 2}}, {{1, 2}}},
        {"0.51 mm off the line", nivel(0.51), {{1, 2}}, {{1, 2}}, {{1, 2}}, {}},
        {"on the line beyond B", {A, B, en(4.0 / 3)}, {{1, 2}}, {{1, 2}}, {{1, 2}}, {}},
        {"third, on the border", {A, B, en(1.0 / 3)}, {{1, 2}}, {{1, 3, 2}}, {{1, 3}, {3, 2}}, {{1, 2}}, true},
        {"two thirds, on the border", {A, B, en(2.0 / 3)}, {{1, 2}}, {{1, 3, 2}}, {{1, 3}, {3, 2}}, {{1, 2}}, true},
        {"third, on the border, no breakline", {A, B, en(1.0 / 3)}, {}, {}, {{1, 3}, {3, 2}}, {{1, 2}}, true},
        {"0.49 mm inside the border", borde(0.49), {}, {}, {{1, 3}, {3, 2}}, {{1, 2}}, true, false},
        {"0.51 mm inside the border", borde(0.51), {}, {}, {{1, 2}, {1, 3}, {3, 2}}, {}, true, false},
    };
    for (const Rotura_Con_Punto& caso : casos) {
        for (int metodo = 0; metodo < 2; ++metodo) {
            SCOPED_TRACE(testing::Message() << caso.nombre << (metodo ? ", classic" : ", fast"));
            modelo_con_punto(caso, metodo, true);
            const Triadas partida = triadas_del_modelo();
            modelo_con_punto(caso, metodo, false);
            ASSERT_GT(W.NTri, 100);
            for (const auto& [p, q] : caso.lados) EXPECT_TRUE(hay_lado(p, q)) << p << "-" << q;
            for (const auto& [p, q] : caso.no_lados) EXPECT_FALSE(hay_lado(p, q)) << p << "-" << q;
            double menor = 1e30;
            int32_t antihorarios = 0;
            for (int32_t i = 0; i <= W.NTri; ++i) {
                menor = std::min(menor, std::fabs(doble_area(i)) / 2);
                antihorarios += doble_area(i) >= 0;
            }
            EXPECT_GT(menor, 1e-3);
            EXPECT_EQ(antihorarios, 0);
            EXPECT_EQ(triadas_del_modelo(), partida);
            if (!caso.cgal) continue;
            std::vector<double> x, y;
            for (int32_t k = 1; k <= W.NPuntos; ++k) x.push_back(W.PtoX[k]), y.push_back(W.PtoY[k]);
            std::vector<oraculo::Segmento> s;
            for (const auto& r : caso.partidas)
                for (size_t k = 1; k < r.size(); ++k) s.push_back({r[k - 1] - 1, r[k] - 1});
            // Of CGAL's triangles, those of some area: on the border it keeps the one over points
            // on one line, which the model leaves out.
            Triadas cgal;
            for (oraculo::Triada t : oraculo::Delaunay_Restringida_Cgal(x, y, s).Triangulos()) {
                for (int32_t& v : t) ++v;
                const auto [p, q, r] = t;
                if (std::fabs((x[size_t(q - 1)] - x[size_t(p - 1)]) * (y[size_t(r - 1)] - y[size_t(p - 1)]) -
                              (y[size_t(q - 1)] - y[size_t(p - 1)]) * (x[size_t(r - 1)] - x[size_t(p - 1)])) < 1e-6)
                    continue;
                std::sort(t.begin(), t.end());
                cgal.insert(t);
            }
            EXPECT_EQ(triadas_del_modelo(), cgal);
        }
    }
}

// Half a millimetre off a breakline's side, or inside the survey's border, on either side of the
// line and whatever its decimals: a point within it splits the side (the border runs through it),
// one farther off leaves the side whole (the flat triangle stays on the border), in both methods.
// The level line's millimetres round down, so rounding would bring the points below it onto it and
// those above off it; the slanted one has any decimals. The test itself, on random sides at random
// decimals, takes every point within the half millimetre and none beyond.
TEST(MDT_Calcular, MedioMilimetroAAmbosLadosDeUnaRotura) {
    using Punto = std::pair<double, double>;
    const std::pair<Punto, Punto> lineas[] = {{{500000.0002, 4000010.0004}, {500044.0003, 4000010.0004}},
                                              {{500000.1237, 4000000.4561}, {500026.5251, 4000035.6589}}};
    for (const auto& [A, B] : lineas)
        for (const double mm : {0.49, 0.5, 0.51, 0.6, 0.8})
            for (const int lado : {1, -1})
                for (const bool borde : {false, true}) {
                    // The point off the middle of A-B, to its left (1) or its right (-1).
                    const double ex = B.first - A.first, ey = B.second - A.second, l = std::hypot(ex, ey);
                    const Punto P{(A.first + B.first) / 2 - lado * ey / l * mm / 1000, (A.second + B.second) / 2 + lado * ex / l * mm / 1000};
                    // On the border the survey lies on the point's side (left of the first two).
                    const Punto a = lado == 1 || !borde ? A : B, b = lado == 1 || !borde ? B : A;
                    Rotura_Con_Punto caso{"", {a, b, P}, {}, {}, {}, {}, borde, false};
                    if (!borde) caso.roturas = {{1, 2}};
                    const bool dentro = mm <= 0.5;
                    for (int metodo = 0; metodo < 2; ++metodo) {
                        SCOPED_TRACE(testing::Message() << std::setprecision(13) << A.second << ", " << lado * mm << " mm"
                                                        << (borde ? ", border" : ", breakline") << (metodo ? ", classic" : ", fast"));
                        modelo_con_punto(caso, metodo, false);
                        ASSERT_GT(W.NTri, 100);
                        EXPECT_EQ(hay_lado(1, 2), !dentro);
                        if (dentro) EXPECT_TRUE(hay_lado(1, 3) && hay_lado(3, 2));
                    }
                }
    std::mt19937_64 rng{9};
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 20000; ++k) {
        const double ax = 500000 + 1000 * u(rng), ay = 4000000 + 1000 * u(rng), rumbo = 6.2831853 * u(rng), l = 1 + 60 * u(rng);
        const double bx = ax + l * std::cos(rumbo), by = ay + l * std::sin(rumbo), t = 0.05 + 0.9 * u(rng);
        for (const double mm : {0.3, 0.49, 0.5, 0.51, 0.6, 0.74, 0.9})
            for (const int lado : {1, -1}) {
                const double d = lado * mm / 1000;
                const double px = ax + t * (bx - ax) - d * std::sin(rumbo), py = ay + t * (by - ay) + d * std::cos(rumbo);
                ASSERT_EQ(Lugar_Sobre_Lado(px, py, ax, ay, bx, by) >= 0, mm <= 0.5)
                    << std::setprecision(17) << ax << " " << ay << " " << bx << " " << by << " " << lado * mm << " mm";
            }
    }
}

// The two methods decide on the same units from the same point, so on a survey with any decimals
// they give the same triangles (the classic one decided on whole millimetres, which turned some of
// its triangles from the fast one's).
TEST(MDT_Calcular, LosDosMetodosDanElMismoModeloConDecimales) {
    Triadas modelos[2];
    for (int metodo = 0; metodo < 2; ++metodo) {
        Estado_Reiniciar();
        const int32_t c = capa("Terreno");
        std::mt19937_64 rng{21};
        std::uniform_real_distribution<double> u(0, 300);
        Ptos_Redim(20000);
        for (int32_t i = 1; i <= 20000; ++i)
            W.PtoX[i] = 500000 + u(rng), W.PtoY[i] = 4000000 + u(rng), W.PtoZ[i] = 100 + u(rng) / 30, W.PtoCapa[i] = int16_t(c);
        Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
        if (metodo == 0) Calcula_MDT(0, 0);
        else Calcula_MDT2(0, 0, 0, 0);
        ASSERT_GT(W.NTri, 39000);
        modelos[metodo] = triadas_del_modelo();
    }
    EXPECT_TRUE(modelos[0] == modelos[1]);
}

namespace {

// The plan distance from (x, y) to the side between points a and b.
double a_lado(double x, double y, int32_t a, int32_t b) {
    const double ax = W.PtoX[a], ay = W.PtoY[a], bx = W.PtoX[b], by = W.PtoY[b];
    const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const double t = std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / l2, 0.0, 1.0);
    return std::hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay));
}

// CGAL's constrained triangulation of the points but those of `fuera`, with the segments forced,
// as point numbers.
Triadas triadas_cgal(const std::vector<int32_t>& fuera, const std::vector<std::pair<int32_t, int32_t>>& segmentos) {
    std::vector<double> x, y;
    std::vector<int32_t> punto, posicion(size_t(W.NPuntos) + 1, -1);
    for (int32_t k = 1; k <= W.NPuntos; ++k)
        if (std::find(fuera.begin(), fuera.end(), k) == fuera.end()) {
            posicion[size_t(k)] = int32_t(punto.size());
            x.push_back(W.PtoX[k]), y.push_back(W.PtoY[k]), punto.push_back(k);
        }
    std::vector<oraculo::Segmento> s;
    for (const auto& [p, q] : segmentos) s.push_back({posicion[size_t(p)], posicion[size_t(q)]});
    Triadas r;
    for (const oraculo::Triada& t : oraculo::Delaunay_Restringida_Cgal(x, y, s).Triangulos()) {
        std::array<int32_t, 3> e{punto[size_t(t[0])], punto[size_t(t[1])], punto[size_t(t[2])]};
        std::sort(e.begin(), e.end());
        r.insert(e);
    }
    return r;
}

// 150 ground points about the line through the points `linea` (point numbers), at whole
// millimetres over 90 x 80 m from (x0 - 5, y0), Z from 98 to 103, none within half a metre of it.
void suelo_junto_a(const std::vector<int32_t>& linea, double x0, double y0, int32_t c) {
    std::mt19937_64 rng{5};
    const auto lejos = [&](double x, double y) {
        for (size_t k = 1; k < linea.size(); ++k)
            if (a_lado(x, y, linea[k - 1], linea[k]) < 0.5) return false;
        return true;
    };
    for (int k = 0; k < 150;) {
        const double x = x0 + double(rng() % 90000) / 1000 - 5, y = y0 + double(rng() % 80000) / 1000;
        if (!lejos(x, y)) continue;
        Punto_crea(QString(), x, y, 98 + double(rng() % 5000) / 1000, QString(), c);
        ++k;
    }
}

} // namespace

// A breakline vertex at the place of another survey point (a kerb's top over its foot, or two
// breakline points measured at one place): the model keeps one point of the place, the same in
// both methods (the first in X, of equal X the lower number), and every side of the breakline
// runs to it: both methods give the same model, CGAL's constrained triangulation of the points
// kept with the breakline carried so, and the report says which vertex went to which point.
TEST(MDT_Calcular, RoturaPorUnPuntoRepetidoPasaPorElQueTomaElModelo) {
    const double x0 = 500000.123, y0 = 4000000.456;
    const struct {
        const char* nombre;
        std::vector<std::array<double, 3>> puntos;
        std::vector<int32_t> rotura;
        int32_t fuera, tomado;
        std::vector<std::pair<int32_t, int32_t>> lados;
    } casos[] = {
        {"kerb",
         {{x0 + 40, y0 + 40, 103.1}, {x0, y0 + 37.123, 104}, {x0 + 20, y0 + 42.456, 104}, {x0 + 40, y0 + 40, 103.25},
          {x0 + 60, y0 + 43.789, 104}, {x0 + 80, y0 + 38.766, 104}},
         {2, 3, 4, 5, 6}, 4, 1, {{2, 3}, {3, 1}, {1, 5}, {5, 6}}},
        {"two breakline points at one place",
         {{x0 + 30, y0 + 30, 104}, {x0 + 30, y0 + 30, 103.8}, {x0 + 50, y0 + 41.234, 104}}, {1, 2, 3}, 2, 1, {{1, 3}}},
    };
    for (const auto& caso : casos) {
        Triadas modelos[2];
        for (int metodo = 0; metodo < 2; ++metodo) {
            SCOPED_TRACE(testing::Message() << caso.nombre << (metodo ? ", classic" : ", fast"));
            Estado_Reiniciar();
            const int32_t c = capa("Terreno");
            W.Ver_Flags.Polilineas_Ver = 1;
            for (const auto& [x, y, z] : caso.puntos) Punto_crea(QString(), x, y, z, QString(), c);
            suelo_junto_a(caso.rotura, x0, y0, c);
            Arreglo<int32_t> v;
            v.Redim(int32_t(caso.rotura.size()));
            for (size_t k = 0; k < caso.rotura.size(); ++k) v[int32_t(k + 1)] = caso.rotura[k];
            Pol_crea_de_Ptos(int32_t(caso.rotura.size()), v, c);
            Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
            prueba::Guion().propiedades.push_back({});
            if (metodo == 0) Calcula_MDT(-1, 0);
            else Calcula_MDT2(-1, 0, 0, 0);
            ASSERT_GT(W.NTri, 200);
            modelos[metodo] = triadas_del_modelo();
            bool fuera = false;
            for (const auto& t : modelos[metodo]) fuera = fuera || std::count(t.begin(), t.end(), caso.fuera);
            EXPECT_FALSE(fuera);
            // Each piece, and the polyline a note on it would name.
            for (const auto& [p, q] : caso.lados) {
                EXPECT_TRUE(hay_lado(p, q)) << p << "-" << q;
                EXPECT_EQ(Polilineas_Con_Tramos({{p, q}}), std::vector<int32_t>{1}) << p << "-" << q;
            }
            ASSERT_FALSE(prueba::Guion().mostrados.empty());
            const QString texto = prueba::Guion().mostrados.back().texto;
            EXPECT_TRUE(texto.contains(QStringLiteral("\r\n\r\nUn vértice de línea de rotura está en un punto que queda fuera del MDT; "
                                                      "la línea pasa por el punto que el MDT toma en su lugar:\r\n   Punto nº ") +
                                       QString::number(caso.fuera) + QStringLiteral(" (polilínea nº 1): pasa por el punto nº ") +
                                       QString::number(caso.tomado)))
                << texto.toStdString();
        }
        EXPECT_TRUE(modelos[0] == modelos[1]) << caso.nombre;
        // CGAL's model of the points but the one left out, with the breakline through the one kept.
        EXPECT_TRUE(modelos[0] == triadas_cgal({caso.fuera}, caso.lados)) << caso.nombre;
    }
}

// A point without height (Z = 0: imported without one, or a code-only point) at the place of a
// surveyed kerb point, before it in the order or after it, with the kerb's breakline through
// either copy or no breakline, the zeros left out or kept: the model holds the surveyed point
// there and the breakline runs through it, the two methods give the same model, and the report
// names the surveyed point as the one the model takes. Two points without height at another
// place: with the zeros left out the model has neither and the report names neither as taken.
TEST(MDT_Calcular, UnaCotaMedidaNoSeCambiaPorUnCeroEnSuLugar) {
    const double x0 = 500000.123, y0 = 4000000.456;
    for (const bool cero_primero : {true, false})
        for (const int rotura : {0, 1, 2}) // through the zero copy, through the surveyed one, none
            for (const bool excluye : {true, false}) {
                // Points 1 and 2 at one place, the zero one first or second; 3 and 4 the kerb's ends.
                const int32_t cero = cero_primero ? 1 : 2, medido = cero_primero ? 2 : 1;
                Triadas modelos[2];
                for (int metodo = 0; metodo < 2; ++metodo) {
                    const char* linea[] = {", breakline through the zero", ", breakline through the surveyed point", ", no breakline"};
                    SCOPED_TRACE(testing::Message() << (cero_primero ? "zero first" : "zero second") << linea[rotura]
                                                    << (excluye ? ", zeros left out" : ", zeros kept") << (metodo ? ", classic" : ", fast"));
                    Estado_Reiniciar();
                    const int32_t c = capa("Terreno");
                    W.Ver_Flags.Polilineas_Ver = 1;
                    for (const int32_t p : {1, 2}) Punto_crea(QString(), x0 + 40, y0 + 40, p == medido ? 104.2 : 0, QString(), c);
                    Punto_crea(QString(), x0, y0 + 37.123, 104, QString(), c);
                    Punto_crea(QString(), x0 + 80, y0 + 38.766, 104.1, QString(), c);
                    for (int k = 0; k < 2; ++k) Punto_crea(QString(), x0 + 20, y0 + 60, 0, QString(), c);
                    suelo_junto_a({3, medido, 4}, x0, y0, c);
                    if (rotura < 2) polilinea({3, rotura == 0 ? cero : medido, 4}, 0, c);
                    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
                    // The options as shown, or with the box that leaves the zeros out cleared.
                    Respuesta_Propiedades opciones;
                    if (!excluye) opciones.valores[6] = QStringLiteral("0");
                    prueba::Guion().propiedades.push_back(opciones);
                    if (metodo == 0) Calcula_MDT(-1, 0);
                    else Calcula_MDT2(-1, 0, 0, 0);
                    ASSERT_GT(W.NTri, 200);
                    modelos[metodo] = triadas_del_modelo();
                    const auto en_modelo = [&](int32_t p) {
                        for (const auto& t : modelos[metodo])
                            if (std::count(t.begin(), t.end(), p)) return true;
                        return false;
                    };
                    EXPECT_TRUE(en_modelo(medido));
                    EXPECT_FALSE(en_modelo(cero));
                    EXPECT_EQ(en_modelo(5), !excluye);
                    EXPECT_FALSE(en_modelo(6));
                    if (rotura < 2) EXPECT_TRUE(hay_lado(3, medido) && hay_lado(medido, 4));
                    ASSERT_FALSE(prueba::Guion().mostrados.empty());
                    const QString texto = prueba::Guion().mostrados.back().texto;
                    EXPECT_TRUE(texto.contains(QStringLiteral("Z=0.000: el MDT toma el punto nº ") + QString::number(medido) +
                                               QStringLiteral(", Z=104.200")))
                        << texto.toStdString();
                    const QString llevado = QStringLiteral("(polilínea nº 1): pasa por el punto nº ") + QString::number(medido);
                    EXPECT_EQ(texto.contains(llevado), rotura == 0) << texto.toStdString();
                    EXPECT_EQ(texto.contains(QStringLiteral("Punto nº 6 ")), !excluye) << texto.toStdString();
                }
                EXPECT_TRUE(modelos[0] == modelos[1]);
            }
}

namespace {

// A breakline of surveyed vertices (points 1 to 5, or 1, 2, 4, 5, 3 and 1 again when closed) of
// which those in `ceros` have no height, among ground points at whole millimetres, none within
// half a metre of the breakline or of the sides `lados` it is to have: `n` points in all, over
// 100 x 80 m or, from 100,000 points, over a kilometre square about it. With `en_lado`, point 6
// is one without height halfway along the side 1-2.
void rotura_con_ceros(int32_t n, const std::vector<int32_t>& ceros, bool cerrada, bool en_lado,
                      const std::vector<std::pair<int32_t, int32_t>>& lados, int32_t c) {
    const double x0 = 500000.123, y0 = 4000000.456;
    const double kx[] = {10, 30, 50, 70, 90}, ky[] = {37.123, 42.456, 40, 43.789, 38.766};
    Ptos_Redim(n);
    for (int32_t k = 1; k <= 5; ++k) {
        const bool cero = std::count(ceros.begin(), ceros.end(), k) > 0;
        W.PtoX[k] = x0 + kx[k - 1], W.PtoY[k] = y0 + ky[k - 1], W.PtoZ[k] = cero ? 0 : 104 + 0.1 * k, W.PtoCapa[k] = int16_t(c);
    }
    const std::vector<int32_t> linea = cerrada ? std::vector<int32_t>{1, 2, 4, 5, 3, 1} : std::vector<int32_t>{1, 2, 3, 4, 5};
    std::vector<std::pair<int32_t, int32_t>> lineas = lados;
    for (size_t k = 1; k < linea.size(); ++k) lineas.push_back({linea[k - 1], linea[k]});
    const auto lejos = [&](double x, double y) {
        for (const auto& [a, b] : lineas)
            if (a_lado(x, y, a, b) < 0.5) return false;
        return true;
    };
    const bool grande = n >= 100000;
    const int64_t ancho = grande ? 1000000 : 100000, alto = grande ? 1000000 : 80000;
    const double ox = grande ? x0 - 450 : x0, oy = grande ? y0 - 460 : y0;
    std::mt19937_64 rng{5};
    std::set<std::pair<int64_t, int64_t>> vistos;
    if (en_lado)
        W.PtoX[6] = (W.PtoX[1] + W.PtoX[2]) / 2, W.PtoY[6] = (W.PtoY[1] + W.PtoY[2]) / 2, W.PtoZ[6] = 0, W.PtoCapa[6] = int16_t(c);
    for (int32_t k = en_lado ? 7 : 6; k <= n;) {
        const int64_t i = int64_t(rng() % uint64_t(ancho)), j = int64_t(rng() % uint64_t(alto));
        const double x = ox + double(i) / 1000, y = oy + double(j) / 1000;
        if (!lejos(x, y) || !vistos.insert({i, j}).second) continue;
        W.PtoX[k] = x, W.PtoY[k] = y, W.PtoZ[k] = 98 + double(rng() % 5000) / 1000, W.PtoCapa[k] = int16_t(c);
        ++k;
    }
    Arreglo<int32_t> v;
    v.Redim(int32_t(linea.size()));
    for (size_t k = 0; k < linea.size(); ++k) v[int32_t(k + 1)] = linea[k];
    Pol_crea_de_Ptos(int32_t(linea.size()), v, c);
}

} // namespace

// A breakline vertex without height (a kerb digitised with one vertex left at Z = 0) and no
// surveyed point at its place, in the middle of the line, at an end, where a closed line closes,
// or two such vertices one after the other, on 300 points and on 100,010 (where "Calcular MDT"
// takes the fast method): with the zeros left out neither method puts it in the model, the line
// runs straight from the vertex before it to the one after it, both methods give CGAL's model of
// the points with the line so, and the report names each vertex left out and why. With the zeros
// kept it is a vertex like any other, in both methods. A point without height on a side, not a
// vertex, does not split it.
TEST(MDT_Calcular, UnVerticeDeRoturaSinCotaQuedaFueraEnLosDosMetodos) {
    const struct {
        const char* nombre;
        int32_t puntos;
        std::vector<int32_t> ceros;
        bool cerrada, excluye;
        std::vector<std::pair<int32_t, int32_t>> lados;
        bool en_lado = false;
    } casos[] = {
        {"middle", 300, {3}, false, true, {{1, 2}, {2, 4}, {4, 5}}},
        {"end", 300, {5}, false, true, {{1, 2}, {2, 3}, {3, 4}}},
        {"where it closes", 300, {1}, true, true, {{2, 4}, {4, 5}, {5, 3}, {3, 2}}},
        {"two in a row", 300, {3, 4}, false, true, {{1, 2}, {2, 5}}},
        {"middle, zeros kept", 300, {3}, false, false, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {"middle, and a point without height on a side", 300, {3}, false, true, {{1, 2}, {2, 4}, {4, 5}}, true},
        {"middle", 100010, {3}, false, true, {{1, 2}, {2, 4}, {4, 5}}},
        {"end", 100010, {5}, false, true, {{1, 2}, {2, 3}, {3, 4}}},
    };
    for (const auto& caso : casos) {
        Triadas modelos[2];
        for (int metodo = 0; metodo < 2; ++metodo) {
            SCOPED_TRACE(testing::Message() << caso.nombre << ", " << caso.puntos << " points" << (metodo ? ", classic" : ", fast"));
            Estado_Reiniciar();
            const int32_t c = capa("Terreno");
            W.Ver_Flags.Polilineas_Ver = 1;
            rotura_con_ceros(caso.puntos, caso.ceros, caso.cerrada, caso.en_lado, caso.lados, c);
            Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 100000);
            Respuesta_Propiedades opciones;
            if (!caso.excluye) opciones.valores[6] = QStringLiteral("0");
            prueba::Guion().propiedades.push_back(opciones);
            if (caso.puntos > 100000 && metodo == 0) MDT_Calcular(-1, 0);
            else if (metodo == 0) Calcula_MDT(-1, 0);
            else Calcula_MDT2(-1, 0, 0, 0);
            ASSERT_FALSE(prueba::Guion().mostrados.empty());
            const auto& informe = prueba::Guion().mostrados.back();
            EXPECT_EQ(informe.titulo, metodo ? "MDT - Método Clasico: " : "MDT - Método Rápido");
            ASSERT_GT(W.NTri, caso.puntos);
            modelos[metodo] = triadas_del_modelo();
            std::vector<int32_t> ceros = caso.ceros;
            if (caso.en_lado) ceros.push_back(6);
            for (const int32_t cero : ceros) {
                bool dentro = false;
                for (const auto& t : modelos[metodo]) dentro = dentro || std::count(t.begin(), t.end(), cero);
                EXPECT_EQ(dentro, !caso.excluye) << cero;
            }
            // Each side, and the polyline a note on it would name.
            for (const auto& [p, q] : caso.lados) {
                EXPECT_TRUE(hay_lado(p, q)) << p << "-" << q;
                EXPECT_EQ(Polilineas_Con_Tramos({{p, q}}), std::vector<int32_t>{1}) << p << "-" << q;
            }
            QString nota = caso.ceros.size() == 1
                               ? QStringLiteral("\r\n\r\nUn vértice de línea de rotura no tiene cota (Z=0) y queda fuera del MDT, que "
                                                "deja fuera los puntos de cota cero; la línea sigue entre los vértices que quedan:")
                               : QStringLiteral("\r\n\r\n2 vértices de líneas de rotura no tienen cota (Z=0) y quedan fuera del MDT, "
                                                "que deja fuera los puntos de cota cero; las líneas siguen entre los vértices que "
                                                "quedan:");
            for (const int32_t cero : caso.ceros)
                nota += QStringLiteral("\r\n   Punto nº ") + QString::number(cero) + QStringLiteral(" (polilínea nº 1) en X=") +
                        Formato_Num(W.PtoX[cero], 3) + QStringLiteral(" Y=") + Formato_Num(W.PtoY[cero], 3);
            EXPECT_EQ(informe.texto.contains(nota), caso.excluye) << informe.texto.toStdString();
        }
        EXPECT_TRUE(modelos[0] == modelos[1]) << caso.nombre << ", " << caso.puntos;
        std::vector<int32_t> fuera = caso.ceros;
        if (caso.en_lado) fuera.push_back(6);
        if (!caso.excluye) fuera.clear();
        EXPECT_TRUE(modelos[0] == triadas_cgal(fuera, caso.lados))
            << caso.nombre << ", " << caso.puntos;
    }
}

// A vertex without height where eight breaklines meet: its line of the report names the first
// five polylines and counts the other three, in both methods.
TEST(MDT_Calcular, VerticeSinCotaDeMuchasRoturasCuentaLasDemas) {
    for (int metodo = 0; metodo < 2; ++metodo) {
        SCOPED_TRACE(metodo ? "classic" : "fast");
        Estado_Reiniciar();
        const int32_t c = capa("Terreno");
        W.Ver_Flags.Polilineas_Ver = 1;
        // Point 1 at the centre without height, 2..9 around it on the lines' far ends, and a ring
        // of ground points beyond.
        Ptos_Redim(25);
        W.PtoX[1] = 1000, W.PtoY[1] = 2000, W.PtoZ[1] = 0, W.PtoCapa[1] = int16_t(c);
        for (int32_t k = 0; k < 24; ++k) {
            const double a = std::atan(1.0) * (k < 8 ? k : k - 8 + 0.25), r = k < 8 ? 20 : 40 + (k % 3) * 7;
            W.PtoX[k + 2] = 1000 + r * std::cos(a), W.PtoY[k + 2] = 2000 + r * std::sin(a);
            W.PtoZ[k + 2] = 100 + 0.01 * k, W.PtoCapa[k + 2] = int16_t(c);
        }
        for (int32_t k = 2; k <= 9; ++k) {
            Arreglo<int32_t> v;
            v.Redim(2);
            v[1] = 1, v[2] = k;
            Pol_crea_de_Ptos(2, v, c);
        }
        Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 100000);
        prueba::Guion().propiedades.push_back(Respuesta_Propiedades{});
        if (metodo == 0) Calcula_MDT(-1, 0);
        else Calcula_MDT2(-1, 0, 0, 0);
        ASSERT_FALSE(prueba::Guion().mostrados.empty());
        const QString texto = prueba::Guion().mostrados.back().texto;
        EXPECT_TRUE(texto.contains(QStringLiteral("\r\n   Punto nº 1 (polilíneas nº 1, 2, 3, 4, 5 y 3 más) en X=1000.000 Y=2000.000")))
            << texto.toStdString();
    }
}

// A side is split at the points on it in their order along it, a level side as well; a point a
// millimetre off the line does not split it.
TEST(Rotura_lados, PartidoEnOrdenALoLargoDelLado) {
    const int32_t c = capa("Terreno");
    for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {10.0, 0.0}, {40.0, 0.0}, {20.0, 0.001}, {0.0, 40.0}, {0.0, 20.0}})
        Punto_crea(QString(), 500000.123 + x, 4000000.456 + y, 100, QString(), c);
    Arreglo<int16_t> usados;
    usados.Redim(W.NPuntos);
    for (int32_t i = 1; i <= W.NPuntos; ++i) usados[i] = -1;
    Arreglo<int32_t> ini, fin;
    ini.Redim(2), fin.Redim(2);
    ini[1] = 1, fin[1] = 4, ini[2] = 6, fin[2] = 1;
    int32_t n = 2;
    Rotura_lados(n, ini, fin, usados);
    std::vector<std::pair<int32_t, int32_t>> lados;
    for (int32_t i = 1; i <= n; ++i) lados.push_back({ini[i], fin[i]});
    EXPECT_EQ(lados, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {3, 2}, {2, 4}, {6, 7}, {7, 1}}));
}

// Breakline sides longer than the longest side allowed cannot be a side of any triangle: both
// methods leave them out, the model stays as it is without them (no hole, no long triangle) and
// the report names them; a long side split into short pieces by points on it goes in.
TEST(MDT_Calcular, RoturasMasLargasQueElLadoMaximoSeNombran) {
    for (int metodo = 0; metodo < 2; ++metodo) {
        SCOPED_TRACE(metodo ? "clasico" : "rapido");
        const auto calcula = [&](bool largas) {
            Estado_Reiniciar();
            const int32_t c = capa("Terreno");
            malla(12, c);
            W.Ver_Flags.Polilineas_Ver = 1;
            polilinea({punto_de_malla(12, 5, 5), punto_de_malla(12, 6, 6)}, 0, c);   // 17 m
            polilinea({punto_de_malla(12, 0, 8), punto_de_malla(12, 6, 8)}, 0, c);   // 60 m through 5 points
            if (largas) {
                polilinea({punto_de_malla(12, 1, 1), punto_de_malla(12, 5, 2)}, 0, c);   // 45 m
                polilinea({punto_de_malla(12, 8, 0), punto_de_malla(12, 9, 3)}, 0, c);   // 31 m
            }
            Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 25);
            prueba::Guion().propiedades.push_back({});
            if (metodo == 0) Calcula_MDT(-1, 0);
            else MDT_Calcular(-1, 0);
        };
        calcula(false);
        const int32_t sin_largas = W.NTri;
        ASSERT_GT(sin_largas, 100);
        calcula(true);
        EXPECT_EQ(W.NTri, sin_largas);
        double mas_largo = 0;
        for (int32_t i = 0; i <= W.NTri; ++i)
            for (auto [a, b] : {std::pair{W.Tri1[i], W.Tri2[i]}, {W.Tri2[i], W.Tri3[i]}, {W.Tri3[i], W.Tri1[i]}})
                mas_largo = std::max(mas_largo, std::hypot(W.PtoX[a] - W.PtoX[b], W.PtoY[a] - W.PtoY[b]));
        EXPECT_LE(mas_largo, 25);
        EXPECT_TRUE(hay_lado(punto_de_malla(12, 5, 5), punto_de_malla(12, 6, 6)));
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(hay_lado(punto_de_malla(12, i, 8), punto_de_malla(12, i + 1, 8)));
        EXPECT_EQ(MDT_Estado.Roturas_Largas,
                  (std::vector<std::pair<int32_t, int32_t>>{{punto_de_malla(12, 1, 1), punto_de_malla(12, 5, 2)},
                                                            {punto_de_malla(12, 8, 0), punto_de_malla(12, 9, 3)}}));
        ASSERT_FALSE(prueba::Guion().mostrados.empty());
        const auto& m = prueba::Guion().mostrados.back();
        EXPECT_TRUE(m.texto.endsWith(QStringLiteral("\r\n\r\n2 líneas de rotura son más largas que la distancia máxima de "
                                                    "triangulación y no se han insertado: polilíneas nº 3, 4.")))
            << m.texto.toStdString();
    }
    EXPECT_EQ(Nota_Roturas_Largas({{punto_de_malla(12, 1, 1), punto_de_malla(12, 5, 2)}}),
              QStringLiteral("Una línea de rotura es más larga que la distancia máxima de triangulación y no se ha "
                             "insertado: polilínea nº 3."));
}

TEST(Calcula_MDT, CancelarLasOpcionesNoTocaElModelo) {
    const int32_t c = capa("Terreno");
    malla(4, c);
    W.NTri = 5;
    Respuesta_Propiedades r;
    r.cancelar = true;
    prueba::Guion().propiedades.push_back(r);
    Calcula_MDT(-1, 0);
    EXPECT_EQ(W.NTri, 5);
    EXPECT_EQ(MDT_Estado.Proceso_Calculo, 0);
}

TEST(Calcula_cotas_activas, CerosExcluidosSoloSinCotasNegativas) {
    const int32_t c = capa("Terreno");
    for (double z : {0.0, 0.0, 5.0}) Punto_crea(QString(), z, 1, z, QString(), c);
    double mn = 0, mx = 0, mn2 = 0;
    int32_t n = 0, ceros = 0;
    Calcula_cotas_activas(mn, mx, mn2, n, ceros);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ceros, 2);
    Punto_crea(QString(), 9, 9, -1, QString(), c);
    Calcula_cotas_activas(mn, mx, mn2, n, ceros);
    EXPECT_EQ(ceros, 0);
    EXPECT_EQ(mn, -1);
    EXPECT_EQ(mx, 5);
}

// A, B, C on a line 0.8 d apart: B is dropped, A and C stay; a point exactly d away is dropped.
TEST(Remdups, SoloCuentaLaDistanciaAUnPuntoConservado) {
    const int32_t c = capa("Terreno");
    for (double x : {0.0, 0.8, 1.6}) Punto_crea(QString(), x, 0, 1, QString(), c);
    Punto_crea(QString(), 10, 0, 1, QString(), c);
    Punto_crea(QString(), 11, 0, 1, QString(), c);
    Arreglo<int16_t> u;
    int32_t kept = 0;
    EXPECT_EQ(Puntos_sin_Repetir_Activados(u, 1.0, kept), 3);
    EXPECT_EQ(u[1], -1);
    EXPECT_EQ(u[2], 0);
    EXPECT_EQ(u[3], -1);
    EXPECT_EQ(u[5], 0);
}

TEST(Triangulacion_Abortar, PrimeraFaseBorraElModeloYEscribeSi) {
    MDT_Estado.Proceso_Calculo = 1;
    W.NTri = 3;
    prueba::Guion().respuestas.push_back(msg::RespNo);
    Triangulacion_Abortar();
    EXPECT_EQ(W.NTri, 3);
    EXPECT_FALSE(MDT_Abortar_Pedido());
    prueba::Guion().respuestas.push_back(msg::RespSi);
    Triangulacion_Abortar();
    EXPECT_EQ(W.NTri, -1);
    EXPECT_EQ(MDT_Estado.Proceso_Calculo, 2);
    EXPECT_TRUE(MDT_Abortar_Pedido());
    EXPECT_EQ(prueba::Guion().mostrados.back().titulo, "Abortar triangulacion");
}

// Esc while a terrain computation runs only brings up its abort prompt; with none running it
// does not.
TEST(Triangulacion_Abortar, EscDuranteElCalculo) {
    MDT_Estado.Proceso_Calculo = 3;
    prueba::Guion().respuestas.push_back(msg::RespSi);
    int tecla = 27, shift = 0;
    Form_KeyDown(tecla, shift);
    ASSERT_FALSE(prueba::Guion().mostrados.empty());
    EXPECT_EQ(prueba::Guion().mostrados.back().titulo, "Quiloma:");
    EXPECT_TRUE(MDT_Abortar_Pedido());
    MDT_Estado.Proceso_Calculo = 0;
    auto prompts = [] {
        return std::count_if(prueba::Guion().mostrados.begin(), prueba::Guion().mostrados.end(),
                             [](const auto& m) { return m.titulo == "Quiloma:"; });
    };
    const auto antes = prompts();
    tecla = 27;
    Form_KeyDown(tecla, shift);
    EXPECT_EQ(prompts(), antes);
}

// A run that leaves no triangle reports no model, by either method, and says why: with a longest
// side shorter than every distance, the hint to raise it, counting the points the run had (not
// those on layers that are off); with the points on one line, no hint; with a perimeter that
// leaves every triangle out, that; with every point at Z = 0 left out, that there are no points.
// Points within half a millimetre of one line make only triangles of no area, which the border
// takes off one behind the other: no model either, and the same words. The model made before is
// gone.
TEST(MDT_Calcular, SinTriangulosNoSeDaPorHecho) {
    struct Caso {
        const char* nombre;
        bool rapido;
        double lado;
        bool en_linea = false, perimetro = false, ceros = false, apagados = false;
        const char* motivo;
        bool casi = false;  // on the line within 0.2 mm, off whole millimetres
    } casos[] = {
        {"fast, points within half a millimetre of a line", true, 1000, true, false, false, false, "los 36 puntos no forman ningún triángulo", true},
        {"classic, points within half a millimetre of a line", false, 1000, true, false, false, false, "los 36 puntos no forman ningún triángulo", true},
        {"fast, short side", true, 0.05, false, false, false, false, "ningún triángulo de los 36 puntos tiene todos sus lados de 0.05 metros o menos"},
        {"classic, short side", false, 0.05, false, false, false, false, "ningún triángulo de los 36 puntos tiene todos sus lados de 0.05 metros o menos"},
        {"fast, short side, points on a layer that is off", true, 0.05, false, false, false, true, "ningún triángulo de los 36 puntos tiene todos sus lados de 0.05 metros o menos"},
        {"classic, short side, points on a layer that is off", false, 0.05, false, false, false, true, "ningún triángulo de los 36 puntos tiene todos sus lados de 0.05 metros o menos"},
        {"fast, points on a line", true, 1000, true, false, false, false, "los 36 puntos no forman ningún triángulo"},
        {"classic, points on a line", false, 1000, true, false, false, false, "los 36 puntos no forman ningún triángulo"},
        {"fast, outside the perimeter", true, 1000, false, true, false, false, "el perímetro y las islas dejan fuera todos los triángulos"},
        {"classic, outside the perimeter", false, 1000, false, true, false, false, "el perímetro y las islas dejan fuera todos los triángulos"},
        {"fast, every point at Z = 0", true, 1000, false, false, true, false, nullptr},
        {"classic, every point at Z = 0", false, 1000, false, false, true, false, nullptr},
    };
    for (const Caso& c : casos) {
        Estado_Reiniciar();
        prueba::Guion().mostrados.clear();
        const int32_t t = capa("Terreno");
        if (c.en_linea) {
            for (int i = 0; i < 36; ++i)
                Punto_crea(QString(), 500000 + i * 7.0, 4000000 + i * 3.0 + (c.casi ? 0.00003 + (i % 3 - 1) * 0.0002 : 0), 100 + i, QString(), t);
        } else {
            malla(6, t);
        }
        if (c.ceros)
            for (int32_t k = 1; k <= W.NPuntos; ++k) W.PtoZ[k] = 0;
        if (c.apagados) {
            const int32_t apagada = capa("Apagada", 0);
            for (int i = 0; i < 50; ++i) Punto_crea(QString(), 200 + i * 0.01, 200, 100, QString(), apagada);
        }
        if (c.perimetro) {
            // A closed perimeter far from the points, its own points kept out of the model.
            W.Ver_Flags.Polilineas_Ver = 1;
            const int32_t apagada = capa("Apagada", 0);
            for (const auto& [x, y] : {std::pair{1000.0, 1000.0}, {1010.0, 1000.0}, {1010.0, 1010.0}})
                Punto_crea(QString(), x, y, 0, QStringLiteral("BIM"), apagada);
            polilinea({37, 38, 39, 37}, -200, t);
        }
        Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", c.lado);
        prueba::Guion().propiedades.push_back({});
        if (c.rapido) Calcula_MDT(-1, 0);
        else Calcula_MDT2(-1, 0, 0, 0);
        EXPECT_FALSE(Hay_Triangulos(W)) << c.nombre;
        ASSERT_FALSE(prueba::Guion().mostrados.empty()) << c.nombre;
        const auto& m = prueba::Guion().mostrados.back();
        EXPECT_FALSE(m.texto.contains(QStringLiteral("Triangulados"))) << c.nombre << ": " << m.texto.toStdString();
        if (c.motivo) {
            EXPECT_EQ(m.titulo.toStdString(), c.rapido ? "MDT - Método Rápido" : "MDT - Método Clasico: ") << c.nombre;
            EXPECT_TRUE(m.texto.startsWith(QStringLiteral("No se ha creado el MDT: ") + QString::fromUtf8(c.motivo)))
                << c.nombre << ": " << m.texto.toStdString();
        } else {
            EXPECT_EQ(m.titulo.toStdString(), "MDT:") << c.nombre;
            EXPECT_EQ(m.texto.toStdString(), "No hay puntos para triangular") << c.nombre;
        }
        EXPECT_EQ(m.texto.endsWith(QStringLiteral("Aumenta la distancia de Triangulación")), c.lado < 1) << c.nombre;
        EXPECT_EQ(MDT_Estado.Proceso_Calculo, 0) << c.nombre;
    }
}

// A drawing that reaches past a point at X = 1e300 is refused with its extents in a line of a few
// words each (the X written in full gave a line of 330 characters), the model left as it was.
TEST(MDT_Calcular, DibujoDemasiadoGrandeConLineasCortas) {
    const int32_t c = capa("Terreno");
    malla(3, c);
    Punto_crea(QString(), 1e300, 20, 100, QString(), c);
    MaximosyMinimos(0);
    calcular_mdt();
    EXPECT_FALSE(Hay_Triangulos(W));
    QStringList lineas;
    for (const auto& m : prueba::Guion().mostrados)
        if (m.titulo.startsWith(QStringLiteral("Terreno no válido"))) lineas << m.texto.split(QStringLiteral("\r\n"));
    ASSERT_FALSE(lineas.isEmpty());
    for (const QString& l : lineas) EXPECT_LE(l.size(), 50) << l.toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("Max X=1E+300 Min X=0.000"))) << lineas.join(u'|').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("Máx Y=22.000 Min Y=0.000"))) << lineas.join(u'|').toStdString();
}
