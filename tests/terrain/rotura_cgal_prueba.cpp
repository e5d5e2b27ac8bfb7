// The breakline engine against CGAL's constrained Delaunay triangulation of the same points and
// segments, and the invariants of what it leaves: the segment is a side, the triangles tile the
// same area without overlapping, every side is shared by at most two triangles, and the
// triangles it did not cross keep their slots.
#include "oraculo_cgal.h"
#include "terrain/motor_rotura.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>

namespace {

using Triada = std::array<int32_t, 3>;

struct Modelo {
    std::vector<double> x{0}, y{0};        // point 0 is no point
    int32_t ntri = -1;
    qlm::Arreglo<int32_t> t1, t2, t3;
};

Triada ordenada(int32_t a, int32_t b, int32_t c) {
    Triada t{a, b, c};
    std::sort(t.begin(), t.end());
    return t;
}

// CGAL's triangulation of the model's points with the segments forced, as sorted corner triples.
std::set<Triada> referencia(const Modelo& m, const std::vector<std::pair<int32_t, int32_t>>& segmentos) {
    // Point i at i - 1: point 0 is none.
    std::vector<oraculo::Segmento> s;
    for (const auto& [a, b] : segmentos) s.push_back({a - 1, b - 1});
    const oraculo::Delaunay_Restringida_Cgal cdt(std::span(m.x).subspan(1), std::span(m.y).subspan(1), s);
    std::set<Triada> r;
    for (const oraculo::Triada& t : cdt.Triangulos()) r.insert(ordenada(t[0] + 1, t[1] + 1, t[2] + 1));
    return r;
}

std::set<Triada> triadas(const Modelo& m) {
    std::set<Triada> r;
    for (int32_t k = 0; k <= m.ntri; ++k) r.insert(ordenada(m.t1[k], m.t2[k], m.t3[k]));
    return r;
}

// The Delaunay triangulation of the points, written into the triangle arrays (counter-clockwise).
void triangula(Modelo& m) {
    const std::set<Triada> r = referencia(m, {});
    m.ntri = int32_t(r.size()) - 1;
    m.t1.Redim(m.ntri), m.t2.Redim(m.ntri), m.t3.Redim(m.ntri);
    int32_t k = 0;
    for (const Triada& t : r) {
        Triada c = t;
        const double o = (m.x[size_t(c[1])] - m.x[size_t(c[0])]) * (m.y[size_t(c[2])] - m.y[size_t(c[0])]) -
                         (m.y[size_t(c[1])] - m.y[size_t(c[0])]) * (m.x[size_t(c[2])] - m.x[size_t(c[0])]);
        if (o < 0) std::swap(c[1], c[2]);
        m.t1[k] = c[0], m.t2[k] = c[1], m.t3[k] = c[2];
        ++k;
    }
}

double area(const Modelo& m, int32_t k) {
    const int32_t a = m.t1[k], b = m.t2[k], c = m.t3[k];
    return ((m.x[size_t(b)] - m.x[size_t(a)]) * (m.y[size_t(c)] - m.y[size_t(a)]) -
            (m.y[size_t(b)] - m.y[size_t(a)]) * (m.x[size_t(c)] - m.x[size_t(a)])) / 2;
}

// The model is a valid triangulation: all triangles turn the same way, each side is used at most
// twice and then in opposite directions.
void comprueba_valido(const Modelo& m) {
    std::map<std::pair<int32_t, int32_t>, int> dirigidos;
    for (int32_t k = 0; k <= m.ntri; ++k) {
        ASSERT_GT(area(m, k), 0) << "triangle " << k;
        const int32_t c[3] = {m.t1[k], m.t2[k], m.t3[k]};
        for (int i = 0; i < 3; ++i) ++dirigidos[{c[i], c[(i + 1) % 3]}];
    }
    for (const auto& [lado, n] : dirigidos) EXPECT_EQ(n, 1) << lado.first << "-" << lado.second;
}

bool es_lado(const Modelo& m, int32_t a, int32_t b) {
    for (int32_t k = 0; k <= m.ntri; ++k) {
        const int32_t c[3] = {m.t1[k], m.t2[k], m.t3[k]};
        if (std::count(c, c + 3, a) && std::count(c, c + 3, b)) return true;
    }
    return false;
}

double area_total(const Modelo& m) {
    double s = 0;
    for (int32_t k = 0; k <= m.ntri; ++k) s += area(m, k);
    return s;
}

qlm::Rotura_Resultado fuerza(qlm::Motor_Rotura_MDT& motor, Modelo& m, int32_t a, int32_t b) {
    return motor.Fuerza(a, b, m.x, m.y, m.ntri, m.t1, m.t2, m.t3);
}

void prepara(qlm::Motor_Rotura_MDT& motor, const Modelo& m) {
    motor.Prepara(m.x, m.y, int32_t(m.x.size()) - 1, m.ntri, m.t1.Datos(), m.t2.Datos(), m.t3.Datos());
}

Modelo aleatorio(int n, unsigned semilla) {
    Modelo m;
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> d(0, 1000);
    for (int i = 0; i < n; ++i) m.x.push_back(500000 + d(rng)), m.y.push_back(4000000 + d(rng));
    triangula(m);
    return m;
}

} // namespace

