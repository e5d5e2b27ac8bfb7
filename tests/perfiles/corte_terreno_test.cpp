// The terrain cut of the section builder: its edge list, its order and thinning, and its grid
// against a plain scan of every edge as the profile of a segment has always been measured.
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "modelo_prueba.h"
#include "terrain/corte_terreno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The profile of a segment by scanning every edge in index order, the way the documented
// procedure does it.
std::vector<Corte_Punto> corte_por_barrido(const Malla& m, const Modelo_Corte& modelo, double x1, double y1, double x2,
                                           double y2) {
    std::vector<double> d, z;
    double zc = 0;
    if (modelo.Cota(x1, y1, zc)) d.push_back(0), z.push_back(zc);
    for (int32_t i = 0; i < modelo.Aristas(); ++i) {
        const int32_t a = modelo.Arista_A(i), b = modelo.Arista_B(i);
        double X = 0, Y = 0;
        if (!Interseccion_Segmentos(x1, y1, x2, y2, m.X[a], m.Y[a], m.X[b], m.Y[b], X, Y)) continue;
        d.push_back(Distancia_Puntos(x1, y1, X, Y));
        z.push_back(Cota_en_Segmento(m.X[a], m.Y[a], m.Z[a], m.X[b], m.Y[b], m.Z[b], X, Y));
    }
    if (modelo.Cota(x2, y2, zc)) d.push_back(Distancia_Puntos(x1, y1, x2, y2)), z.push_back(zc);
    const size_t n = d.size();
    std::vector<size_t> orden(n);
    for (size_t i = 0; i < n; ++i) orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return d[a] < d[b]; });
    std::vector<Corte_Punto> r;
    for (size_t k : orden) {
        if (!r.empty() && !(d[k] - 0.001 >= r.back().D || d[k] + 0.001 <= r.back().D || z[k] - 0.001 >= r.back().Z ||
                            z[k] + 0.001 <= r.back().Z))
            continue;
        r.push_back({d[k], z[k], 0});
    }
    return r;
}

// The grid's cut in the classic mode against the scan of every edge, entry by entry.
void como_el_barrido(const Malla& m, const Modelo_Corte& c, double x1, double y1, double x2, double y2, int k) {
    const auto esperado = corte_por_barrido(m, c, x1, y1, x2, y2);
    const auto hallado = c.Corta(x1, y1, x2, y2, Corte_Modo::Clasico);
    ASSERT_EQ(hallado.size(), esperado.size()) << "segment " << k;
    for (size_t i = 0; i < hallado.size(); ++i) {
        EXPECT_EQ(hallado[i].D, esperado[i].D) << "segment " << k << " entry " << i;
        EXPECT_EQ(hallado[i].Z, esperado[i].Z) << "segment " << k << " entry " << i;
    }
}

} // namespace

TEST(Corte_Terreno, AristasUnaVezEnElOrdenDeLosTriangulos) {
    // Two triangles sharing the side 2-3; slot 0 of the arrays is a triangle too.
    Arreglo<int32_t> t1, t2, t3;
    t1.Redim(1), t2.Redim(1), t3.Redim(1);
    t1[0] = 1, t2[0] = 2, t3[0] = 3;
    t1[1] = 3, t2[1] = 2, t3[1] = 4;
    std::vector<int32_t> a, b;
    Aristas_De_Triangulos(1, t1, t2, t3, a, b);
    EXPECT_EQ(a, (std::vector<int32_t>{1, 2, 3, 2, 4}));
    EXPECT_EQ(b, (std::vector<int32_t>{2, 3, 1, 4, 3}));
}

