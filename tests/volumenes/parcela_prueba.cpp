// Parcel division: the dividing-line search, the parcels it leaves (against shapely where it is
// installed), the cut points and the commands.
#include "commands/iniciar.h"
#include "model/capas_crea.h"
#include "model/poli_medidas.h"
#include "polilineas/prueba_poli.h"
#include "terrain/parcela.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A plot over its own points 1..m (the polygon closed by repeating point 1).
struct Parcela_Plot {
    std::vector<double> X{0}, Y{0};
    std::vector<int32_t> v{0};
    double A = 0, P = 0;
    Parcela_Plot(std::initializer_list<std::pair<double, double>> esquinas)
        : Parcela_Plot(std::vector<std::pair<double, double>>(esquinas)) {}
    explicit Parcela_Plot(const std::vector<std::pair<double, double>>& esquinas) {
        for (auto [x, y] : esquinas) X.push_back(x), Y.push_back(y), v.push_back(int32_t(X.size()) - 1);
        v.push_back(1);
        for (size_t i = 1; i + 1 < v.size(); ++i) {
            const size_t a = size_t(v[i]), b = size_t(v[i + 1]);
            A += X[a] * Y[b] - X[b] * Y[a];
            P += std::hypot(X[b] - X[a], Y[b] - Y[a]);
        }
        A = std::abs(A) / 2;
    }
    int32_t N0() const { return int32_t(X.size()) - 1; }
    Parcela_Resultado divide(int32_t e1, int32_t e2, const Parcela_Ajustes& a) const {
        return Parcela_Divide(X, Y, v, e1, e2, A, P, a);
    }
    // Coordinates of a vertex index of the result (plot point or cut point).
    std::pair<double, double> xy(const Parcela_Resultado& r, int32_t i) const {
        if (i <= N0()) return {X[size_t(i)], Y[size_t(i)]};
        return {r.X[size_t(i - N0() - 1)], r.Y[size_t(i - N0() - 1)]};
    }
    double area(const Parcela_Resultado& r, const std::vector<int32_t>& p) const {
        double s = 0;
        for (size_t i = 1; i < p.size(); ++i) {
            const auto [x0, y0] = xy(r, p[i - 1]);
            const auto [x1, y1] = xy(r, p[i]);
            s += x0 * y1 - x1 * y0;
        }
        return std::abs(s) / 2;
    }
    std::vector<double> areas(const Parcela_Resultado& r) const {
        std::vector<double> a;
        for (const auto& p : r.parcelas) a.push_back(area(r, p));
        return a;
    }
};

Parcela_Ajustes iguales(int32_t n, int32_t direccion = 1, int32_t inicio = 1) {
    Parcela_Ajustes a;
    a.numero = n, a.direccion = direccion, a.extremo_inicio = inicio;
    return a;
}

Parcela_Ajustes por_superficie(double s, int32_t n) {
    Parcela_Ajustes a;
    a.por_superficie = true, a.superficie_parcela = s, a.numero = n;
    return a;
}

// shapely's verdict on the parcels: the plot's area, the union's area, the largest pairwise
// intersection area and each parcel's area, one per line. Empty when shapely cannot be run.
std::vector<double> shapely(const Parcela_Plot& plot, const Parcela_Resultado& r) {
    const QString python = Python_Con(QStringLiteral("shapely"));
    if (python.isEmpty()) return {};
    QTemporaryFile f;
    if (!f.open()) return {};
    QTextStream s(&f);
    s.setRealNumberPrecision(17);
    for (size_t i = 1; i < plot.v.size(); ++i) s << plot.X[size_t(plot.v[i])] << ' ' << plot.Y[size_t(plot.v[i])] << ' ';
    s << '\n';
    for (const auto& p : r.parcelas) {
        for (int32_t i : p) s << plot.xy(r, i).first << ' ' << plot.xy(r, i).second << ' ';
        s << '\n';
    }
    s.flush();
    const QString programa = QStringLiteral(R"(
import sys
from itertools import combinations
from shapely.geometry import Polygon
from shapely.ops import unary_union
ps = []
for l in open(sys.argv[1]):
    c = [float(x) for x in l.split()]
    ps.append(Polygon(list(zip(c[0::2], c[1::2]))))
plot, parcelas = ps[0], ps[1:]
print(plot.area)
print(unary_union(parcelas).area)
print(max([a.intersection(b).area for a, b in combinations(parcelas, 2)] + [0]))
for p in parcelas: print(p.area)
)");
    QProcess py;
    py.start(python, {QStringLiteral("-c"), programa, f.fileName()});
    if (!py.waitForFinished(60000) || py.exitCode() != 0) return {};
    std::vector<double> v;
    for (const QByteArray& l : py.readAllStandardOutput().split('\n'))
        if (!l.trimmed().isEmpty()) v.push_back(l.toDouble());
    return v;
}