// One segment between random corners, in many models: the same triangles as CGAL's constrained
// triangulation, and the triangles it did not cross untouched in their slots.
TEST(Motor_Rotura, UnSegmentoComoLaTriangulacionRestringidaDeCgal) {
    for (unsigned semilla = 1; semilla <= 40; ++semilla) {
        Modelo m = aleatorio(300, semilla);
        std::mt19937 rng(semilla * 7);
        std::uniform_int_distribution<int32_t> d(1, 300);
        const int32_t a = d(rng), b = d(rng);
        if (a == b) continue;
        const Modelo antes = m;
        qlm::Motor_Rotura_MDT motor;
        prepara(motor, m);
        const auto r = fuerza(motor, m, a, b);
        ASSERT_TRUE(r == qlm::Rotura_Resultado::Insertado || r == qlm::Rotura_Resultado::Ya_Era_Lado);
        EXPECT_EQ(triadas(m), referencia(m, {{a, b}})) << "seed " << semilla;
        EXPECT_EQ(m.ntri, antes.ntri);
        comprueba_valido(m);
        const auto& c = motor.Cambiados();
        for (int32_t k = 0; k <= m.ntri; ++k)
            if (!std::binary_search(c.begin(), c.end(), k))
                EXPECT_EQ(ordenada(m.t1[k], m.t2[k], m.t3[k]), ordenada(antes.t1[k], antes.t2[k], antes.t3[k]));
    }
}

// A breakline of many segments (a random walk that never crosses itself), one after another on
// the same engine: CGAL's triangulation with all of them forced.
TEST(Motor_Rotura, UnaPolilineaSegmentoASegmento) {
    Modelo m = aleatorio(2000, 11);
    qlm::Motor_Rotura_MDT motor;
    prepara(motor, m);
    const double total = area_total(m);
    // The points nearest to a spiral, in order.
    std::vector<int32_t> camino;
    for (int k = 0; k < 60; ++k) {
        const double ang = k * 0.35, rad = 40 + 6.5 * k;
        const double px = 500500 + rad * std::cos(ang), py = 4000500 + rad * std::sin(ang);
        int32_t mejor = 1;
        for (int32_t i = 1; i < int32_t(m.x.size()); ++i)
            if (std::hypot(m.x[size_t(i)] - px, m.y[size_t(i)] - py) <
                std::hypot(m.x[size_t(mejor)] - px, m.y[size_t(mejor)] - py))
                mejor = i;
        if (camino.empty() || camino.back() != mejor) camino.push_back(mejor);
    }
    std::vector<std::pair<int32_t, int32_t>> segmentos;
    for (size_t i = 1; i < camino.size(); ++i) {
        segmentos.push_back({camino[i - 1], camino[i]});
        fuerza(motor, m, camino[i - 1], camino[i]);
    }
    for (const auto& s : segmentos) EXPECT_TRUE(es_lado(m, s.first, s.second));
    EXPECT_EQ(triadas(m), referencia(m, segmentos));
    EXPECT_NEAR(area_total(m), total, 1e-6 * total);
    comprueba_valido(m);
}

// On an exact grid the segment runs through corners: it is forced stretch by stretch, corner to
// corner, and each stretch is a side.
TEST(Motor_Rotura, SegmentoQuePasaPorEsquinas) {
    Modelo m;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i) m.x.push_back(i * 10.0), m.y.push_back(j * 10.0);
    triangula(m);
    const auto p = [](int i, int j) { return 1 + j * 9 + i; };
    qlm::Motor_Rotura_MDT motor;
    prepara(motor, m);
    // A knight's move repeated: (0,0) to (8,4) passes through (2,1), (4,2) and (6,3).
    EXPECT_EQ(fuerza(motor, m, p(0, 0), p(8, 4)), qlm::Rotura_Resultado::Insertado);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(es_lado(m, p(2 * k, k), p(2 * k + 2, k + 1)));
    comprueba_valido(m);
    EXPECT_NEAR(area_total(m), 6400, 1e-9);
    // Along grid lines the sides are there already: nothing changes.
    const Modelo antes = m;
    EXPECT_EQ(fuerza(motor, m, p(0, 8), p(8, 8)), qlm::Rotura_Resultado::Ya_Era_Lado);
    EXPECT_EQ(triadas(m), triadas(antes));
}

