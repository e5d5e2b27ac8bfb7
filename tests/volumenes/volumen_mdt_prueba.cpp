// The grid of a terrain model and the volume between two models on it.
#include "modelos_prueba.h"
#include "prueba_util.h"
#include "terrain/volumen_mdt.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

using namespace qlm;
using prueba::Cuadricula;
using prueba::Modelo_Propio;

namespace {

double plano_cero(double, double) { return 0; }

// Square 0..100 split in 4 triangles at its centre, the centre `alto` above the corners.
Modelo_Propio piramide(double alto) {
    Modelo_Propio m;
    const int32_t a = m.Punto(0, 0, 0), b = m.Punto(100, 0, 0), c = m.Punto(100, 100, 0), d = m.Punto(0, 100, 0);
    const int32_t e = m.Punto(50, 50, alto);
    m.Triangulo(a, b, e), m.Triangulo(b, c, e), m.Triangulo(c, d, e), m.Triangulo(d, a, e);
    return m;
}

double area_triangulos(const Malla_Rejilla& g) {
    double s = 0;
    for (const auto& [a, b, c] : g.Triangulos)
        s += Area_Plana(g.X[size_t(a)], g.Y[size_t(a)], g.X[size_t(b)], g.Y[size_t(b)], g.X[size_t(c)], g.Y[size_t(c)]);
    return s;
}

// A non-convex hexagon at survey coordinates: its vertices about the origin below, counter-clockwise,
// the fourth one reflex (a notch opens to the north).
constexpr double X0 = 431000.25, Y0 = 4581000.75;
const double HX[] = {0, 560, 510, 330, 190, -20}, HY[] = {0, 30, 330, 200, 400, 270};

// A model over the hexagon whose edge is the hexagon's: the fan from the reflex vertex, each of
// its four triangles cut into n x n alike, heights z(x, y) of the coordinates about the origin.
Modelo_Propio hexagono(int n, const std::function<double(double, double)>& z) {
    Modelo_Propio m;
    std::map<std::pair<double, double>, int32_t> hechos;
    auto punto = [&](double x, double y) {
        auto [it, nuevo] = hechos.try_emplace({x, y}, 0);
        if (nuevo) it->second = m.Punto(X0 + x, Y0 + y, z(x, y));
        return it->second;
    };
    for (int f = 0; f < 4; ++f) {
        const int b = (4 + f) % 6, c = (5 + f) % 6;
        // Barycentric steps from the reflex vertex; each lattice point is computed the same way
        // on a side two triangles share.
        auto p = [&](int i, int j) {
            const double u = double(i) / n, w = double(j) / n;
            return punto(HX[3] + u * (HX[b] - HX[3]) + w * (HX[c] - HX[3]), HY[3] + u * (HY[b] - HY[3]) + w * (HY[c] - HY[3]));
        };
        for (int i = 0; i < n; ++i)
            for (int j = 0; i + j < n; ++j) {
                m.Triangulo(p(i, j), p(i + 1, j), p(i, j + 1));
                if (i + j + 1 < n) m.Triangulo(p(i + 1, j), p(i + 1, j + 1), p(i, j + 1));
            }
    }
    return m;
}

// The hexagon's area and the X of its centroid, about the origin.
std::pair<double, double> area_y_centro_x() {
    double a = 0, sx = 0;
    for (int k = 0; k < 6; ++k) {
        const int l = (k + 1) % 6;
        const double c = HX[k] * HY[l] - HX[l] * HY[k];
        a += c / 2, sx += (HX[k] + HX[l]) * c / 6;
    }
    return {a, sx / a};
}

// Plan area and centroid of a model's triangles, the centroid about (X0, Y0).
struct Area_Centro {
    double area = 0, x = 0, y = 0;
};
Area_Centro area_y_centro(const Modelo_Propio& m) {
    Area_Centro r;
    for (size_t t = 0; t < m.T1.size(); ++t) {
        const size_t a = size_t(m.T1[t]), b = size_t(m.T2[t]), c = size_t(m.T3[t]);
        const double s = std::abs((m.X[b] - m.X[a]) * (m.Y[c] - m.Y[a]) - (m.X[c] - m.X[a]) * (m.Y[b] - m.Y[a])) / 2;
        r.area += s;
        r.x += s * ((m.X[a] + m.X[b] + m.X[c]) / 3 - X0), r.y += s * ((m.Y[a] + m.Y[b] + m.Y[c]) / 3 - Y0);
    }
    r.x /= r.area, r.y /= r.area;
    return r;
}

// n random points over [0, ancho] x [0, alto]; with `paso` above 0 also the corners and points
// along the sides every `paso` metres, so the rectangle is the model's edge.
std::vector<std::pair<double, double>> puntos_al_azar(int n, double ancho, double alto, unsigned semilla, double paso = 0) {
    std::mt19937 azar(semilla);
    std::uniform_real_distribution<double> x(0, ancho), y(0, alto);
    std::vector<std::pair<double, double>> p;
    for (int k = 0; k < n; ++k) p.push_back({x(azar), y(azar)});
    if (paso > 0) {
        for (double u = 0; u < ancho; u += paso) p.push_back({u, 0}), p.push_back({ancho - u, alto});
        for (double v = 0; v < alto; v += paso) p.push_back({ancho, v}), p.push_back({0, alto - v});
    }
    return p;
}

// The fill of models whose difference d (of the coordinates about (X0, Y0)) is linear and above
// 0, the initial model lying within the final one: the initial's area, and its area times d at
// its centroid, at every cell; and every grid triangle or piece on both models deepens by d at its
// centroid.
void comprueba_exacto(const char* nombre, const Modelo_Propio& final, const Modelo_Propio& inicial,
                      const std::function<double(double, double)>& d) {
    const Area_Centro e = area_y_centro(inicial);
    const double volumen = e.area * d(e.x, e.y);
    for (double celda : {1.0, 2.0, 3.7, 10.0}) {
        const Volumen_Malla v = Volumen_Entre_Modelos(final.Vista(), inicial.Vista(), celda);
        const Volumen_Totales& t = v.Totales;
        EXPECT_NEAR(t.Volumen_Terraplen, volumen, 1e-6 * volumen) << nombre << " " << celda;
        EXPECT_NEAR(t.Superficie_Terraplen, e.area, 0.01) << nombre << " " << celda;
        EXPECT_EQ(t.Superficie_Desmonte, 0) << nombre << " " << celda;
        const Malla_Rejilla& g = v.Malla;
        double peor = 0;
        for (size_t k = 0; k < g.Triangulos.size(); ++k) {
            if (v.H[k] == 0) continue;     // off the initial model
            const auto& [a, b, c] = g.Triangulos[k];
            const double dc = d((g.X[size_t(a)] + g.X[size_t(b)] + g.X[size_t(c)]) / 3 - X0,
                                (g.Y[size_t(a)] + g.Y[size_t(b)] + g.Y[size_t(c)]) / 3 - Y0);
            peor = std::max(peor, std::abs(-v.H[k] - dc) / dc);
        }
        EXPECT_LT(peor, 1e-6) << nombre << " " << celda;
    }
}

// The numbers a Python program with shapely prints about two models, given to it as a file of
// their triangles, one a line (X, Y and Z of each corner about (X0, Y0), so the planes keep their
// digits), "--" after each model. Empty when it cannot be run.
std::vector<double> con_shapely(const Modelo_Propio& a, const Modelo_Propio& b, const QString& programa) {
    const QString python = prueba::Python_Con(QStringLiteral("shapely"));
    if (python.isEmpty()) return {};
    QTemporaryFile f;
    if (!f.open()) return {};
    QTextStream s(&f);
    s.setRealNumberPrecision(17);
    for (const Modelo_Propio* m : {&a, &b}) {
        for (size_t t = 0; t < m->T1.size(); ++t) {
            for (int32_t v : {m->T1[t], m->T2[t], m->T3[t]})
                s << m->X[size_t(v)] - X0 << ' ' << m->Y[size_t(v)] - Y0 << ' ' << m->Z[size_t(v)] << ' ';
            s << '\n';
        }
        s << "--\n";
    }
    s.flush();
    QProcess py;
    py.start(python, {QStringLiteral("-c"), programa, f.fileName()});
    if (!py.waitForFinished(120000) || py.exitCode() != 0) return {};
    std::vector<double> r;
    for (const QByteArray& v : py.readAllStandardOutput().trimmed().split(' ')) r.push_back(v.toDouble());
    return r;
}

// shapely's exact overlay of two models: fill and cut integrated over every intersection of a
// final and an initial triangle, split where the two planes meet. Empty when it cannot be run.
std::vector<double> volumen_shapely(const Modelo_Propio& final, const Modelo_Propio& inicial) {
    return con_shapely(final, inicial, QStringLiteral(R"(
import sys
from shapely.geometry import Polygon
from shapely.strtree import STRtree
modelos, actual = [], []
for l in open(sys.argv[1]):
    if l.startswith('--'):
        modelos.append(actual); actual = []
    else:
        actual.append([float(v) for v in l.split()])
def plano(c):
    (x1, y1, z1, x2, y2, z2, x3, y3, z3) = c
    d = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)
    a = ((z2 - z1) * (y3 - y1) - (z3 - z1) * (y2 - y1)) / d
    b = ((x2 - x1) * (z3 - z1) - (x3 - x1) * (z2 - z1)) / d
    return lambda x, y: z1 + a * (x - x1) + b * (y - y1)
def poligono(c):
    return Polygon([(c[0], c[1]), (c[3], c[4]), (c[6], c[7])])
def recorta(p, f):
    # The part of convex polygon p where f >= 0.
    r = []
    for k in range(len(p)):
        a, b = p[k], p[(k + 1) % len(p)]
        fa, fb = f(*a), f(*b)
        if fa >= 0: r.append(a)
        if (fa >= 0) != (fb >= 0):
            t = fa / (fa - fb)
            r.append((a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])))
    return r
def integral(p, f):
    if len(p) < 3: return 0.0
    g = Polygon(p)
    c = g.centroid
    return g.area * f(c.x, c.y)
finales, iniciales = modelos
pi = [poligono(c) for c in iniciales]
zi = [plano(c) for c in iniciales]
arbol = STRtree(pi)
indice = {id(p): k for k, p in enumerate(pi)}
relleno = corte = 0.0
for c in finales:
    pf, zf = poligono(c), plano(c)
    for q in arbol.query(pf):
        k = indice[id(q)]
        x = pf.intersection(q)
        if x.is_empty or x.geom_type != 'Polygon' or x.area == 0: continue
        d = lambda x, y, zf=zf, z=zi[k]: zf(x, y) - z(x, y)
        p = list(x.exterior.coords)[:-1]
        relleno += integral(recorta(p, d), d)
        corte += integral(recorta(p, lambda x, y: -d(x, y)), lambda x, y: -d(x, y))
print(relleno, corte)
)"));
}

