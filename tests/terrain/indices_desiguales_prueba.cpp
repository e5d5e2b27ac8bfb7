// The spatial indexes on layouts that are not one even spread, 200,000 points each: one compact
// site, the same with a point 300 km off, a dense core with a sparse halo, a ring, a 1 cm lattice
// 3.2 m across in the middle of a 10 km square holding as many points again, 30 % of the points
// at one place, and the compact site with its last tenth 300 km east (a second site). Each costs
// a query what the compact layout costs, given what lies where the query looks: the pickers'
// point grid (candidates a pick, beside the points in the pick), the shape commands' look-up of a
// point at a place (candidates it tests before its answer, the answer a scan's), the section cuts
// (triangles a cut looks at, for each crossing it finds) and the model from polyline sides (line
// ends looked at for a triangle, lines for a side); the cut model keeps no more than half as much
// again as the compact one, the point grid no more than two and a half times.
#include "kernels/mdt_de_polilineas_busqueda.h"
#include "terrain/corte_terreno.h"
#include "terrain/delaunay.h"
#include "work/sel_indices.h"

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

// Named apart: the test sources are compiled together.
namespace indices_desiguales {
namespace {

constexpr int32_t N = 200000;

struct Disposicion {
    std::string nombre;
    std::vector<double> x, y, z;            // points 1..N
    std::vector<int32_t> t1, t2, t3;        // triangles from 0
};

Disposicion disposicion(const std::string& nombre) {
    Disposicion d{nombre, {0}, {0}, {0}, {}, {}, {}};
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(0, 1);
    for (int32_t i = 1; i <= N; ++i) {
        double x = 2000 * u(g) - 1000, y = 2000 * u(g) - 1000;
        if (nombre == "un_punto_lejano" && i == N) x = y = 212132;
        if (nombre == "nucleo_y_halo") {
            const double r = -300 * std::log(1 - u(g)), a = 2 * std::numbers::pi * u(g);
            x = r * std::cos(a), y = r * std::sin(a);
        }
        if (nombre == "anillo") {
            const double r = 2900 + 200 * u(g), a = 2 * std::numbers::pi * u(g);
            x = r * std::cos(a), y = r * std::sin(a);
        }
        if (nombre == "detalle_1cm") {
            if (i <= N / 2) x = 0.01 * ((i - 1) % 317), y = 0.01 * ((i - 1) / 317);
            else x = 10000 * u(g) - 5000, y = 10000 * u(g) - 5000;
        }
        if (nombre == "un_sitio_30" && i % 10 < 3) x = y = 0;
        if (nombre == "dos_sitios" && i > N - N / 10) x += 300000;
        // In whole millimetres, as the model takes them in centimetres.
        d.x.push_back(std::round(x * 1000) / 1000), d.y.push_back(std::round(y * 1000) / 1000), d.z.push_back(600 + 0.01 * x);
    }
    std::vector<MDT_Vertice> v(size_t(N) + 4);
    for (int32_t i = 1; i <= N; ++i) v[size_t(i)] = {int32_t(std::lround(d.x[size_t(i)] * 100)), int32_t(std::lround(d.y[size_t(i)] * 100)), i};
    std::sort(v.begin() + 1, v.begin() + N + 1, [](auto& a, auto& b) { return a.X < b.X; });
    std::vector<MDT_Triangulo> t;
    const auto r = Triangulate2(v, N, t, MDT_Progreso{});
    for (int32_t k = 1; k <= r.ntri; ++k)
        d.t1.push_back(v[size_t(t[size_t(k)].V1)].Punto), d.t2.push_back(v[size_t(t[size_t(k)].V2)].Punto), d.t3.push_back(v[size_t(t[size_t(k)].V3)].Punto);
    return d;
}

// What each index costs a query on a layout, and what lies where the queries look.
struct Costes {
    double pick = 0, en_pick = 0;          // candidates a pick, points in it
    double busca = 0;                      // candidates a look-up tests
    double corte = 0, cruces = 0;          // triangles a cut looks at, crossings it finds
    double extremos = 0, en_triangulo = 0; // line ends a triangle's test looks at, those in its box
    double lineas = 0, en_lado = 0;        // lines a side's test looks at, those near its box
    size_t memoria_corte = 0, memoria_puntos = 0;
};

Costes mide(const Disposicion& d) {
    Costes c;
    std::mt19937 g(2);
    std::uniform_real_distribution<double> u(-2, 2), angulo(0, 2 * std::numbers::pi);
    const auto punto = [&] { return size_t(1 + g() % uint32_t(N)); };
    // The pickers' grid: picks a metre across up to 2 m off a point; look-ups at a point or a
    // quarter of a metre off, as the shape commands make them, against a scan.
    Rejilla_Cajas r;
    Rejilla_De_Puntos(r, d.x, d.y, N);
    c.memoria_puntos = r.Memoria();
    std::vector<int32_t> ids;
    for (int k = 0; k < 2000; ++k) {
        const size_t p = punto();
        const double x = d.x[p] + u(g), y = d.y[p] + u(g);
        EXPECT_TRUE(r.Consulta(x - 0.5, y - 0.5, x + 0.5, y + 0.5, ids));
        c.pick += double(ids.size()) / 2000;
        for (const int32_t i : ids) c.en_pick += std::abs(d.x[size_t(i)] - x) <= 0.5 && std::abs(d.y[size_t(i)] - y) <= 0.5 ? 1.0 / 2000 : 0;
        const double bx = d.x[p] + (k % 2 ? 0 : 0.25), by = d.y[p];
        const auto vale = [&](int32_t i) { return std::abs(d.x[size_t(i)] - bx) < 0.005 && std::abs(d.y[size_t(i)] - by) < 0.005; };
        size_t examinados = 0;
        int32_t hallado = -2;
        EXPECT_TRUE(r.Primero(bx - 0.005, by - 0.005, bx + 0.005, by + 0.005, vale, hallado, &examinados));
        c.busca += double(examinados) / 2000;
        if (k % 20 == 0) {
            int32_t scan = -1;
            for (int32_t i = 1; i <= N && scan < 0; ++i)
                if (vale(i)) scan = i;
            EXPECT_EQ(hallado, scan) << k;
        }
    }
    // The cut model: cuts of 40 m from points of the layout, a metre off, in any direction.
    Arreglo<double> X, Y, Z;
    Arreglo<int32_t> T1, T2, T3;
    const int32_t nt = int32_t(d.t1.size());
    X.Redim(N), Y.Redim(N), Z.Redim(N), T1.Redim(nt - 1), T2.Redim(nt - 1), T3.Redim(nt - 1);
    for (int32_t i = 1; i <= N; ++i) X[i] = d.x[size_t(i)], Y[i] = d.y[size_t(i)], Z[i] = d.z[size_t(i)];
    for (int32_t k = 0; k < nt; ++k) T1[k] = d.t1[size_t(k)], T2[k] = d.t2[size_t(k)], T3[k] = d.t3[size_t(k)];
    Modelo_Corte m;
    m.Carga_Triangulos(N, X, Y, Z, nt - 1, T1, T2, T3);
    c.memoria_corte = m.Memoria();
    for (int k = 0; k < 400; ++k) {
        const size_t p = punto();
        const double x = d.x[p] + u(g) / 2, y = d.y[p] + u(g) / 2, a = angulo(g);
        c.corte += double(m.Coste(x, y, x + 40 * std::cos(a), y + 40 * std::sin(a)).triangulos) / 400;
        c.cruces += double(m.Corta(x, y, x + 40 * std::cos(a), y + 40 * std::sin(a)).size()) / 400;
    }
    // The model from the layout's sides taken as polylines: the emptiness test of a triangle of
    // the layout's model (its box, a millimetre more) and the crossing test of a side.
    std::vector<int32_t> a, b;
    Aristas_De_Triangulos(nt - 1, T1, T2, T3, a, b);
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] > b[k]) std::swap(a[k], b[k]);
    const detalle_lineas::Extremos e(a, b, d.x, d.y);
    const detalle_lineas::Lineas_Rejilla lineas(a, b, d.x, d.y);
    for (int k = 0; k < 2000; ++k) {
        const size_t t = g() % size_t(nt);
        const int32_t v[3] = {d.t1[t], d.t2[t], d.t3[t]};
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (const int32_t i : v) x0 = std::min(x0, d.x[size_t(i)]), y0 = std::min(y0, d.y[size_t(i)]), x1 = std::max(x1, d.x[size_t(i)]), y1 = std::max(y1, d.y[size_t(i)]);
        e.celdas.Visita(x0 - 0.001, y0 - 0.001, x1 + 0.011, y1 + 0.011, [&](int32_t i) {
            const size_t p = size_t(e.p[size_t(i)]);
            c.extremos += 1.0 / 2000;
            c.en_triangulo += d.x[p] >= x0 - 0.001 && d.x[p] <= x1 + 0.011 && d.y[p] >= y0 - 0.001 && d.y[p] <= y1 + 0.011 ? 1.0 / 2000 : 0;
        });
        const size_t pa = size_t(v[0]), pb = size_t(v[1]);
        lineas.Visita_Segmento(d.x[pa], d.y[pa], d.x[pb], d.y[pb], 0.011, [&](int32_t l) {
            const size_t la = size_t(a[size_t(l)]), lb = size_t(b[size_t(l)]);
            c.lineas += 1.0 / 2000;
            c.en_lado += std::max(d.x[la], d.x[lb]) >= std::min(d.x[pa], d.x[pb]) - 0.011 && std::min(d.x[la], d.x[lb]) <= std::max(d.x[pa], d.x[pb]) + 0.011 &&
                                 std::max(d.y[la], d.y[lb]) >= std::min(d.y[pa], d.y[pb]) - 0.011 && std::min(d.y[la], d.y[lb]) <= std::max(d.y[pa], d.y[pb]) + 0.011
                             ? 1.0 / 2000
                             : 0;
        });
    }
    return c;
}

} // namespace
} // namespace indices_desiguales

