// The terrain profile of a segment against an independent reference: CGAL triangulates the same
// points, and every crossing of the segment with an edge of that triangulation (and each end the
// triangulation holds) is computed with exact constructions.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include "road/corte_terreno.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using K = CGAL::Exact_predicates_exact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using Dt = CGAL::Delaunay_triangulation_2<K, Tds>;

struct Referencia {
    std::vector<double> x, y, z;           // 1..n
    Dt dt;
};

// Height on the plane of the face at p.
double en_cara(const Referencia& r, Dt::Face_handle f, const K::Point_2& p) {
    const int a = f->vertex(0)->info(), b = f->vertex(1)->info(), c = f->vertex(2)->info();
    const double x = CGAL::to_double(p.x()), y = CGAL::to_double(p.y());
    const double d = (r.y[size_t(b)] - r.y[size_t(c)]) * (r.x[size_t(a)] - r.x[size_t(c)]) +
                     (r.x[size_t(c)] - r.x[size_t(b)]) * (r.y[size_t(a)] - r.y[size_t(c)]);
    const double l1 = ((r.y[size_t(b)] - r.y[size_t(c)]) * (x - r.x[size_t(c)]) + (r.x[size_t(c)] - r.x[size_t(b)]) * (y - r.y[size_t(c)])) / d;
    const double l2 = ((r.y[size_t(c)] - r.y[size_t(a)]) * (x - r.x[size_t(c)]) + (r.x[size_t(a)] - r.x[size_t(c)]) * (y - r.y[size_t(c)])) / d;
    return l1 * r.z[size_t(a)] + l2 * r.z[size_t(b)] + (1 - l1 - l2) * r.z[size_t(c)];
}

std::vector<qlm::Corte_Punto> referencia(const Referencia& r, double x1, double y1, double x2, double y2) {
    const K::Point_2 p1(x1, y1), p2(x2, y2);
    const K::Segment_2 s(p1, p2);
    std::vector<qlm::Corte_Punto> c;
    for (const K::Point_2& e : {p1, p2}) {
        const auto f = r.dt.locate(e);
        if (f != nullptr && !r.dt.is_infinite(f))
            c.push_back({std::sqrt(CGAL::to_double(CGAL::squared_distance(p1, e))), en_cara(r, f, e), 0});
    }
    for (auto it = r.dt.finite_edges_begin(); it != r.dt.finite_edges_end(); ++it) {
        const auto f = it->first;
        const int i = it->second;
        const auto va = f->vertex(Dt::cw(i)), vb = f->vertex(Dt::ccw(i));
        const K::Segment_2 arista(va->point(), vb->point());
        const auto x = CGAL::intersection(s, arista);
        if (!x) continue;
        const K::Point_2* p = boost::get<K::Point_2>(&*x);
        if (p == nullptr) continue;        // along the edge: its ends are crossings of the others
        const double la = std::sqrt(CGAL::to_double(CGAL::squared_distance(va->point(), *p)));
        const double lab = std::sqrt(CGAL::to_double(CGAL::squared_distance(va->point(), vb->point())));
        const double za = r.z[size_t(va->info())], zb = r.z[size_t(vb->info())];
        c.push_back({std::sqrt(CGAL::to_double(CGAL::squared_distance(p1, *p))), za + (zb - za) * la / lab, 0});
    }
    qlm::Corte_Ordena(c);
    return c;
}

} // namespace

TEST(Corte_Referencia, PerfilComoLaTriangulacionDeCGAL) {
    Referencia r;
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, 100);
    const int n = 400;
    r.x.assign(1, 0), r.y.assign(1, 0), r.z.assign(1, 0);
    std::vector<std::pair<K::Point_2, int>> puntos;
    for (int i = 1; i <= n; ++i) {
        r.x.push_back(u(g));
        r.y.push_back(u(g));
        r.z.push_back(50 + u(g) / 10);
        puntos.push_back({K::Point_2(r.x.back(), r.y.back()), i});
    }
    r.dt.insert(puntos.begin(), puntos.end());
    qlm::Arreglo<double> X, Y, Z;
    X.Redim(n), Y.Redim(n), Z.Redim(n);
    for (int i = 1; i <= n; ++i) X[i] = r.x[size_t(i)], Y[i] = r.y[size_t(i)], Z[i] = r.z[size_t(i)];
    qlm::Arreglo<int32_t> t1, t2, t3;
    int32_t k = 0;
    for (auto f = r.dt.finite_faces_begin(); f != r.dt.finite_faces_end(); ++f) {
        ++k;
        t1.Redim_Preserve(k), t2.Redim_Preserve(k), t3.Redim_Preserve(k);
        t1[k] = f->vertex(0)->info(), t2[k] = f->vertex(1)->info(), t3[k] = f->vertex(2)->info();
    }
    t1[0] = t2[0] = t3[0] = 0;             // slot 0 holds no triangle here
    qlm::Modelo_Corte m;
    m.Carga_Triangulos(n, X, Y, Z, k, t1, t2, t3);
    std::uniform_real_distribution<double> v(-20, 120);
    for (int s = 0; s < 200; ++s) {
        const double x1 = v(g), y1 = v(g), x2 = v(g), y2 = v(g);
        const auto esperado = referencia(r, x1, y1, x2, y2);
        const auto hallado = m.Corta(x1, y1, x2, y2);
        ASSERT_EQ(hallado.size(), esperado.size()) << "segment " << s;
        for (size_t i = 0; i < hallado.size(); ++i) {
            EXPECT_NEAR(hallado[i].D, esperado[i].D, 1e-7) << "segment " << s << " entry " << i;
            EXPECT_NEAR(hallado[i].Z, esperado[i].Z, 1e-7) << "segment " << s << " entry " << i;
        }
    }
}