// shapely's area and centroid (about (X0, Y0)) of the plan overlap of two models; empty when it
// cannot be run.
std::vector<double> solape_shapely(const Modelo_Propio& a, const Modelo_Propio& b) {
    return con_shapely(a, b, QStringLiteral(R"(
import sys
from shapely.geometry import Polygon
from shapely.ops import unary_union
modelos, actual = [], []
for l in open(sys.argv[1]):
    if l.startswith('--'):
        modelos.append(unary_union(actual)); actual = []
    else:
        c = [float(v) for v in l.split()]
        actual.append(Polygon([(c[0], c[1]), (c[3], c[4]), (c[6], c[7])]))
s = modelos[0].intersection(modelos[1])
print(repr(s.area), repr(s.centroid.x), repr(s.centroid.y))
)"));
}

} // namespace

TEST(Malla_Rejilla, PosicionesDesdeElMultiploDeLaCeldaConUnaCeldaDeMas) {
    Modelo_Propio m;
    m.Triangulo(m.Punto(12.3, -3.2, 0), m.Punto(20, -3.2, 0), m.Punto(20, 4, 0));
    const Rejilla_Posiciones r = Rejilla_Sobre(m.Vista(), 5);
    EXPECT_EQ(r.X0, 10);
    EXPECT_EQ(r.Y0, -5);
    EXPECT_EQ(r.K, 4);                     // 10, 15, 20, 25 (25 <= 20 + 5)
    EXPECT_EQ(r.L, 3);                     // -5, 0, 5
    EXPECT_EQ(Rejilla_Sobre(m.Vista(), 0).K, 0);
    EXPECT_EQ(Rejilla_Sobre(m.Vista(), -2).Total(), 0);
}

