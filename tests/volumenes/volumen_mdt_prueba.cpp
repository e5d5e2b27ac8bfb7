// The grid of a terrain model and the volume between two models on it.
#include "modelos_prueba.h"
#include "terrain/volumen_mdt.h"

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
    // Half over the initial model: the nodes beyond its edge count 0, so the straddling cells
    // carry a reduced depth.
    const Modelo_Propio medio = Cuadricula(50, 0, 100, 2, [](double, double) { return 3.0; });
    const Volumen_Malla w = Volumen_Entre_Modelos(medio.Vista(), inicial.Vista(), 10);
    EXPECT_NEAR(w.Totales.Volumen_Terraplen, 3 * (50 * 100) + 3 * 0.5 * (10 * 100), 1e-6);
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
