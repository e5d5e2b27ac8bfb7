// Cells by levels hand out, for any query, every item that meets it, on the layouts that split
// their cells: a dense core in a sparse halo, a 1 cm lattice in a wide spread, many boxes at one
// place or at a few, large items beside small ones and one far off; each cell's list ascending.
// Segments and triangles are found through the cells their shape meets.
#include "kernels/celdas_niveles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace qlm;

namespace {

using Caja = Celdas_Niveles::Caja;

// Boxes (most of them points, some small, a few large) laid out in a named way.
std::vector<Caja> disposicion(const std::string& nombre, int n, std::mt19937& g) {
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Caja> r;
    for (int i = 0; i < n; ++i) {
        double x = 1000 * u(g), y = 1000 * u(g), t = i % 7 == 0 ? 3 * u(g) : 0;
        if (nombre == "nucleo") {
            const double d = -60 * std::log(1 - u(g)), a = 2 * std::numbers::pi * u(g);
            x = d * std::cos(a), y = d * std::sin(a);
        } else if (nombre == "detalle" && i % 2 == 0) {
            x = 0.01 * (i / 2 % 100), y = 0.01 * (i / 200), t = i % 14 == 0 ? 0.01 : 0;
        } else if (nombre == "un_sitio" && i % 10 < 3) {
            x = y = 500, t = 0;
        } else if (nombre == "tres_sitios" && i % 4 != 0) {
            x = y = 100.0 * (i % 4), t = 0;
        } else if (nombre == "grandes" && i % 50 == 0) {
            t = 50 + 400 * u(g);
        }
        r.push_back({x, y, x + t, y + t * (i % 3 == 0 ? 0.1 : 1)});
    }
    if (nombre == "grandes") r.back() = {3e5, 3e5, 3e5, 3e5};
    return r;
}

bool toca(const Caja& a, const Caja& b) { return !(a.x0 > b.x1 || a.x1 < b.x0 || a.y0 > b.y1 || a.y1 < b.y0); }

} // namespace

TEST(Celdas_Niveles, CadaConsultaDaLoQueLaToca) {
    for (const std::string nombre : {"uniforme", "nucleo", "detalle", "un_sitio", "tres_sitios", "grandes"}) {
        SCOPED_TRACE(nombre);
        std::mt19937 g(5);
        const std::vector<Caja> cajas = disposicion(nombre, 20000, g);
        const Celdas_Niveles c(cajas, 2);
        // Queries at boxes, a point, a centimetre, a few metres, a few hundred across.
        double dados = 0, ciertos = 0;
        for (int q = 0; q < 400; ++q) {
            const Caja& k = cajas[g() % cajas.size()];
            const double lado = std::array{0.0, 0.01, 3.0, 300.0}[size_t(q % 4)], dx = (q % 3 - 1) * 0.004;
            const Caja consulta{k.x0 + dx - lado / 2, k.y0 - lado / 2, k.x0 + dx + lado / 2, k.y0 + lado / 2};
            c.Listas_Por_Celda(consulta.x0, consulta.y0, consulta.x1, consulta.y1,
                               [&](const int32_t* a, const int32_t* b, const Caja*) { EXPECT_TRUE(std::is_sorted(a, b)); });
            std::vector<int32_t> vistos;
            c.Visita(consulta.x0, consulta.y0, consulta.x1, consulta.y1, [&](int32_t i) { vistos.push_back(i); });
            std::sort(vistos.begin(), vistos.end());
            for (int32_t i = 0; i < int32_t(cajas.size()); ++i)
                if (toca(cajas[size_t(i)], consulta)) ASSERT_TRUE(std::binary_search(vistos.begin(), vistos.end(), i)) << q << ' ' << i;
            if (lado < 1) {
                dados += double(vistos.size());
                for (const Caja& k : cajas) ciertos += toca(k, consulta);
            }
            if (lado == 0) {
                std::vector<int32_t> punto;
                c.Listas_Punto(consulta.x0, consulta.y0, [&](const int32_t* a, const int32_t* b, const Caja*) { punto.insert(punto.end(), a, b); });
                std::sort(punto.begin(), punto.end());
                for (int32_t i = 0; i < int32_t(cajas.size()); ++i)
                    if (toca(cajas[size_t(i)], consulta)) ASSERT_TRUE(std::binary_search(punto.begin(), punto.end(), i)) << q << ' ' << i;
            }
        }
        // The small queries meet about what lies there: a crowd at one place, or the items of a
        // fine lattice, only where they are.
        std::printf("%-12s dados %.2f ciertos %.2f memoria %.1f\n", nombre.c_str(), dados / 200, ciertos / 200, double(c.Memoria()) / double(cajas.size()));
        EXPECT_LE(dados, 2 * ciertos + 8 * 200);
        // A few bytes an item, whatever the layout.
        EXPECT_LT(c.Memoria(), 40 * cajas.size());
    }
}