TEST(Malla_Rejilla, NodosEnOrdenDeColumnasYCotaDelPrimerTriangulo) {
    // z = x + 2y on two triangles; a node on the shared side and nodes on corners.
    const Modelo_Propio m = Cuadricula(0, 0, 10, 1, [](double x, double y) { return x + 2 * y; });
    const Malla_Rejilla g = Malla_Nodos(m.Vista(), 5);
    ASSERT_EQ(g.Nodos(), 9);
    // Column by column west to east, south to north within a column.
    EXPECT_EQ(std::make_pair(g.X[1], g.Y[1]), std::make_pair(0.0, 0.0));
    EXPECT_EQ(std::make_pair(g.X[2], g.Y[2]), std::make_pair(0.0, 5.0));
    EXPECT_EQ(std::make_pair(g.X[4], g.Y[4]), std::make_pair(5.0, 0.0));
    for (int32_t k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(g.Z[size_t(k)], g.X[size_t(k)] + 2 * g.Y[size_t(k)]) << k;
    // The centre lies on the diagonal shared by both triangles: the first one takes it.
    EXPECT_EQ(g.Triangulo[5], 0);
    EXPECT_EQ(g.Nodo(4, 1), 0);            // the extra column holds no node
}

TEST(Malla_Rejilla, LaPrimeraFilaTambienCubreSuMitadNoroeste) {
    // The minimum Y a multiple of the cell: every cell of the first row gets both halves.
    const Modelo_Propio m = Cuadricula(0, 0, 10, 1, plano_cero);
    Malla_Rejilla g = Malla_Nodos(m.Vista(), 5);
    Malla_Triangulos(g);
    EXPECT_EQ(g.Triangulos.size(), 8u);
    EXPECT_DOUBLE_EQ(area_triangulos(g), 100);
}

TEST(Malla_Rejilla, ReglasDeLasCeldasIncompletas) {
    // Node masks of a 2 x 2 block in rows 2-3 (row 1 and column 3 hold no node).
    struct Caso {
        const char* nombre;
        std::set<std::pair<int, int>> nodos;          // (column, row) present
        std::vector<std::array<std::pair<int, int>, 3>> esperados;
    };
    const std::pair<int, int> sw{1, 2}, se{2, 2}, ne{2, 3}, nw{1, 3};
    const std::vector<Caso> casos = {
        {"completo", {sw, se, ne, nw}, {{sw, se, ne}, {sw, nw, ne}}},
        {"sin suroeste", {se, ne, nw}, {{nw, ne, se}}},
        {"sin noreste", {sw, se, nw}, {{sw, nw, se}}},
        {"sin sureste", {sw, ne, nw}, {{sw, nw, ne}}},
        {"sin noroeste", {sw, se, ne}, {{sw, se, ne}}},
        {"dos nodos", {sw, ne}, {}},
    };
    for (const Caso& c : casos) {
        Malla_Rejilla g;
        g.R.K = 3, g.R.L = 4, g.R.Celda = 1;
        g.N.assign(size_t(5 * 6), 0);
        g.X.assign(1, 0), g.Y.assign(1, 0), g.Z.assign(1, 0);
        std::map<int32_t, std::pair<int, int>> donde;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 3; ++j)
                if (c.nodos.count({i, j})) {
                    g.X.push_back(i), g.Y.push_back(j), g.Z.push_back(0);
                    g.N[size_t(i * 6 + j)] = g.Nodos();
                    donde[g.Nodos()] = {i, j};
                }
        Malla_Triangulos(g);
        std::vector<std::array<std::pair<int, int>, 3>> hechos;
        for (const auto& t : g.Triangulos) hechos.push_back({donde[t[0]], donde[t[1]], donde[t[2]]});
        EXPECT_EQ(hechos, c.esperados) << c.nombre;
    }
}