// The model lists its edges as the plain list of the triangles' sides does, on triangles that
// share edges three and four times, repeat a corner, repeat a whole triangle, or name no point.
TEST(Corte_Terreno, ElModeloListaLasAristasComoLaListaDeLados) {
    const int32_t n = 12, ntri = 400;
    Arreglo<double> x, y, z;
    x.Redim(n), y.Redim(n), z.Redim(n);
    for (int32_t i = 1; i <= n; ++i) x[i] = i * 1.5, y[i] = (i * 7) % 5, z[i] = i;
    Arreglo<int32_t> t1, t2, t3;
    t1.Redim(ntri), t2.Redim(ntri), t3.Redim(ntri);
    std::mt19937 g(3);
    std::uniform_int_distribution<int32_t> p(1, n);
    for (int32_t t = 0; t <= ntri; ++t) {
        t1[t] = p(g), t2[t] = p(g), t3[t] = p(g);
        if (t % 17 == 0) t3[t] = t1[t];
        if (t % 23 == 0) t2[t] = t3[t] = t1[t];
        if (t % 29 == 0 && t > 0) t1[t] = t1[t - 1], t2[t] = t2[t - 1], t3[t] = t3[t - 1];
        if (t % 31 == 0) t2[t] = n + 1;
        if (t % 37 == 0) t1[t] = 0;
    }
    Modelo_Corte c;
    c.Carga_Triangulos(n, x, y, z, ntri, t1, t2, t3);
    // The plain list, once a triangle naming no point is none.
    for (int32_t t = 0; t <= ntri; ++t)
        if (t1[t] < 1 || t2[t] < 1 || t3[t] < 1 || t1[t] > n || t2[t] > n || t3[t] > n) t1[t] = t2[t] = t3[t] = 0;
    std::vector<int32_t> a, b;
    Aristas_De_Triangulos(ntri, t1, t2, t3, a, b);
    ASSERT_EQ(size_t(c.Aristas()), a.size());
    for (int32_t i = 0; i < c.Aristas(); ++i) {
        EXPECT_EQ(c.Arista_A(i), a[size_t(i)]) << i;
        EXPECT_EQ(c.Arista_B(i), b[size_t(i)]) << i;
    }
}

TEST(Corte_Terreno, OrdenYAclarado) {
    // Equal distances keep their order of finding; an entry within 0.001 in both distance and
    // height of the last one kept is dropped, 0.5 apart in height both stay.
    std::vector<Corte_Punto> p{{5, 1, 0}, {2, 7, 1}, {5, 1.0005, 2}, {2, 7.5, 3}};
    Corte_Ordena(p);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Z, 7);
    EXPECT_EQ(p[1].Z, 7.5);
    EXPECT_EQ(p[2].Z, 1);
}

TEST(Corte_Terreno, TramoDelModeloExtremosYVertice) {
    // One triangle (0,0,10), (10,0,20), (0,10,30).
    Malla m;
    m.Punto(0, 0, 10), m.Punto(10, 0, 20), m.Punto(0, 10, 30);
    m.Triangulo(1, 2, 3);
    Modelo_Corte c = m.Modelo();
    double z = 0;
    ASSERT_TRUE(c.Cota(2, 2, z));
    EXPECT_NEAR(z, 10 + 2 + 4, 1e-9);
    EXPECT_FALSE(c.Cota(8, 8, z));
    // Wholly off the model: nothing.
    EXPECT_TRUE(c.Corta(20, 20, 30, 30).empty());
    // Starting inside and leaving: the start, then the crossing of the hypotenuse.
    auto p = c.Corta(1, 1, 9, 9);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].D, 0, 1e-12);
    EXPECT_NEAR(p[1].D, std::hypot(4, 4), 1e-9);
    EXPECT_NEAR(p[1].Z, 25, 1e-9);
    // Through the model point (10, 0): found on two edges, kept once.
    p = c.Corta(10, -5, 10, 5, Corte_Modo::Clasico);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].Z, 20, 1e-9);
}

TEST(Corte_Terreno, LaRejillaDaLoMismoQueElBarrido) {
    Malla m = Malla::Aleatoria(40, 40, 3);
    const Modelo_Corte c = m.Modelo();
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(-10, 130);
    for (int k = 0; k < 300; ++k) {
        double x1 = u(g), y1 = u(g), x2 = u(g), y2 = u(g);
        // Also lines along the grid and through model points.
        if (k % 10 == 0) y2 = y1;
        if (k % 10 == 1) x1 = m.X[5 + k], y1 = m.Y[5 + k];
        como_el_barrido(m, c, x1, y1, x2, y2, k);
    }
}