// The parcels tile the plot and have the areas we computed.
void tesela(const Parcela_Plot& plot, const Parcela_Resultado& r) {
    const std::vector<double> s = shapely(plot, r);
    if (s.empty()) GTEST_SKIP() << "shapely is not installed";
    ASSERT_EQ(s.size(), 3 + r.parcelas.size());
    EXPECT_NEAR(s[0], plot.A, 1e-9);
    EXPECT_NEAR(s[1], plot.A, 1e-6);
    EXPECT_LT(s[2], 1e-6);
    const std::vector<double> a = plot.areas(r);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(s[3 + i], a[i], 1e-6) << i;
}

} // namespace

TEST(Parcela, DireccionReducida) {
    struct Caso {
        double azimut;
        int32_t seleccion;
        double direccion;
    };
    for (const Caso& c : {Caso{250, 1, 50}, Caso{200, 1, 400}, Caso{350, 2, 50}, Caso{150, 1, 150}, Caso{100, 2, 400},
                          Caso{0, 1, 0}, Caso{399, 2, 99}})
        EXPECT_DOUBLE_EQ(Parcela_Direccion(c.azimut, c.seleccion), c.direccion) << c.azimut << " " << c.seleccion;
}

TEST(Parcela, RectanguloEnTresPartesIguales) {
    const Parcela_Plot plot{{0, 0}, {30, 0}, {30, 10}, {0, 10}};
    // Picked on the 10 m west side, from its north end to its south end; UTM-sized coordinates
    // and a start from the other corner give the same parcels.
    for (int32_t inicio : {1, 2}) {
        const Parcela_Resultado r = plot.divide(4, 1, iguales(3, 1, inicio));
        ASSERT_EQ(r.parcelas.size(), 3u) << inicio;
        EXPECT_EQ(r.aceptadas, 2);
        // Each line within half a square decimetre of its cumulative target.
        for (double a : plot.areas(r)) EXPECT_NEAR(a, 100, 1e-3) << inicio;
        // Two cuts of two points each; the remainder is the last cut's first point, the two far
        // corners, its second point and the first one again.
        EXPECT_EQ(r.X.size(), 4u);
        EXPECT_EQ(r.parcelas.back().size(), 5u);
        EXPECT_EQ(r.parcelas.back().front(), plot.N0() + 3);
        EXPECT_EQ(r.parcelas.back().back(), plot.N0() + 3);
        EXPECT_DOUBLE_EQ(r.direccion, 400);
        // Lines parallel to the picked side: every cut point has x = 10 or x = 20.
        for (double x : r.X) EXPECT_NEAR(std::min(std::abs(x - 10), std::abs(x - 20)), 0, 1e-2);
        tesela(plot, r);
    }
    const Parcela_Plot lejos{{500000, 4000000}, {500030, 4000000}, {500030, 4000010}, {500000, 4000010}};
    const Parcela_Resultado u = lejos.divide(4, 1, iguales(3));
    ASSERT_EQ(u.parcelas.size(), 3u);
    for (double a : lejos.areas(u)) EXPECT_NEAR(a, 100, 1e-3);
}