TEST(Malla_Rejilla, MascarasAlAzarSeCubrenSinSolapes) {
    // Each cell gets its whole area when its four corners are nodes, half when three are, and
    // nothing otherwise: the triangles of a cell never overlap nor leave gaps.
    std::mt19937 azar(7);
    for (int vuelta = 0; vuelta < 50; ++vuelta) {
        const int K = 9, L = 7;
        Malla_Rejilla g;
        g.R.K = K, g.R.L = L, g.R.Celda = 1;
        g.N.assign(size_t((K + 2) * (L + 2)), 0);
        g.X.assign(1, 0), g.Y.assign(1, 0), g.Z.assign(1, 0);
        for (int i = 1; i <= K; ++i)
            for (int j = 1; j <= L; ++j)
                if (azar() % 4 != 0) {
                    g.X.push_back(i), g.Y.push_back(j), g.Z.push_back(0);
                    g.N[size_t(i * (L + 2) + j)] = g.Nodos();
                }
        Malla_Triangulos(g);
        std::map<std::pair<int, int>, double> por_celda;
        for (const auto& [a, b, c] : g.Triangulos) {
            const int i = int(std::min({g.X[size_t(a)], g.X[size_t(b)], g.X[size_t(c)]}));
            const int j = int(std::min({g.Y[size_t(a)], g.Y[size_t(b)], g.Y[size_t(c)]}));
            por_celda[{i, j}] += Area_Plana(g.X[size_t(a)], g.Y[size_t(a)], g.X[size_t(b)], g.Y[size_t(b)],
                                            g.X[size_t(c)], g.Y[size_t(c)]);
        }
        for (int i = 1; i < K; ++i)
            for (int j = 1; j < L; ++j) {
                const int esquinas = (g.Nodo(i, j) > 0) + (g.Nodo(i + 1, j) > 0) + (g.Nodo(i + 1, j + 1) > 0) +
                                     (g.Nodo(i, j + 1) > 0);
                const double esperada = esquinas == 4 ? 1 : esquinas == 3 ? 0.5 : 0;
                EXPECT_DOUBLE_EQ((por_celda[std::make_pair(i, j)]), esperada) << vuelta << " " << i << " " << j;
            }
    }
}