namespace {

struct P {
    double x, y;
};

double giro(P a, P b, P c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Whether segments a-b and c-d share a point.
bool se_tocan(P a, P b, P c, P d) {
    const double d1 = giro(a, b, c), d2 = giro(a, b, d), d3 = giro(c, d, a), d4 = giro(c, d, b);
    const auto en = [](P p, P q, P r) { return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y); };
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && en(a, b, c)) || (d2 == 0 && en(a, b, d)) || (d3 == 0 && en(c, d, a)) || (d4 == 0 && en(c, d, b));
}

// Whether triangle a, b, c (either way round) holds p, its sides included.
bool contiene(P a, P b, P c, P p) {
    const double s1 = giro(a, b, p), s2 = giro(b, c, p), s3 = giro(c, a, p);
    return !((s1 < 0 || s2 < 0 || s3 < 0) && (s1 > 0 || s2 > 0 || s3 > 0));
}

} // namespace

// Segments filed in the cells they cross, and triangles in the cells their shape meets: a
// segment query finds every one it touches, a point query every triangle that holds the point,
// among short ones in a dense patch, longer ones around, slivers across and one far off.
TEST(Celdas_Niveles, SegmentosYTriangulosPorSuForma) {
    std::mt19937 g(9);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<P> v(1);
    const auto punto = [&](double x, double y) {
        v.push_back({x, y});
        return int32_t(v.size()) - 1;
    };
    std::vector<int32_t> a, b, t1, t2, t3;
    for (int i = 0; i < 6000; ++i) {
        // A 5 cm patch of centimetre pieces, pieces of a few metres over 300 m, slivers across.
        double x = 300 * u(g), y = 300 * u(g), dx = 4 * u(g) - 2, dy = 4 * u(g) - 2;
        if (i % 3 == 0) x = 150 + 0.05 * u(g), y = 150 + 0.05 * u(g), dx *= 0.005, dy *= 0.005;
        if (i % 97 == 0) dx = 300 * u(g) - x, dy = 300 * u(g) - y;
        if (i % 1000 == 0) dx = dy = 2e5;
        const int32_t p = punto(x, y), q = punto(x + dx, y + dy), r = punto(x + dx * u(g), y - dy * u(g));
        a.push_back(p), b.push_back(q), t1.push_back(p), t2.push_back(q), t3.push_back(r);
    }
    std::vector<Celdas_Niveles::Segmento> segmentos;
    for (size_t k = 0; k < a.size(); ++k) segmentos.push_back({v[size_t(a[k])].x, v[size_t(a[k])].y, v[size_t(b[k])].x, v[size_t(b[k])].y});
    std::vector<double> x, y;
    for (const P& p : v) x.push_back(p.x), y.push_back(p.y);
    const Celdas_Niveles lineas(segmentos, 1), triangulos = Celdas_Niveles::De_Triangulos(x, y, t1, t2, t3, 8, 1);
    for (int q = 0; q < 600; ++q) {
        // Short and long queries from the patch, anywhere, along an axis.
        P c{300 * u(g), 300 * u(g)}, d{c.x + 20 * u(g) - 10, c.y + 20 * u(g) - 10};
        if (q % 3 == 0) c = {150 + 0.05 * u(g), 150 + 0.05 * u(g)}, d = {c.x + 0.02 * u(g), c.y - 0.02 * u(g)};
        if (q % 5 == 0) d.y = c.y;
        std::vector<int32_t> vistos;
        lineas.Listas_Segmento(c.x, c.y, d.x, d.y, 0, [&](const int32_t* p, const int32_t* e, const Caja*) { vistos.insert(vistos.end(), p, e); });
        std::sort(vistos.begin(), vistos.end());
        for (size_t k = 0; k < a.size(); ++k)
            if (se_tocan(c, d, v[size_t(a[k])], v[size_t(b[k])])) ASSERT_TRUE(std::binary_search(vistos.begin(), vistos.end(), int32_t(k))) << q << ' ' << k;
        vistos.clear();
        triangulos.Listas_Segmento(c.x, c.y, d.x, d.y, 0, [&](const int32_t* p, const int32_t* e, const Caja*) { vistos.insert(vistos.end(), p, e); });
        std::vector<int32_t> en_punto;
        triangulos.Listas_Punto(c.x, c.y, [&](const int32_t* p, const int32_t* e, const Caja*) { en_punto.insert(en_punto.end(), p, e); });
        std::sort(vistos.begin(), vistos.end()), std::sort(en_punto.begin(), en_punto.end());
        for (size_t k = 0; k < t1.size(); ++k) {
            const P pa = v[size_t(t1[k])], pb = v[size_t(t2[k])], pc = v[size_t(t3[k])];
            if (se_tocan(c, d, pa, pb) || se_tocan(c, d, pb, pc) || se_tocan(c, d, pc, pa) || contiene(pa, pb, pc, c))
                ASSERT_TRUE(std::binary_search(vistos.begin(), vistos.end(), int32_t(k))) << q << ' ' << k;
            if (contiene(pa, pb, pc, c)) ASSERT_TRUE(std::binary_search(en_punto.begin(), en_punto.end(), int32_t(k))) << q << ' ' << k;
        }
    }
}