TEST(Corte_Terreno, AristasSinTriangulosNoDanExtremos) {
    Malla m;
    m.Punto(0, 0, 10), m.Punto(10, 0, 20), m.Punto(0, 10, 30);
    Arreglo<int32_t> a, b;
    a.Redim(3), b.Redim(3);
    a[1] = 1, b[1] = 2, a[2] = 2, b[2] = 3, a[3] = 3, b[3] = 1;
    Modelo_Corte c;
    c.Carga_Aristas(3, m.X, m.Y, m.Z, 3, a, b);
    EXPECT_FALSE(c.Con_Triangulos());
    const auto p = c.Corta(-1, 2, 11, 2);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].D, 1, 1e-9);
    EXPECT_NEAR(p[0].Z, 14, 1e-9);
    EXPECT_NEAR(p[1].D, 9, 1e-9);
}

TEST(Corte_Terreno, LaZonaCortaComoElModeloEntero) {
    // Inside the box, the zone's cut is the whole model's, from the triangles' own edges or from
    // an edge list in an order of its own; the zone keeps only the model about the box.
    Malla m = Malla::Aleatoria(40, 40, 3);
    const Modelo_Corte entero = m.Modelo();
    std::vector<int32_t> va, vb;
    Aristas_De_Triangulos(m.ntri, m.T1, m.T2, m.T3, va, vb);
    Arreglo<int32_t> a, b;
    a.Redim(int32_t(va.size())), b.Redim(int32_t(va.size()));
    for (size_t i = 0; i < va.size(); ++i) {
        // The list backwards, each edge from its other end.
        a[int32_t(i + 1)] = vb[va.size() - 1 - i];
        b[int32_t(i + 1)] = va[va.size() - 1 - i];
    }
    Modelo_Corte lista_entera, zona, zona_lista;
    lista_entera.Carga_Zona(m.n, m.X, m.Y, m.Z, m.ntri, m.T1, m.T2, m.T3, a.Limite_Superior(), &a, &b, -1e9, -1e9, 1e9, 1e9);
    zona.Carga_Zona(m.n, m.X, m.Y, m.Z, m.ntri, m.T1, m.T2, m.T3, 0, nullptr, nullptr, 40, 30, 80, 70);
    zona_lista.Carga_Zona(m.n, m.X, m.Y, m.Z, m.ntri, m.T1, m.T2, m.T3, a.Limite_Superior(), &a, &b, 40, 30, 80, 70);
    EXPECT_EQ(lista_entera.Triangulos(), m.ntri);
    EXPECT_LT(zona.Triangulos(), entero.Triangulos() / 5);
    EXPECT_LT(zona_lista.Aristas(), lista_entera.Aristas() / 5);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> ux(40, 80), uy(30, 70);
    auto igual = [](const std::vector<Corte_Punto>& p, const std::vector<Corte_Punto>& q, int k) {
        ASSERT_EQ(p.size(), q.size()) << "segment " << k;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].D, q[i].D) << "segment " << k << " entry " << i;
            EXPECT_EQ(p[i].Z, q[i].Z) << "segment " << k << " entry " << i;
        }
    };
    for (int k = 0; k < 200; ++k) {
        double x1 = ux(g), y1 = uy(g), x2 = ux(g), y2 = uy(g);
        if (k % 10 == 0) y2 = y1;
        // Through model points, where several edges give one crossing.
        if (k % 10 == 1)
            x1 = 42 + 3 * std::floor((x1 - 40) / 6), y1 = 33 + 3 * std::floor((y1 - 30) / 6), x2 = x1 + 9, y2 = y1 + 9;
        for (Corte_Modo modo : {Corte_Modo::Exacto, Corte_Modo::Clasico}) {
            igual(zona.Corta(x1, y1, x2, y2, modo), entero.Corta(x1, y1, x2, y2, modo), k);
            igual(zona_lista.Corta(x1, y1, x2, y2, modo), lista_entera.Corta(x1, y1, x2, y2, modo), k);
        }
        double z1 = 0, z2 = 0;
        EXPECT_EQ(zona.Cota(x1, y1, z1), entero.Cota(x1, y1, z2));
        EXPECT_EQ(z1, z2);
    }
    // Heights of the model's corners only: a point outside every triangle does not count.
    m.Punto(500, 500, -1000);
    double zmin = 0, zmax = 0;
    ASSERT_TRUE(Cotas_Extremas_Triangulos(m.n, m.Z, m.ntri, m.T1, m.T2, m.T3, zmin, zmax));
    EXPECT_GT(zmin, 80);
    EXPECT_LT(zmax, 120);
    EXPECT_FALSE(Cotas_Extremas_Triangulos(m.n, m.Z, 0, m.T1, m.T2, m.T3, zmin, zmax));
}