TEST(Volumen_Entre_Modelos, PlanosYModelosIguales) {
    const Modelo_Propio cero = Cuadricula(0, 0, 100, 4, plano_cero);
    struct Caso {
        const char* nombre;
        std::function<double(double, double)> final;
        double terraplen, desmonte, sup_terraplen, sup_desmonte;
    };
    const std::vector<Caso> casos = {
        {"un metro encima", [](double, double) { return 1.0; }, 10000, 0, 10000, 0},
        {"un metro debajo", [](double, double) { return -1.0; }, 0, 10000, 0, 10000},
        {"rampa x/100", [](double x, double) { return x / 100; }, 5000, 0, 10000, 0},
        {"iguales", plano_cero, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const Modelo_Propio f = Cuadricula(0, 0, 100, 5, c.final);
        const Volumen_Totales t = Volumen_Entre_Modelos(f.Vista(), cero.Vista(), 2).Totales;
        EXPECT_NEAR(t.Volumen_Terraplen, c.terraplen, 1e-6) << c.nombre;
        EXPECT_NEAR(t.Volumen_Desmonte, c.desmonte, 1e-6) << c.nombre;
        EXPECT_NEAR(t.Superficie_Terraplen, c.sup_terraplen, 1e-6) << c.nombre;
        EXPECT_NEAR(t.Superficie_Desmonte, c.sup_desmonte, 1e-6) << c.nombre;
    }
}

TEST(Volumen_Entre_Modelos, FueraDelModeloInicialLaDiferenciaEsCero) {
    const Modelo_Propio inicial = Cuadricula(0, 0, 100, 2, plano_cero);
    const Modelo_Propio lejos = Cuadricula(500, 500, 50, 2, [](double, double) { return 7.0; });
    const Volumen_Malla v = Volumen_Entre_Modelos(lejos.Vista(), inicial.Vista(), 5);
    EXPECT_GT(v.Malla.Nodos(), 0);
    EXPECT_EQ(v.Totales.Volumen_Terraplen + v.Totales.Volumen_Desmonte, 0);
    EXPECT_EQ(v.Zf[1], 0);
    // Half over the initial model: the volume and the area stop at its edge.
    const Modelo_Propio medio = Cuadricula(50, 0, 100, 2, [](double, double) { return 3.0; });
    for (double celda : {10.0, 7.0}) {
        const Volumen_Malla w = Volumen_Entre_Modelos(medio.Vista(), inicial.Vista(), celda);
        EXPECT_NEAR(w.Totales.Volumen_Terraplen, 3 * (50 * 100), 1e-6) << celda;
        EXPECT_NEAR(w.Totales.Superficie_Terraplen, 50 * 100, 1e-6) << celda;
    }
}

TEST(Volumen_Entre_Modelos, ConvergeAlVolumenExactoDeLaPiramide) {
    // The pyramid's exact volume is a third of base times height.
    const Modelo_Propio base = Cuadricula(0, 0, 100, 1, plano_cero);
    const Modelo_Propio p = piramide(30);
    const double exacto = 100.0 * 100.0 * 30 / 3;
    double error_previo = 1e300;
    for (double celda : {20.0, 10.0, 4.0, 1.0}) {
        const Volumen_Totales t = Volumen_Entre_Modelos(p.Vista(), base.Vista(), celda).Totales;
        const double error = std::abs(t.Volumen_Terraplen - exacto);
        EXPECT_LT(error, error_previo) << celda;
        error_previo = error;
    }
    EXPECT_LT(error_previo / exacto, 1e-3);
}

// Cases any grid measures exactly, where either model ends: the same triangles a constant or a
// linear difference apart; an initial model narrower than the final one; both cut to the same
// non-convex outline on triangles of their own; one triangle each.
TEST(Volumen_Entre_Modelos, ExactoHastaElBordeDeCadaModelo) {
    auto ondulado = [](double x, double y) { return 100 + 5 * std::sin(x / 40) + 3 * std::cos(y / 30); };
    auto plano = [](double x, double y) { return 100 + 0.01 * x + 0.02 * y; };
    auto lineal = [](double x, double y) { return 1 + 0.004 * x + 0.002 * y; };
    const auto p = puntos_al_azar(300, 240, 160, 3);
    const Modelo_Propio ondas = prueba::Delaunay_De(p, X0, Y0, ondulado);
    comprueba_exacto("un metro encima", prueba::Delaunay_De(p, X0, Y0, [&](double x, double y) { return ondulado(x, y) + 1; }),
                     ondas, [](double, double) { return 1.0; });
    comprueba_exacto("diferencia lineal",
                     prueba::Delaunay_De(p, X0, Y0, [&](double x, double y) { return ondulado(x, y) + lineal(x, y); }),
                     ondas, lineal);
    comprueba_exacto("inicial menor",
                     prueba::Delaunay_De(puntos_al_azar(500, 600, 600, 4, 50), X0, Y0,
                                         [&](double x, double y) { return plano(x, y) + lineal(x, y); }),
                     prueba::Delaunay_De(puntos_al_azar(300, 350, 600, 5, 25), X0, Y0, plano), lineal);
    comprueba_exacto("mismo contorno", hexagono(11, [&](double x, double y) { return plano(x, y) + lineal(x, y); }),
                     hexagono(7, plano), lineal);
    Modelo_Propio uno_f, uno_i;
    const double tx[] = {0, 97.3, 31.7}, ty[] = {0, 12.1, 71.9};
    for (int k = 0; k < 3; ++k) {
        uno_i.Punto(X0 + tx[k], Y0 + ty[k], 10 + 2 * k * k);
        uno_f.Punto(X0 + tx[k], Y0 + ty[k], 10 + 2 * k * k + lineal(tx[k], ty[k]));
    }
    uno_i.Triangulo(1, 2, 3), uno_f.Triangulo(1, 2, 3);
    comprueba_exacto("un triangulo", uno_f, uno_i, lineal);
}

// Two models whose ragged edges cross: the area measured is their overlap as shapely computes it,
// and the fill that area times the difference of the two planes at its centroid.
TEST(Volumen_Entre_Modelos, AreaDelSolapeDeDosBordesQueSeCruzan) {
    auto plano = [](double x, double y) { return 100 + 0.01 * x + 0.02 * y; };
    auto lineal = [](double x, double y) { return 1 + 0.004 * x + 0.002 * y; };
    auto desplaza = [](std::vector<std::pair<double, double>> p, double dx, double dy) {
        for (auto& [x, y] : p) x += dx, y += dy;
        return p;
    };
    const Modelo_Propio final =
        prueba::Delaunay_De(puntos_al_azar(300, 300, 200, 8), X0, Y0, [&](double x, double y) { return plano(x, y) + lineal(x, y); });
    const Modelo_Propio inicial = prueba::Delaunay_De(desplaza(puntos_al_azar(300, 300, 200, 9), 120, -60), X0, Y0, plano);
    const std::vector<double> e = solape_shapely(final, inicial);
    if (e.empty()) GTEST_SKIP() << "python3-shapely is not installed";
    ASSERT_EQ(e.size(), 3u);
    ASSERT_GT(e[0], 10000);
    const double volumen = e[0] * lineal(e[1], e[2]);
    for (double celda : {1.0, 2.0, 10.0}) {
        const Volumen_Totales t = Volumen_Entre_Modelos(final.Vista(), inicial.Vista(), celda).Totales;
        EXPECT_NEAR(t.Superficie_Terraplen, e[0], 0.01) << celda;
        EXPECT_NEAR(t.Volumen_Terraplen, volumen, 1e-6 * volumen) << celda;
        EXPECT_EQ(t.Superficie_Desmonte, 0) << celda;
    }
}

// Both models cut to one outline (the polygon inserted in each and the outside taken away) measure
// as the same final model over a wider initial one on the same plane: a cell on the outline is
// measured by the part where both lie, whichever model's edge it is.
TEST(Volumen_Entre_Modelos, ContornoComunComoInicialMasAncho) {
    auto plano = [](double x, double y) { return 100 + 0.01 * x + 0.004 * y; };
    const Modelo_Propio final = hexagono(25, [](double x, double y) {
        return 95 + 0.00015 * ((x - 270) * (x - 270) + (y - 180) * (y - 180));
    });
    const Modelo_Propio ancho = Cuadricula(X0 - 50, Y0 - 50, 660, 30, [&](double x, double y) { return plano(x - X0, y - Y0); });
    const Modelo_Propio recortado = hexagono(9, plano);
    for (double celda : {1.0, 2.0, 10.0}) {
        const Volumen_Totales a = Volumen_Entre_Modelos(final.Vista(), ancho.Vista(), celda).Totales;
        const Volumen_Totales r = Volumen_Entre_Modelos(final.Vista(), recortado.Vista(), celda).Totales;
        // The net volume is the same; fill and cut part where the pieces' triangles differ.
        const double total = a.Volumen_Terraplen + a.Volumen_Desmonte;
        EXPECT_NEAR(r.Volumen_Terraplen - r.Volumen_Desmonte, a.Volumen_Terraplen - a.Volumen_Desmonte, 1e-9 * total) << celda;
        EXPECT_NEAR(r.Volumen_Desmonte, a.Volumen_Desmonte, 1e-5 * total) << celda;
        EXPECT_NEAR(r.Superficie_Desmonte + r.Superficie_Terraplen, a.Superficie_Desmonte + a.Superficie_Terraplen, 1e-6)
            << celda;
    }
}

// A model over a non-convex polygon is measured to its edge: the grid cells its sides cut count
// by their part inside, whatever the cell. A depth that varies along X integrates in closed form
// to the area times the depth at the centroid.
TEST(Volumen_Entre_Modelos, HastaElBordeDeUnPoligonoNoConvexo) {
    const auto [area, cx] = area_y_centro_x();
    const Modelo_Propio inicial = Cuadricula(X0 - 100, Y0 - 100, 800, 8, plano_cero);
    for (double signo : {1.0, -1.0}) {
        const Modelo_Propio final = hexagono(7, [signo](double x, double) { return signo * (1 + 0.002 * x); });
        const double esperado = area * (1 + 0.002 * cx);
        for (double celda : {1.0, 2.0, 10.0, 35.0}) {
            const Volumen_Totales t = Volumen_Entre_Modelos(final.Vista(), inicial.Vista(), celda).Totales;
            const double v = signo > 0 ? t.Volumen_Terraplen : t.Volumen_Desmonte;
            const double s = signo > 0 ? t.Superficie_Terraplen : t.Superficie_Desmonte;
            EXPECT_NEAR(v, esperado, 1e-6 * esperado) << signo << " " << celda;
            EXPECT_NEAR(s, area, 1e-6 * area) << signo << " " << celda;
            EXPECT_EQ(signo > 0 ? t.Volumen_Desmonte : t.Volumen_Terraplen, 0) << signo << " " << celda;
        }
    }
}

// A paraboloid model over the polygon against a saddle-shaped terrain on another triangulation,
// in cut at the middle and in fill towards the edge: fill and cut agree with shapely's exact
// overlay of the two models at the default cell and stay near it at a coarse one.
TEST(Volumen_Entre_Modelos, CorteYTerraplenComoLaSuperposicionExacta) {
    const Modelo_Propio inicial = Cuadricula(X0 - 50, Y0 - 50, 660, 30, [](double x, double y) {
        x -= X0, y -= Y0;
        return 100 + 0.01 * x + 0.004 * y + 0.00003 * (x - 250) * (y - 200);
    });
    const Modelo_Propio final = hexagono(25, [](double x, double y) {
        return 95 + 0.00015 * ((x - 270) * (x - 270) + (y - 180) * (y - 180));
    });
    const std::vector<double> e = volumen_shapely(final, inicial);
    if (e.empty()) GTEST_SKIP() << "python3-shapely is not installed";
    ASSERT_EQ(e.size(), 2u);
    ASSERT_GT(e[0], 1e5);
    ASSERT_GT(e[1], 1e5);
    for (const auto& [celda, tolerancia] : {std::pair{1.0, 5e-4}, {2.0, 5e-4}, {10.0, 2e-3}}) {
        const Volumen_Totales t = Volumen_Entre_Modelos(final.Vista(), inicial.Vista(), celda).Totales;
        EXPECT_NEAR(t.Volumen_Terraplen, e[0], tolerancia * e[0]) << celda;
        EXPECT_NEAR(t.Volumen_Desmonte, e[1], tolerancia * e[1]) << celda;
    }
}

// A hole in the model smaller than a cell, with the cell's four corners on the model: only the
// model's edge round the hole tells that the cell is not whole.
TEST(Volumen_Entre_Modelos, UnHuecoDentroDeUnaCelda) {
    const Modelo_Propio inicial = Cuadricula(-10, -10, 50, 1, plano_cero);
    Modelo_Propio f;
    auto p = [](int i, int j) { return 1 + i * 11 + j; };
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) f.Punto(3 * i, 3 * j, 1);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            if (i != 4 || j != 4) {            // the square 12..15 x 12..15 left out
                f.Triangulo(p(i, j), p(i + 1, j), p(i + 1, j + 1));
                f.Triangulo(p(i, j), p(i + 1, j + 1), p(i, j + 1));
            }
    const Volumen_Malla v = Volumen_Entre_Modelos(f.Vista(), inicial.Vista(), 10);
    EXPECT_NEAR(v.Totales.Volumen_Terraplen, 900 - 9, 1e-9);
    EXPECT_NEAR(v.Totales.Superficie_Terraplen, 900 - 9, 1e-9);
}