// The sets at the edges: none, one, all at one place, all on one line along each axis, far out
// at 1e10, boxes that are no number (every query meets them), a segment of no length.
TEST(Celdas_Niveles, LosCasosDeLosBordes) {
    const auto halla = [](const Celdas_Niveles& c, const Caja& q) {
        std::vector<int32_t> r;
        c.Visita(q.x0, q.y0, q.x1, q.y1, [&](int32_t i) { r.push_back(i); });
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    };
    // Those given, among a few more of their cells.
    const auto entre = [](const std::vector<int32_t>& dados, std::vector<int32_t> esperados) {
        return std::includes(dados.begin(), dados.end(), esperados.begin(), esperados.end()) && dados.size() <= esperados.size() + 4;
    };
    EXPECT_TRUE(halla(Celdas_Niveles(std::vector<Caja>{}, 2), {0, 0, 1, 1}).empty());
    EXPECT_EQ(halla(Celdas_Niveles(std::vector<Caja>{{5, 5, 5, 5}}, 2), {4, 4, 6, 6}), std::vector<int32_t>{0});
    std::vector<Caja> sitio(5000, Caja{7, 7, 7, 7}), x(5000), y(5000), lejos(5000);
    for (int i = 0; i < 5000; ++i)
        x[size_t(i)] = {i * 0.5, 3, i * 0.5, 3}, y[size_t(i)] = {3, i * 0.5, 3, i * 0.5}, lejos[size_t(i)] = {1e10 + i, 1e10, 1e10 + i, 1e10 + 1};
    const Celdas_Niveles en_sitio(sitio, 2), en_x(x, 2), en_y(y, 2), en_lejos(lejos, 2);
    EXPECT_EQ(halla(en_sitio, {7, 7, 7, 7}).size(), 5000u);
    EXPECT_TRUE(halla(en_sitio, {7.001, 7, 8, 8}).empty());
    EXPECT_TRUE(entre(halla(en_x, {100, 2, 101, 4}), {200, 201, 202}));
    EXPECT_TRUE(entre(halla(en_y, {2, 100, 4, 101}), {200, 201, 202}));
    EXPECT_TRUE(entre(halla(en_lejos, {1e10 + 10, 1e10, 1e10 + 11, 1e10}), {10, 11}));
    std::vector<Caja> raras{{0, 0, 1, 1}, {NAN, 0, 1, 1}, {0, 0, INFINITY, 1}, {2, 2, 3, 3}};
    EXPECT_TRUE(entre(halla(Celdas_Niveles(raras, 2), {2.5, 2.5, 2.5, 2.5}), {1, 2, 3}));
    const std::vector<Celdas_Niveles::Segmento> punto{{4, 4, 4, 4}, {0, 0, 8, 8}};
    std::vector<int32_t> vistos;
    Celdas_Niveles(punto, 1).Listas_Segmento(4, 3, 4, 5, 0, [&](const int32_t* a, const int32_t* b, const Caja*) { vistos.insert(vistos.end(), a, b); });
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, (std::vector<int32_t>{0, 1}));
}
