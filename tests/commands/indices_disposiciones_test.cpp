// The spatial indexes cost about the same on every layout a surveyor meets: one compact site, a
// point or a second site far off, two sites apart, a corridor along or across the axes. Every
// layout holds the same points over the same area (so the same points fall in a pick's box), and
// a query among the data must meet at most twice the candidates of the compact layout, plus one.
// The candidates themselves are checked against a scan.
#include "kernels/celdas_niveles.h"
#include "work/sel_indices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace qlm;

namespace {

constexpr int32_t N = 40000;
constexpr double Area = 4e6; // m2, whatever the layout
constexpr double X0 = 450000, Y0 = 4470000;

struct Disposicion {
    std::string nombre;
    std::vector<double> x, y; // points 0..N-1
};

// Points evenly at random over a rectangle w by h turned by `giro` about (x0, y0).
void rectangulo(Disposicion& d, std::mt19937& g, int32_t n, double x0, double y0, double w, double h, double giro) {
    std::uniform_real_distribution<double> u(0, 1);
    const double c = std::cos(giro), s = std::sin(giro);
    for (int32_t i = 0; i < n; ++i) {
        const double a = u(g) * w, b = u(g) * h;
        d.x.push_back(x0 + a * c - b * s), d.y.push_back(y0 + a * s + b * c);
    }
}

std::vector<Disposicion> disposiciones() {
    std::vector<Disposicion> r;
    std::mt19937 g(11);
    const auto sitios = [&](const char* nombre, double parte, double dx, double dy) {
        // A main site and a second one of the same density holding `parte` of the points.
        Disposicion d{nombre, {}, {}};
        const int32_t n2 = int32_t(std::lround(N * parte));
        const double l1 = std::sqrt(Area * (1 - parte)), l2 = std::sqrt(Area * parte);
        rectangulo(d, g, N - n2, X0, Y0, l1, l1, 0);
        if (n2 > 0) rectangulo(d, g, n2, X0 + dx, Y0 + dy, l2, l2, 0);
        return d;
    };
    r.push_back(sitios("compacto", 0, 0, 0));
    {
        Disposicion d = sitios("un_punto_lejano", 0, 0, 0);
        d.x.back() = X0 + 212132, d.y.back() = Y0 + 212132; // 300 km to the north-east
        r.push_back(d);
    }
    r.push_back(sitios("segundo_sitio_4", 0.04, 300000, 0));
    r.push_back(sitios("segundo_sitio_10", 0.10, 300000, 0));
    r.push_back(sitios("dos_sitios_50km_ne", 0.5, 35355, 35355));
    {
        Disposicion d{"corredor_e", {}, {}};
        rectangulo(d, g, N, X0, Y0, Area / 100, 100, 0);
        r.push_back(d);
    }
    {
        Disposicion d{"corredor_ne", {}, {}};
        rectangulo(d, g, N, X0, Y0, Area / 100, 100, std::atan(1.0));
        r.push_back(d);
    }
    return r;
}

// Query boxes of side `s` at random points of the layout.
std::vector<std::array<double, 4>> consultas(const Disposicion& d, double s, int n) {
    std::mt19937 g(5);
    std::vector<std::array<double, 4>> q;
    for (int k = 0; k < n; ++k) {
        const size_t i = g() % size_t(N);
        q.push_back({d.x[i] - s / 2, d.y[i] - s / 2, d.x[i] + s / 2, d.y[i] + s / 2});
    }
    return q;
}

bool toca(const std::array<double, 4>& c, double x0, double y0, double x1, double y1) {
    return !(x0 > c[2] || x1 < c[0] || y0 > c[3] || y1 < c[1]);
}

// Candidates a query meets on average in each index, for each layout; each query's candidates
// checked against a scan of the boxes.
struct Costes {
    double puntos = 0, segmentos = 0, extremos = 0, lineas = 0;
};

Costes mide(const Disposicion& d) {
    Costes c;
    // The pickers' point grid (points 1..N) and a grid of short segments' boxes from each point.
    std::vector<double> X{0}, Y{0};
    X.insert(X.end(), d.x.begin(), d.x.end());
    Y.insert(Y.end(), d.y.begin(), d.y.end());
    Rejilla_Cajas puntos, segmentos;
    Rejilla_De_Puntos(puntos, X, Y, N);
    std::vector<Rejilla_Cajas::Caja> cajas;
    std::vector<Celdas_Niveles::Caja> lin, ext;
    for (int32_t i = 0; i < N; ++i) {
        const double ang = i * 2.399963, bx = d.x[size_t(i)] + 3 * std::cos(ang), by = d.y[size_t(i)] + 3 * std::sin(ang);
        const Rejilla_Cajas::Caja k{i, std::min(d.x[size_t(i)], bx), std::min(d.y[size_t(i)], by), std::max(d.x[size_t(i)], bx),
                                    std::max(d.y[size_t(i)], by)};
        cajas.push_back(k);
        lin.push_back({k.x0, k.y0, k.x1, k.y1});
        ext.push_back({d.x[size_t(i)], d.y[size_t(i)], d.x[size_t(i)], d.y[size_t(i)]});
    }
    segmentos.Construye(cajas);
    // The model from polylines' indexes: line ends about two a cell, lines about one.
    const Celdas_Niveles extremos(ext, 2), lineas(lin, 1);
    std::vector<int32_t> ids;
    const auto picks = consultas(d, 1.0, 2000);
    for (const auto& q : picks) {
        EXPECT_TRUE(puntos.Consulta(q[0], q[1], q[2], q[3], ids));
        c.puntos += double(ids.size()) / double(picks.size());
        EXPECT_TRUE(segmentos.Consulta(q[0], q[1], q[2], q[3], ids));
        c.segmentos += double(ids.size()) / double(picks.size());
    }
    const auto cajas10 = consultas(d, 10.0, 2000);
    for (const auto& q : cajas10) {
        extremos.Visita(q[0], q[1], q[2], q[3], [&](int32_t) { c.extremos += 1.0 / double(cajas10.size()); });
        lineas.Visita(q[0], q[1], q[2], q[3], [&](int32_t) { c.lineas += 1.0 / double(cajas10.size()); });
    }
    // A few queries against a scan: every box that meets the query among the candidates,
    // ascending and once each.
    for (size_t k = 0; k < 50; ++k) {
        const auto& q = cajas10[k];
        std::vector<int32_t> esperados, vistos;
        for (int32_t i = 0; i < N; ++i)
            if (toca(q, cajas[size_t(i)].x0, cajas[size_t(i)].y0, cajas[size_t(i)].x1, cajas[size_t(i)].y1)) esperados.push_back(i);
        EXPECT_TRUE(segmentos.Consulta(q[0], q[1], q[2], q[3], ids));
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()) && std::adjacent_find(ids.begin(), ids.end()) == ids.end());
        EXPECT_TRUE(std::includes(ids.begin(), ids.end(), esperados.begin(), esperados.end())) << d.nombre;
        lineas.Visita(q[0], q[1], q[2], q[3], [&](int32_t i) { vistos.push_back(i); });
        std::sort(vistos.begin(), vistos.end());
        EXPECT_TRUE(std::includes(vistos.begin(), vistos.end(), esperados.begin(), esperados.end())) << d.nombre;
        esperados.clear(), vistos.clear();
        for (int32_t i = 1; i <= N; ++i)
            if (toca(q, X[size_t(i)], Y[size_t(i)], X[size_t(i)], Y[size_t(i)])) esperados.push_back(i);
        EXPECT_TRUE(puntos.Consulta(q[0], q[1], q[2], q[3], ids));
        EXPECT_TRUE(std::includes(ids.begin(), ids.end(), esperados.begin(), esperados.end())) << d.nombre;
    }
    return c;
}

} // namespace

TEST(Indices_Disposiciones, CadaDisposicionCuestaComoLaCompacta) {
    const auto ds = disposiciones();
    const Costes base = mide(ds[0]);
    for (size_t k = 1; k < ds.size(); ++k) {
        SCOPED_TRACE(ds[k].nombre);
        const Costes c = mide(ds[k]);
        std::printf("%-20s puntos %.2f (%.2f) segmentos %.2f (%.2f) extremos %.2f (%.2f) lineas %.2f (%.2f)\n",
                    ds[k].nombre.c_str(), c.puntos, base.puntos, c.segmentos, base.segmentos, c.extremos, base.extremos,
                    c.lineas, base.lineas);
        EXPECT_LE(c.puntos, 2 * base.puntos + 1) << "compacto " << base.puntos;
        EXPECT_LE(c.segmentos, 2 * base.segmentos + 1) << "compacto " << base.segmentos;
        EXPECT_LE(c.extremos, 2 * base.extremos + 1) << "compacto " << base.extremos;
        EXPECT_LE(c.lineas, 2 * base.lineas + 1) << "compacto " << base.lineas;
    }
}
