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
        const auto esperado = corte_por_barrido(m, c, x1, y1, x2, y2);
        const auto hallado = c.Corta(x1, y1, x2, y2, Corte_Modo::Clasico);
        ASSERT_EQ(hallado.size(), esperado.size()) << "segment " << k;
        for (size_t i = 0; i < hallado.size(); ++i) {
            EXPECT_EQ(hallado[i].D, esperado[i].D) << "segment " << k << " entry " << i;
            EXPECT_EQ(hallado[i].Z, esperado[i].Z) << "segment " << k << " entry " << i;
        }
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