// The model shares the arrays it is handed instead of copying them: writing to them afterwards,
// growing them with more points, or dropping the model a copy was taken from changes nothing it
// cuts.
TEST(Corte_Terreno, ElModeloNoCambiaAlCambiarLosArraysQueLoDieron) {
    Malla m = Malla::Aleatoria(40, 40, 3);
    auto cortes = [](const Modelo_Corte& c) {
        std::vector<Corte_Punto> r;
        for (int k = 0; k < 20; ++k) {
            const auto p = c.Corta(-5 + k * 6, -5, 125 - k * 5, 125, k % 2 ? Corte_Modo::Clasico : Corte_Modo::Exacto);
            r.insert(r.end(), p.begin(), p.end());
            double z = 0;
            r.push_back({double(k), c.Cota(3 + k * 5.5, 7 + k * 4.5, z) ? z : -1, -1});
        }
        return r;
    };
    auto igual = [](const std::vector<Corte_Punto>& p, const std::vector<Corte_Punto>& q) {
        ASSERT_EQ(p.size(), q.size());
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].D, q[i].D) << i;
            EXPECT_EQ(p[i].Z, q[i].Z) << i;
            EXPECT_EQ(p[i].Orden, q[i].Orden) << i;
        }
    };
    auto c = std::make_unique<Modelo_Corte>(m.Modelo());
    const std::vector<Corte_Punto> antes = cortes(*c);
    ASSERT_GT(antes.size(), 100u);
    for (int32_t i = 1; i <= m.n; ++i) m.X[i] += 3, m.Z[i] = -m.Z[i];
    for (int32_t t = 0; t <= m.ntri; t += 2) std::swap(m.T1[t], m.T2[t]);
    igual(cortes(*c), antes);
    const Modelo_Corte copia = *c;
    c.reset();
    igual(cortes(copia), antes);
    Modelo_Corte crecido = copia;
    m.Punto(500, 500, 7);
    crecido.Anade_Puntos(m.n, m.X, m.Y, m.Z);
    EXPECT_EQ(crecido.Puntos(), m.n);
    igual(cortes(crecido), antes);
}

namespace {

// A 4 × 4 grid of points 10 apart with uneven heights, two triangles to a cell (diagonals turning
// from cell to cell), the middle cell left out as a hole, a flat triangle lying along the bottom
// row, a triangle naming no point, and a triangle folded over the others whose one side runs
// down the right-hand edge over the hull's own three.
Malla malla_degenerada() {
    Malla m;
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c) m.Punto(10.0 * c, 10.0 * r, 100 + 0.37 * c * c - 1.3 * r + 0.11 * r * c + 0.05 * r * r);
    auto p = [](int r, int c) { return r * 4 + c + 1; };
    m.Triangulo(p(0, 0), p(0, 1), p(0, 2));   // flat, along the bottom row
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1) continue;
            if ((r + c) % 2 == 0) {
                m.Triangulo(p(r, c), p(r, c + 1), p(r + 1, c + 1));
                m.Triangulo(p(r, c), p(r + 1, c + 1), p(r + 1, c));
            } else {
                m.Triangulo(p(r, c), p(r, c + 1), p(r + 1, c));
                m.Triangulo(p(r, c + 1), p(r + 1, c + 1), p(r + 1, c));
            }
        }
    m.Triangulo(p(1, 1), 99, p(1, 2));
    m.Triangulo(p(0, 3), p(3, 3), p(2, 2));
    return m;
}

