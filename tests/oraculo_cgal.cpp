/*
 * Builds CGAL triangulations behind three small classes and returns their faces as positions in
 * the caller's arrays. The link is the int32_t info on the vertices: con_posiciones pairs each
 * point with its index, insertion stores it, and triangulos reads it back from the faces. The
 * constrained class adds a table from position to vertex, which its constructor fills before
 * forcing segments. The exact class keeps its own coordinates and heights, since the triangulation
 * itself is flat, and Corte reaches them through the same info.
 */
#include "oraculo_cgal.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>

namespace oraculo {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;

// The points with their positions, to insert in CGAL's spatial order.
template <class Punto>
std::vector<std::pair<Punto, int32_t>> con_posiciones(std::span<const double> x, std::span<const double> y) {
    std::vector<std::pair<Punto, int32_t>> p;
    p.reserve(x.size());
    // The index has to travel with the point because a range insert reorders the points. y is read
    // up to x.size(), so it must be at least as long as x.
    for (size_t i = 0; i < x.size(); ++i) p.push_back({Punto(x[i], y[i]), int32_t(i)});
    return p;
}

template <class T>
std::vector<Triada> triangulos(const T& t) {
    std::vector<Triada> r;
    r.reserve(t.number_of_faces());
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f)
        r.push_back({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()});
    return r;
}

} // namespace

// --- Delaunay ---

using Vb = CGAL::Triangulation_vertex_base_with_info_2<int32_t, K>;
using Dt = CGAL::Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb>>;

struct Delaunay_Cgal::Datos {
    Dt dt;
};

Delaunay_Cgal::Delaunay_Cgal(std::span<const double> x, std::span<const double> y) : d_(new Datos) {
    const auto p = con_posiciones<K::Point_2>(x, y);
    d_->dt.insert(p.begin(), p.end());
}

// Defined here, where Datos is complete: unique_ptr cannot delete an incomplete type, and the
// header only declares it.
Delaunay_Cgal::~Delaunay_Cgal() = default;

size_t Delaunay_Cgal::Caras() const { return d_->dt.number_of_faces(); }

std::vector<Triada> Delaunay_Cgal::Triangulos() const { return triangulos(d_->dt); }

size_t Delaunay_Cgal::Caras_Del_Camino(double x1, double y1, double x2, double y2) const {
    const Dt& dt = d_->dt;
    const K::Point_2 p(x1, y1), q(x2, y2);
    auto c = dt.line_walk(p, q), fin = c;
    size_t caras = 0;
    // The circulator is null when the line meets no face; otherwise it goes round in a ring, so
    // fin stops a walk that never meets the break.
    if (c != nullptr) do {
            ++caras;
            // The face that ends the walk is already counted. The infinite test goes first because
            // an infinite face has no triangle to build. The bounded side is strict: a q lying on
            // an edge or a vertex does not stop the walk.
            if (dt.is_infinite(c) || dt.triangle(c).has_on_bounded_side(q)) break;
        } while (++c != fin);
    return caras;
}

// --- Constrained Delaunay ---

using Fb = CGAL::Constrained_triangulation_face_base_2<K>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<Vb, Fb>,
                                                       CGAL::Exact_predicates_tag>;

struct Delaunay_Restringida_Cgal::Datos {
    Cdt cdt;
    std::vector<Cdt::Vertex_handle> v; // by position
};

Delaunay_Restringida_Cgal::Delaunay_Restringida_Cgal(std::span<const double> x, std::span<const double> y,
                                                     std::span<const Segmento> segmentos)
    : d_(new Datos) {
    const auto p = con_posiciones<K::Point_2>(x, y);
    d_->cdt.insert(p.begin(), p.end());
    // A repeated point keeps the vertex of the first that was inserted; all its positions name it.
    d_->v.assign(x.size(), Cdt::Vertex_handle());
    // Must run before any segment is forced: info() indexes v unchecked here, and a vertex made at
    // a crossing has no valid position.
    for (auto it = d_->cdt.finite_vertices_begin(); it != d_->cdt.finite_vertices_end(); ++it)
        d_->v[size_t(it->info())] = it;
    // Fills the slots left empty by repeated points. If points 0 and 2 coincide and their vertex
    // carries 2, v[0] is still empty; inserting the point again returns that same vertex, so v[0]
    // == v[2].
    for (size_t i = 0; i < x.size(); ++i)
        if (d_->v[i] == Cdt::Vertex_handle()) d_->v[i] = d_->cdt.insert(K::Point_2(x[i], y[i]));
    for (const Segmento& s : segmentos) Fuerza(s.first, s.second);
}

Delaunay_Restringida_Cgal::~Delaunay_Restringida_Cgal() = default;

// a and b are positions from 0 and are not range-checked. Two positions of one repeated point
// share a vertex, and nothing is forced between them.
void Delaunay_Restringida_Cgal::Fuerza(int32_t a, int32_t b) {
    Cdt::Vertex_handle va = d_->v[size_t(a)], vb = d_->v[size_t(b)];
    // A vertex made where two segments cross has no position of its own.
    if (va != vb) d_->cdt.insert_constraint(va, vb);
}

size_t Delaunay_Restringida_Cgal::Caras() const { return d_->cdt.number_of_faces(); }