// Models with triangles taken out at random (ragged edges, holes, points joined by a corner
// alone), their sides on the cell lines or across them: a depth that is a plane gives the
// triangles' area times the depth at their centroids, exactly, at every cell.
TEST(Volumen_Entre_Modelos, ModelosRotosAlAzarDanSuArea) {
    std::mt19937 azar(11);
    const Modelo_Propio inicial = Cuadricula(-20, -20, 120, 2, plano_cero);
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
        const double x0 = vuelta % 2 ? 0 : 0.37;
        const Modelo_Propio lleno = Cuadricula(x0, x0, 60, 12, [](double x, double y) { return 1 + 0.02 * x - 0.01 * y; });
        Modelo_Propio m = lleno;
        m.T1.clear(), m.T2.clear(), m.T3.clear();
        double area = 0, volumen = 0;
        for (size_t t = 0; t < lleno.T1.size(); ++t)
            if (azar() % 10 >= 3) {
                const size_t a = size_t(lleno.T1[t]), b = size_t(lleno.T2[t]), c = size_t(lleno.T3[t]);
                m.Triangulo(lleno.T1[t], lleno.T2[t], lleno.T3[t]);
                area += 12.5;
                volumen += 12.5 * (m.Z[a] + m.Z[b] + m.Z[c]) / 3;
            }
        for (double celda : {1.0, 2.5, 3.3, 5.0, 7.0, 10.0}) {
            const Volumen_Totales t = Volumen_Entre_Modelos(m.Vista(), inicial.Vista(), celda).Totales;
            EXPECT_NEAR(t.Volumen_Terraplen, volumen, 1e-7 * volumen) << vuelta << " " << celda;
            EXPECT_NEAR(t.Superficie_Terraplen, area, 1e-7 * area) << vuelta << " " << celda;
        }
    }
}