// The same model with its edges handed over as a list (the triangles' own, in their order), as the
// zone of a profile takes them.
Modelo_Corte con_lista(const Malla& m) {
    std::vector<int32_t> va, vb;
    Aristas_De_Triangulos(m.ntri, m.T1, m.T2, m.T3, va, vb);
    Arreglo<int32_t> a, b;
    a.Redim(int32_t(va.size())), b.Redim(int32_t(va.size()));
    for (size_t i = 0; i < va.size(); ++i) a[int32_t(i + 1)] = va[i], b[int32_t(i + 1)] = vb[i];
    Modelo_Corte lista;
    lista.Carga_Zona(m.n, m.X, m.Y, m.Z, m.ntri, m.T1, m.T2, m.T3, a.Limite_Superior(), &a, &b, -1e9, -1e9, 1e9, 1e9);
    return lista;
}

struct Corte_Caso {
    const char* nombre;
    double x1, y1, x2, y2;
    // What the cut gives, (distance, height) in order, crossing edges exactly and the classic way.
    std::vector<std::pair<double, double>> exacto, clasico;
};

const Corte_Caso cortes_degenerados[] = {
    {"por los vertices de la diagonal", -5, -5, 35, 35,
     {{7.0710678118654755, 100}, {21.213203435596427, 99.230000000000004}, {35.355339059327378, 99.52000000000001}, {49.497474683058329, 100.86999999999999}},
     {{7.0710678118654755, 100}, {21.213203435596427, 99.230000000000004}, {35.355339059327378, 99.52000000000001}, {49.497474683058329, 100.86999999999999}}},
    {"la diagonal al reves", 35, 35, -5, -5,
     {{7.0710678118654755, 100.86999999999999}, {21.213203435596427, 99.52000000000001}, {35.355339059327378, 99.230000000000004}, {49.497474683058329, 100}},
     {{7.0710678118654755, 100.86999999999999}, {21.213203435596427, 99.52000000000001}, {35.355339059327378, 99.230000000000004}, {49.497474683058329, 100}}},
    {"a lo largo de una fila de aristas", -5, 10, 35, 10,
     {{5, 98.75}, {15, 99.230000000000004}, {25, 100.45}, {30, 101.42500000000001}, {35, 102.41}, {35, 102.50999999999999}},
     {{5, 98.75}, {15, 99.230000000000004}, {25, 100.45}, {30, 101.425}, {35, 102.41}, {35, 102.50999999999999}}},
    {"a lo largo del triangulo plano", -5, 0, 35, 0,
     {{5, 100}, {15, 100.37}, {25, 101.48}, {35, 103.33}},
     {{5, 100}, {15, 100.37}, {25, 101.48}, {35, 103.33}}},
    {"a lo largo de una columna", 20, -5, 20, 35,
     {{5, 101.48}, {15, 100.45}, {25, 99.52000000000001}, {35, 98.689999999999998}},
     {{5, 101.48}, {15, 100.45}, {25, 99.52000000000001}, {35, 98.689999999999998}}},
    {"sobre una arista diagonal", 0, 0, 10, 10,
     {{0, 100}, {14.142135623730951, 99.230000000000004}},
     {{0, 100}, {14.142135623730951, 99.230000000000004}}},
    {"casi a lo largo de una fila", -5, 10 + 1e-9, 35, 10 - 1e-9,
     {{5, 98.749999999913754}, {14.999999999749999, 99.229999999959247}, {20, 99.840000000000003}, {25, 100.45000000002575}, {30.000000000250001, 101.42500000009525}, {34.999999999250001, 102.40999999993025}, {35, 102.5100000000615}},
     {{5, 98.75}, {14.999999999750001, 99.230000000000004}, {19.999982236433077, 99.839997832844844}, {25, 100.45}, {30.000000000250001, 101.42500000009525}, {34.999999999250001, 102.41}, {35, 102.5100000000615}}},
    {"fuera del modelo", 40, 40, 50, 60,
     {},
     {}},
    {"entra desde fuera", -10, 5, 5, 5,
     {{10, 99.375}, {15, 99.615000000000009}},
     {{10, 99.375}, {15, 99.615000000000009}}},
    {"a traves del hueco", 5, 15, 25, 15,
     {{0, 98.415000000000006}, {5, 98.710000000000008}, {15, 99.985000000000014}, {17.5, 100.47250000000001}, {20, 100.965}},
     {{0, 98.415000000000006}, {5, 98.710000000000008}, {15, 99.985000000000014}, {17.5, 100.47250000000001}, {20, 100.965}}},
    {"termina en el hueco", 5, 12, 15, 18,
     {{0, 98.760000000000005}, {2.186606960566988, 98.720625000000013}, {5.8309518948453007, 98.710000000000008}},
     {{0, 98.760000000000005}, {2.1866069605669876, 98.720625000000013}, {5.8309518948453007, 98.710000000000008}}},
    {"empieza en un vertice", 10, 0, 30, 20,
     {{0, 100.37}, {0, 100.74000000000001}, {0, 100.37}, {7.0710678118654755, 100.355}, {14.142135623730951, 100.45}, {18.856180831641268, 100.79000000000001}, {21.213203435596427, 100.965}, {28.284271247461902, 101.59}, {28.284271247461902, 101.69}, {28.284271247461902, 101.59}},
     {{0, 100.37}, {0, 100.74000000000001}, {0, 100.37}, {7.0710678118654755, 100.355}, {14.142135623730951, 100.45}, {18.856180831641264, 100.79000000000001}, {21.213203435596427, 100.965}, {28.284271247461902, 101.59}, {28.284271247461902, 101.69}, {28.284271247461902, 101.59}}},
    {"termina en un vertice", 2, 2, 20, 0,
     {{0, 99.846000000000004}, {8.0492312338999259, 100.24333333333334}, {18.110770276274835, 101.48}},
     {{0, 99.846000000000004}, {8.0492312338999259, 100.24333333333334}, {18.110770276274835, 101.48}}},
    {"de longitud nula", 12, 3, 12, 3,
     {{0, 100.25}},
     {{0, 100.25}}},
    {"cruza el borde derecho doble", 25, 15, 35, 15,
     {{0, 100.965}, {5, 102}, {5, 102.09999999999999}},
     {{0, 100.965}, {5, 102}, {5, 102.09999999999999}}},
    {"a lo largo del borde derecho", 30, -5, 30, 35,
     {{5, 103.33}, {15, 102.41}, {25, 101.59}, {35, 100.86999999999999}},
     {{5, 103.33}, {15, 102.41}, {25, 101.59}, {35, 100.86999999999999}}},
};

} // namespace