TEST(Parcela, PorSuperficieYNumero) {
    const Parcela_Plot plot{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Caso {
        int32_t numero;
        std::vector<double> areas;
    };
    for (const Caso& c : {Caso{0, {40, 40, 20}}, Caso{1, {40, 60}}, Caso{2, {40, 40, 20}}, Caso{7, {40, 40, 20}}}) {
        const Parcela_Resultado r = plot.divide(1, 2, por_superficie(40, c.numero));
        const std::vector<double> a = plot.areas(r);
        ASSERT_EQ(a.size(), c.areas.size()) << c.numero;
        for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], c.areas[i], 1e-3) << c.numero << " " << i;
    }
    // Perpendicular to the south side: the lines run north-south.
    Parcela_Ajustes a = por_superficie(40, 0);
    a.direccion = 2;
    const Parcela_Resultado r = plot.divide(1, 2, a);
    EXPECT_EQ(plot.areas(r).size(), 3u);
    for (double y : r.Y) EXPECT_TRUE(std::abs(y) < 1e-9 || std::abs(y - 10) < 1e-9) << y;
    tesela(plot, r);
}

TEST(Parcela, PoligonoConcavoYVerticeRepetido) {
    // An L: the lines parallel to its long south side cross the notch.
    const Parcela_Plot ele{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}};
    const Parcela_Resultado r = ele.divide(1, 2, iguales(4));
    ASSERT_EQ(r.parcelas.size(), 4u);
    for (double a : ele.areas(r)) EXPECT_NEAR(a, ele.A / 4, 1e-3);
    tesela(ele, r);
    // The same point twice in a row leaves the working copy one entry shorter and the same parcels.
    Parcela_Plot doble = ele;
    doble.v.insert(doble.v.begin() + 3, doble.v[3]);
    const Parcela_Resultado d = doble.divide(1, 2, iguales(4));
    EXPECT_EQ(d.copia.size(), r.copia.size());
    EXPECT_EQ(d.parcelas, r.parcelas);
}

TEST(Parcela, PoligonosConvexosAlAzar) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(0, 100);
    for (int caso = 0; caso < 30; ++caso) {
        // The convex hull of a dozen random points, counter-clockwise.
        std::vector<std::pair<double, double>> q(12);
        for (auto& p : q) p = {d(rng), d(rng)};
        std::sort(q.begin(), q.end());
        std::vector<std::pair<double, double>> h;
        auto giro = [](auto o, auto a, auto b) { return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first); };
        for (int pasada = 0; pasada < 2; ++pasada) {
            const size_t base = h.size();
            for (const auto& p : q) {
                while (h.size() >= base + 2 && giro(h[h.size() - 2], h.back(), p) <= 0) h.pop_back();
                h.push_back(p);
            }
            h.pop_back();
            std::reverse(q.begin(), q.end());
        }
        const Parcela_Plot plot(h);
        const int32_t m = plot.N0(), lado = 1 + caso % m, partes = 2 + caso % 4;
        const Parcela_Resultado r = plot.divide(lado, 1 + lado % m, iguales(partes, 1 + caso % 2, 1 + (caso / 2) % 2));
        ASSERT_FALSE(r.sin_convergencia) << caso;
        ASSERT_EQ(r.parcelas.size(), size_t(partes)) << caso;
        for (double a : plot.areas(r)) EXPECT_NEAR(a, plot.A / partes, 1e-3) << caso;
        if (caso % 10 == 0) tesela(plot, r);
    }
}