// The cases the engine refuses leave the arrays exactly as they were.
TEST(Motor_Rotura, LoQueRehusaNoCambiaNada) {
    // A U-shaped model: the segment across the notch leaves it.
    Modelo m;
    const double px[] = {0, 10, 20, 30, 30, 20, 10, 0, 10, 20};
    const double py[] = {0, 0, 0, 0, 30, 30, 30, 30, 20, 20};
    for (int i = 0; i < 10; ++i) m.x.push_back(px[i]), m.y.push_back(py[i]);
    // Corners 1..10; the notch between 9 (10,20), 10 (20,20) and the top side 6-7 is left open.
    const Triada t[] = {{1, 2, 9}, {2, 3, 10}, {2, 10, 9}, {3, 4, 10}, {4, 5, 10}, {5, 6, 10}, {1, 9, 8}, {9, 7, 8}};
    m.ntri = 7;
    m.t1.Redim(7), m.t2.Redim(7), m.t3.Redim(7);
    for (int k = 0; k < 8; ++k) m.t1[k] = t[k][0], m.t2[k] = t[k][1], m.t3[k] = t[k][2];
    comprueba_valido(m);
    m.x.push_back(15), m.y.push_back(25);   // 11: in the notch, outside the model
    m.x.push_back(15), m.y.push_back(5);    // 12: inside the model
    const Modelo antes = m;
    qlm::Motor_Rotura_MDT motor;
    prepara(motor, m);
    const struct {
        int32_t a, b;
        qlm::Rotura_Resultado r;
    } casos[] = {
        {7, 6, qlm::Rotura_Resultado::Sale_Del_Modelo},    // across the notch
        {8, 5, qlm::Rotura_Resultado::Sale_Del_Modelo},    // across the notch, many triangles first
        {12, 11, qlm::Rotura_Resultado::Extremo_Fuera},    // one end in the notch (the other is put in first)
        {0, 3, qlm::Rotura_Resultado::Extremo_No_Valido},
        {3, 13, qlm::Rotura_Resultado::Extremo_No_Valido},
        {4, 4, qlm::Rotura_Resultado::Mismo_Punto},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fuerza(motor, m, c.a, c.b), c.r) << c.a << "-" << c.b;
        EXPECT_EQ(m.ntri, antes.ntri);
        for (int32_t k = 0; k <= m.ntri; ++k)
            EXPECT_EQ((Triada{m.t1[k], m.t2[k], m.t3[k]}), (Triada{antes.t1[k], antes.t2[k], antes.t3[k]}));
    }
    // The engine still works after refusing: a segment inside the model.
    EXPECT_EQ(fuerza(motor, m, 1, 10), qlm::Rotura_Resultado::Insertado);
    EXPECT_TRUE(es_lado(m, 1, 10));
    comprueba_valido(m);
}

// An end that is a point inside the model but no corner yet is put in first: inside a triangle
// (three from one) or on a side (four from two), then the segment is forced.
TEST(Motor_Rotura, ExtremosQueNoSonEsquinas) {
    Modelo m = aleatorio(200, 5);
    const double total = area_total(m);
    // A point inside, and the middle of an inner side.
    m.x.push_back(500503.25), m.y.push_back(4000497.5);
    const int32_t dentro = int32_t(m.x.size()) - 1;
    int32_t k = 0;
    while (k <= m.ntri && (m.x[size_t(m.t1[k])] < 500100 || m.x[size_t(m.t1[k])] > 500900 || m.y[size_t(m.t1[k])] < 4000100 || m.y[size_t(m.t1[k])] > 4000900)) ++k;
    m.x.push_back((m.x[size_t(m.t1[k])] + m.x[size_t(m.t2[k])]) / 2);
    m.y.push_back((m.y[size_t(m.t1[k])] + m.y[size_t(m.t2[k])]) / 2);
    const int32_t en_lado = int32_t(m.x.size()) - 1;
    qlm::Motor_Rotura_MDT motor;
    prepara(motor, m);
    const int32_t n0 = m.ntri;
    EXPECT_EQ(fuerza(motor, m, dentro, en_lado), qlm::Rotura_Resultado::Insertado);
    EXPECT_TRUE(es_lado(m, dentro, en_lado));
    // Two slots for the point inside, two for the one on the side (unless it is a side already).
    EXPECT_EQ(m.ntri, n0 + 4);
    EXPECT_NEAR(area_total(m), total, 1e-6 * total);
    comprueba_valido(m);
    EXPECT_GE(motor.Triangulo_De(dentro), 0);
    EXPECT_GE(motor.Triangulo_De(en_lado), 0);
}