// Cuts through model points, along edges and flat triangles, off the model and across its hole
// give what they always gave (positions, heights and order, in both ways of crossing edges),
// whether the model finds its edges itself or is handed them as a list; and so do the heights at
// points on corners, on sides, in the hole and off the model.
TEST(Corte_Terreno, CortesDegeneradosFijos) {
    const Malla m = malla_degenerada();
    const Modelo_Corte c = m.Modelo();
    const Modelo_Corte lista = con_lista(m);
    for (const Corte_Caso& k : cortes_degenerados) {
        for (Corte_Modo modo : {Corte_Modo::Exacto, Corte_Modo::Clasico}) {
            const auto& e = modo == Corte_Modo::Exacto ? k.exacto : k.clasico;
            for (const Modelo_Corte* mc : {&c, static_cast<const Modelo_Corte*>(&lista)}) {
                const auto r = mc->Corta(k.x1, k.y1, k.x2, k.y2, modo);
                ASSERT_EQ(r.size(), e.size()) << k.nombre;
                for (size_t i = 0; i < r.size(); ++i) {
                    EXPECT_EQ(r[i].D, e[i].first) << k.nombre << " " << i;
                    EXPECT_EQ(r[i].Z, e[i].second) << k.nombre << " " << i;
                }
            }
        }
    }
    struct Cota_Caso {
        double x, y;
        bool hay;
        double z;
    };
    for (const Cota_Caso& k : {Cota_Caso{10, 10, true, 99.230000000000004}, Cota_Caso{15, 10, true, 99.840000000000003},
                               Cota_Caso{15, 15, false, 0}, Cota_Caso{30, 15, true, 102}, Cota_Caso{-1, 5, false, 0},
                               Cota_Caso{20, 0, true, 101.48}, Cota_Caso{17.5, 12.5, false, 0}}) {
        double z = 0;
        EXPECT_EQ(c.Cota(k.x, k.y, z), k.hay) << k.x << " " << k.y;
        if (k.hay) EXPECT_EQ(z, k.z) << k.x << " " << k.y;
    }
}