TEST(Indices_Desiguales, CadaDisposicionCuestaLoQueLaCompacta) {
    using namespace indices_desiguales;
    const Costes base = mide(disposicion("compacto"));
    const auto muestra = [](const char* nombre, const Costes& c) {
        std::printf("%-16s pick %.2f (%.2f) busca %.2f corte %.1f (%.1f) extremos %.2f (%.2f) lineas %.2f (%.2f) memoria %zu %zu\n", nombre,
                    c.pick, c.en_pick, c.busca, c.corte, c.cruces, c.extremos, c.en_triangulo, c.lineas, c.en_lado, c.memoria_corte,
                    c.memoria_puntos);
    };
    muestra("compacto", base);
    for (const char* nombre : {"un_punto_lejano", "nucleo_y_halo", "anillo", "detalle_1cm", "un_sitio_30", "dos_sitios"}) {
        SCOPED_TRACE(nombre);
        const Costes c = mide(disposicion(nombre));
        muestra(nombre, c);
        EXPECT_LE(c.pick, 2 * (base.pick + c.en_pick) + 1);
        EXPECT_LE(c.busca, 2 * base.busca + 1);
        EXPECT_LE(c.corte, 2 * base.corte / base.cruces * c.cruces + 1);
        EXPECT_LE(c.extremos, 2 * (base.extremos + c.en_triangulo) + 1);
        EXPECT_LE(c.lineas, 2 * (base.lineas + c.en_lado) + 1);
        EXPECT_LE(double(c.memoria_corte), 1.5 * double(base.memoria_corte));
        EXPECT_LE(double(c.memoria_puntos), 2.5 * double(base.memoria_puntos));
    }
}