TEST(Parcela, NadaQueDividir) {
    const Parcela_Plot plot{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // One part, a side that names no point and a plot of no area divide nothing.
    EXPECT_TRUE(plot.divide(1, 2, iguales(1)).parcelas.empty());
    EXPECT_FALSE(plot.divide(1, 2, iguales(1)).copia.empty());
    EXPECT_TRUE(plot.divide(1, 9, iguales(2)).parcelas.empty());
    const Parcela_Plot linea{{0, 0}, {10, 0}, {20, 0}};
    EXPECT_TRUE(linea.divide(1, 2, iguales(2)).parcelas.empty());
}

namespace {

// The 30 x 10 rectangle as polyline 1 of the drawing.
void dibujo_rectangulo() {
    Dibujo_Puntos({{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {0, 10, 0}});
    W.Ver_Flags.Polilineas_Ver = 1;
    Poli({1, 2, 3, 4, 1});
}

} // namespace

TEST(Parcela, OrdenDivideEnPartesIguales) {
    dibujo_rectangulo();
    Ejecuta_Orden(QStringLiteral("5413"));
    EXPECT_EQ(Inter.Orden_Actual, "ParcelacionDiv");
    // A click away from the plot keeps the command waiting.
    Clic(200, 200);
    EXPECT_EQ(Inter.Orden_Actual, "ParcelacionDiv");
    EXPECT_TRUE(Guion().formularios.empty());
    // Three parts, point code "LIN", layer "Lotes".
    Guion().propiedades.push_back({false, {{4, QStringLiteral("3")}, {8, QStringLiteral("Lotes")}, {10, QStringLiteral("LIN")}}});
    Clic(0, 5);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    ASSERT_EQ(W.NPol, 1 + 3);
    const int32_t capa = Capa_Numero(QStringLiteral("Lotes"));
    ASSERT_GT(capa, 0);
    ASSERT_EQ(W.NPuntos, 4 + 4);
    for (int32_t i = 5; i <= 8; ++i) {
        EXPECT_EQ(W.PtoNum[i], QStringLiteral("R") + QString::number(i - 4));
        EXPECT_EQ(W.PtoCod[i], "LIN");
        EXPECT_EQ(W.PtoCapa[i], capa);
    }
    for (int32_t p = 2; p <= 4; ++p) {
        EXPECT_EQ(W.Poli_Datos[p].Capa, capa);
        EXPECT_NEAR(Poli_Cerrada(p, 0), 100, 1e-3) << p;
    }
    // The picked plot stays as it was, and each parcel got its area label.
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 5);
    // The labels lie along the dividing lines: the picked side runs south (200), the lines 400,
    // the angle handed over 200, the text upright along them (300).
    int32_t rotulos = 0;
    for (int32_t t = 1; t <= W.NTex; ++t)
        if (W.Texto_Datos[t].Texto.startsWith(u'S')) {
            ++rotulos;
            EXPECT_DOUBLE_EQ(W.Texto_Datos[t].Orientacion, 300);
        }
    EXPECT_EQ(rotulos, 3);
}

TEST(Parcela, OrdenRechazaYCancela) {
    dibujo_rectangulo();
    Punto_crea(QString(), 40, 5, 0, QString(), 1);
    const int32_t abierta = Poli({2, 3, 5});
    (void)abierta;
    // Ends that differ in X and in Y: not a closed surface.
    Ejecuta_Orden(QStringLiteral("5414"));
    Clic(35, 7.5);
    EXPECT_EQ(Guion().mostrados.back().texto, "La polilínea no es una superficie cerrada");
    EXPECT_EQ(Guion().mostrados.back().titulo, "Parcelación:");
    // Cancelled: no layer, no parcel.
    const int32_t capas = W.NCapas, polis = W.NPol;
    Ejecuta_Orden(QStringLiteral("5414"));
    Guion().propiedades.push_back({true, {}});
    Clic(15, 0);
    EXPECT_EQ(W.NCapas, capas);
    EXPECT_EQ(W.NPol, polis);
    // A parcel area of 0 or not below the plot's, and a negative count, are refused.
    for (const auto& [campo, valor] : {std::pair{4, QStringLiteral("0")}, std::pair{4, QStringLiteral("300")},
                                      std::pair{5, QStringLiteral("-1")}}) {
        Ejecuta_Orden(QStringLiteral("5414"));
        Guion().propiedades.push_back({false, {{campo, valor}}});
        Clic(15, 0);
        EXPECT_EQ(W.NPol, polis) << valor.toStdString();
        EXPECT_EQ(Guion().mostrados.back().titulo, "Parcelación:");
    }
    // By area: 120 on 300 gives two parcels and the remainder, labelled horizontally.
    const int32_t textos = W.NTex;
    Ejecuta_Orden(QStringLiteral("5414"));
    Guion().propiedades.push_back({false, {{4, QStringLiteral("120")}, {8, QStringLiteral("1")}}});
    Clic(15, 0);
    ASSERT_EQ(W.NPol, polis + 3);
    ASSERT_EQ(W.NTex, textos + 3);
    for (int32_t t = textos + 1; t <= W.NTex; ++t) EXPECT_DOUBLE_EQ(W.Texto_Datos[t].Orientacion, 0);
    EXPECT_NEAR(Poli_Cerrada(polis + 1, 0), 120, 1e-3);
    EXPECT_NEAR(Poli_Cerrada(polis + 3, 0), 60, 1e-3);
}