// A model cuts by its triangles' sides as it cut by its edge list: the same entries in the same
// order, on lines at random, along the grid's rows and diagonals and through its points.
TEST(Corte_Terreno, LosLadosCortanComoLaListaDeAristas) {
    const Malla m = Malla::Aleatoria(60, 60, 3, 7);
    const Modelo_Corte c = m.Modelo();
    const Modelo_Corte lista = con_lista(m);
    ASSERT_EQ(c.Aristas(), lista.Aristas());
    std::mt19937 g(17);
    std::uniform_real_distribution<double> u(-20, 200);
    std::uniform_int_distribution<int32_t> p(1, m.n);
    for (int k = 0; k < 1500; ++k) {
        double x1 = u(g), y1 = u(g), x2 = u(g), y2 = u(g);
        if (k % 5 == 1) y1 = y2 = 3 * std::round(y1 / 3);                  // along a row of the border
        if (k % 5 == 2) x1 = m.X[p(g)], y1 = m.Y[p(g)];                     // from a model point
        if (k % 5 == 3) {                                                   // through two model points
            const int32_t i = p(g), j = p(g);
            x1 = m.X[i], y1 = m.Y[i], x2 = m.X[j], y2 = m.Y[j];
        }
        if (k % 5 == 4) x1 = y1 = u(g), x2 = y2 = u(g);                     // along the diagonal
        for (Corte_Modo modo : {Corte_Modo::Exacto, Corte_Modo::Clasico}) {
            const auto r = c.Corta(x1, y1, x2, y2, modo), e = lista.Corta(x1, y1, x2, y2, modo);
            ASSERT_EQ(r.size(), e.size()) << "segment " << k;
            for (size_t i = 0; i < r.size(); ++i) {
                ASSERT_EQ(r[i].D, e[i].D) << "segment " << k << " entry " << i;
                ASSERT_EQ(r[i].Z, e[i].Z) << "segment " << k << " entry " << i;
            }
        }
    }
}

// A triangle with a corner that is no number gives no height and no crossing: a cut off the
// model finds nothing, and the others find what they found without it, in order.
TEST(Corte_Terreno, UnaEsquinaSinNumeroNoCuenta) {
    Malla m = malla_degenerada();
    const int32_t raro = m.Punto(std::nan(""), 15, 50);
    m.Triangulo(4, raro, 16);
    m.Triangulo(raro, 1, 2);
    const Modelo_Corte c = m.Modelo();
    double z = 0;
    EXPECT_FALSE(c.Cota(40, 40, z));
    EXPECT_FALSE(c.Cota(-5, 15, z));
    for (const Corte_Caso& k : cortes_degenerados) {
        const auto r = c.Corta(k.x1, k.y1, k.x2, k.y2);
        ASSERT_EQ(r.size(), k.exacto.size()) << k.nombre;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].D, k.exacto[i].first) << k.nombre << " " << i;
            EXPECT_EQ(r[i].Z, k.exacto[i].second) << k.nombre << " " << i;
        }
    }
}