std::vector<Triada> Delaunay_Restringida_Cgal::Triangulos() const {
    // Only the size of this result is kept; the loop below rewrites the corners, walking the faces
    // in the same order so that k matches f.
    std::vector<Triada> r = triangulos(d_->cdt);
    // A vertex made where segments cross holds no position: its info is whatever it was made with.
    const auto posicion = [this](Cdt::Vertex_handle w) {
        const int32_t i = w->info();
        // The range test protects the lookup, and the lookup settles it: a crossing vertex that
        // happens to carry 3 is refused because v[3] is another vertex.
        return i >= 0 && size_t(i) < d_->v.size() && d_->v[size_t(i)] == w ? i : -1;
    };
    size_t k = 0;
    for (auto f = d_->cdt.finite_faces_begin(); f != d_->cdt.finite_faces_end(); ++f, ++k)
        r[k] = {posicion(f->vertex(0)), posicion(f->vertex(1)), posicion(f->vertex(2))};
    return r;
}

// --- Delaunay with exact constructions ---

using Ke = CGAL::Exact_predicates_exact_constructions_kernel;
using Vbe = CGAL::Triangulation_vertex_base_with_info_2<int32_t, Ke>;
using Dte = CGAL::Delaunay_triangulation_2<Ke, CGAL::Triangulation_data_structure_2<Vbe>>;

struct Delaunay_Exacta_Cgal::Datos {
    std::vector<double> x, y, z;
    Dte dt;

    // Height on the plane of the face at p.
    double en_cara(Dte::Face_handle f, const Ke::Point_2& p) const {
        const size_t a = size_t(f->vertex(0)->info()), b = size_t(f->vertex(1)->info()), c = size_t(f->vertex(2)->info());
        const double px = CGAL::to_double(p.x()), py = CGAL::to_double(p.y());
        // Twice the signed area of the face, the divisor of the weights l1 and l2. With corners
        // (0,0,10), (10,0,20), (0,10,30) and p = (2,2), d = 100, l1 = 0.6 and l2 = 0.2, so the
        // height is 6 + 4 + 6 = 16.
        const double d = (y[b] - y[c]) * (x[a] - x[c]) + (x[c] - x[b]) * (y[a] - y[c]);
        const double l1 = ((y[b] - y[c]) * (px - x[c]) + (x[c] - x[b]) * (py - y[c])) / d;
        const double l2 = ((y[c] - y[a]) * (px - x[c]) + (x[a] - x[c]) * (py - y[c])) / d;
        return l1 * z[a] + l2 * z[b] + (1 - l1 - l2) * z[c];
    }
};

Delaunay_Exacta_Cgal::Delaunay_Exacta_Cgal(std::span<const double> x, std::span<const double> y,
                                           std::span<const double> z)
    : d_(new Datos{{x.begin(), x.end()}, {y.begin(), y.end()}, {z.begin(), z.end()}, {}}) {
    const auto p = con_posiciones<Ke::Point_2>(x, y);
    d_->dt.insert(p.begin(), p.end());
}

Delaunay_Exacta_Cgal::~Delaunay_Exacta_Cgal() = default;

std::vector<Triada> Delaunay_Exacta_Cgal::Triangulos() const { return triangulos(d_->dt); }

std::vector<Distancia_Cota> Delaunay_Exacta_Cgal::Corte(double x1, double y1, double x2, double y2) const {
    const Dte& dt = d_->dt;
    const Ke::Point_2 p1(x1, y1), p2(x2, y2);
    const Ke::Segment_2 s(p1, p2);
    const auto distancia = [](const Ke::Point_2& a, const Ke::Point_2& b) {
        // The squared distance is exact; rounding enters only with the conversion to double and
        // the root.
        return std::sqrt(CGAL::to_double(CGAL::squared_distance(a, b)));
    };
    std::vector<Distancia_Cota> c;
    for (const Ke::Point_2& e : {p1, p2}) {
        const auto f = dt.locate(e);
        if (f != nullptr && !dt.is_infinite(f)) c.push_back({distancia(p1, e), d_->en_cara(f, e)});
    }
    // A finite edge comes once, as a face and the index of the corner opposite; its ends are the
    // other two corners.
    for (auto it = dt.finite_edges_begin(); it != dt.finite_edges_end(); ++it) {
        const auto f = it->first;
        const int i = it->second;
        const auto va = f->vertex(Dte::cw(i)), vb = f->vertex(Dte::ccw(i));
        const auto x = CGAL::intersection(s, Ke::Segment_2(va->point(), vb->point()));
        if (!x) continue;
        // The intersection is a point or, when the two overlap along a line, a segment; the
        // segment case yields null here and is skipped.
        const Ke::Point_2* p = boost::get<Ke::Point_2>(&*x);
        if (p == nullptr) continue;
        const double la = distancia(va->point(), *p), lab = distancia(va->point(), vb->point());
        const double za = d_->z[size_t(va->info())], zb = d_->z[size_t(vb->info())];
        // Linear along the edge: from 100 to 110 over a length of 10, a crossing 2.5 from va gives
        // 102.5. A cut through a vertex adds an entry for each edge it meets there; repeats are
        // left in.
        c.push_back({distancia(p1, *p), za + (zb - za) * la / lab});
    }
    return c;
}

} // namespace oraculo