// A point far off (300 km, 10,000 km) joined to the model's top row and right column by fans of
// triangles: cuts within the model, out to the far point and near it find what the scan of every
// edge finds, from the triangles' own edges or from a list; a point of the fans has its height;
// and a cut within the model visits as few cells and triangles as without the far point.
TEST(Corte_Terreno, UnPuntoLejanoNoLlenaLasCeldas) {
    const int n = 40;
    const Malla base = Malla::Aleatoria(n, n, 3);
    auto p = [&](int r, int c) { return r * (n + 1) + c + 1; };
    const auto cortes = [](double x0, double y0, double lado, int cuantos, unsigned semilla) {
        std::mt19937 g(semilla);
        std::uniform_real_distribution<double> u(x0, x0 + lado);
        std::vector<std::array<double, 4>> r;
        for (int k = 0; k < cuantos; ++k) r.push_back({u(g), u(g), u(g), u(g)});
        return r;
    };
    const auto dentro = cortes(-10, -10, 140, 300, 21);
    const Modelo_Corte solo = base.Modelo();
    const auto coste = [&](const Modelo_Corte& c) {
        Modelo_Corte::Coste_Corte r;
        for (const auto& k : dentro) {
            const auto e = c.Coste(k[0], k[1], k[2], k[3]);
            r.celdas += e.celdas, r.triangulos += e.triangulos;
        }
        return r;
    };
    const auto sin = coste(solo);
    for (const double lejos : {300e3, 1e7}) {
        SCOPED_TRACE(lejos);
        Malla m = base;
        const double d = 120 + lejos / std::sqrt(2.0);
        const int32_t f = m.Punto(d, d, 50);
        for (int k = 0; k < n; ++k) m.Triangulo(p(n, k), p(n, k + 1), f), m.Triangulo(p(k, n), f, p(k + 1, n));
        const Modelo_Corte c = m.Modelo(), lista = con_lista(m);
        EXPECT_EQ(c.Apartados(), size_t(2 * n));
        const auto con = coste(c);
        EXPECT_LE(con.celdas, 2 * sin.celdas);
        EXPECT_LE(con.triangulos, 2 * sin.triangulos);
        auto todos = dentro;
        for (const auto& k : cortes(d - 60, d - 60, 120, 60, 22)) todos.push_back(k);     // about the far point
        for (const auto& k : cortes(-10, -10, 140, 60, 23)) todos.push_back({k[0], k[1], d + k[2] - 60, d + k[3] - 60}); // out to it
        todos.push_back({0, 120, 200, 120});                                              // along the top row and beyond
        for (size_t k = 0; k < todos.size(); ++k) {
            const auto [x1, y1, x2, y2] = todos[k];
            como_el_barrido(m, c, x1, y1, x2, y2, int(k));
            const auto r = c.Corta(x1, y1, x2, y2), e = lista.Corta(x1, y1, x2, y2);
            ASSERT_EQ(r.size(), e.size()) << "segment " << k;
            for (size_t i = 0; i < r.size(); ++i) ASSERT_TRUE(r[i].D == e[i].D && r[i].Z == e[i].Z) << "segment " << k;
        }
        // Heights: in the fans (as the point nears the far one), and within the model as without it.
        double z = 0, z0 = 0;
        EXPECT_TRUE(c.Cota(120 + 0.5 * (d - 120), 60 + 0.5 * (d - 60), z));  // halfway out along a fan
        EXPECT_TRUE(c.Cota(140, 200, z));
        for (const auto& k : dentro)
            if (solo.Cota(k[0], k[1], z0)) ASSERT_TRUE(c.Cota(k[0], k[1], z) && z == z0);
    }
}
