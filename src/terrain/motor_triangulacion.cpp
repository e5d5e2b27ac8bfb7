#include "terrain/motor_triangulacion.h"

#include "kernels/mdt_unidades.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/box_intersection_d.h>
#include <CGAL/intersections.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>
#include <CGAL/Triangulation_face_base_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace qlm {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
// The point position a vertex stands for. Forced segments never cross (see sin_cruces), so the
// library makes no vertex of its own.
struct Posicion {
    int32_t i = 0;
};
using Vb = CGAL::Triangulation_vertex_base_with_info_2<Posicion, K>;
using Fb = CGAL::Constrained_triangulation_face_base_2<K>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;

// Even-odd test of a point against the closed outline made of the given segments.
bool dentro_del_contorno(double x, double y, const std::vector<std::pair<K::Point_2, K::Point_2>>& lados) {
    bool dentro = false;
    for (const auto& [a, b] : lados) {
        if ((a.y() > y) != (b.y() > y)) {
            const double xc = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (x < xc) dentro = !dentro;
        }
    }
    return dentro;
}

// Of forced segments that cross away from their ends, only the shorter goes in: the longer one is
// dropped whole, as the breaklines of the fast method are. A crossing would otherwise become a
// vertex with no point behind it, and the triangles around it a hole in the model. Segments go
// in from the shortest, each kept unless it crosses one kept before.
// Whether each segment goes in.
std::vector<char> sin_cruces(const CDT& cdt, const std::vector<std::pair<CDT::Vertex_handle, CDT::Vertex_handle>>& lados) {
    using Caja = CGAL::Box_intersection_d::Box_with_info_d<double, 2, size_t>;
    std::vector<Caja> cajas;
    cajas.reserve(lados.size());
    for (size_t k = 0; k < lados.size(); ++k) {
        const auto& a = lados[k].first->point();
        const auto& b = lados[k].second->point();
        cajas.emplace_back(a.bbox() + b.bbox(), k);
    }
    const auto cruzan = [&](size_t i, size_t j) {
        const auto& [a, b] = lados[i];
        const auto& [c, d] = lados[j];
        if (a == c || a == d || b == c || b == d) return false;
        const auto o1 = CGAL::orientation(a->point(), b->point(), c->point());
        const auto o2 = CGAL::orientation(a->point(), b->point(), d->point());
        const auto o3 = CGAL::orientation(c->point(), d->point(), a->point());
        const auto o4 = CGAL::orientation(c->point(), d->point(), b->point());
        // A segment through the other's end is split at that point by the library: no crossing.
        if (o1 == CGAL::COLLINEAR || o2 == CGAL::COLLINEAR || o1 == o2 || o3 == CGAL::COLLINEAR ||
            o4 == CGAL::COLLINEAR || o3 == o4)
            return false;
        // Two segments that meet at a point of the model are both split there: no crossing either.
        // The point is looked for about the computed meeting place and checked exactly.
        const auto x = CGAL::intersection(K::Segment_2(a->point(), b->point()), K::Segment_2(c->point(), d->point()));
        const K::Point_2* m = x ? boost::get<K::Point_2>(&*x) : nullptr;
        if (!m) return true;
        const CDT::Face_handle f = cdt.locate(*m);
        for (int e = -1; e < 3; ++e) {
            const CDT::Face_handle g = e < 0 ? f : f->neighbor(e);
            for (int v = 0; v < 3; ++v) {
                const CDT::Vertex_handle w = g->vertex(v);
                if (cdt.is_infinite(w)) continue;
                if (CGAL::orientation(a->point(), b->point(), w->point()) == CGAL::COLLINEAR &&
                    CGAL::orientation(c->point(), d->point(), w->point()) == CGAL::COLLINEAR)
                    return false;
            }
        }
        return true;
    };
    std::vector<std::vector<size_t>> cruces(lados.size());
    CGAL::box_self_intersection_d(cajas.begin(), cajas.end(), [&](const Caja& p, const Caja& q) {
        if (cruzan(p.info(), q.info())) {
            cruces[p.info()].push_back(q.info());
            cruces[q.info()].push_back(p.info());
        }
    });
    std::vector<size_t> orden(lados.size());
    std::iota(orden.begin(), orden.end(), size_t(0));
    const auto largo = [&](size_t k) { return CGAL::squared_distance(lados[k].first->point(), lados[k].second->point()); };
    std::stable_sort(orden.begin(), orden.end(), [&](size_t i, size_t j) { return largo(i) < largo(j); });
    std::vector<char> dentro(lados.size(), 0);
    for (const size_t k : orden) {
        bool libre = true;
        for (const size_t o : cruces[k])
            if (dentro[o]) libre = false;
        dentro[k] = libre;
    }
    return dentro;
}

// Inserts puntos[desde..] along the library's spatial sort, each located from the last one; the
// vertex of each position (positions before `desde` get none). Of repeated points, the vertex
// keeps the first position.
std::vector<CDT::Vertex_handle> inserta_puntos(CDT& cdt, const std::vector<K::Point_2>& puntos, size_t desde) {
    std::vector<size_t> orden;
    for (size_t i = desde; i < puntos.size(); ++i) orden.push_back(i);
    using Mapa = CGAL::Pointer_property_map<K::Point_2>::const_type;
    const Mapa mapa = CGAL::make_property_map(puntos);
    CGAL::spatial_sort(orden.begin(), orden.end(), CGAL::Spatial_sort_traits_adapter_2<K, Mapa>(mapa));
    std::vector<CDT::Vertex_handle> vh(puntos.size());
    CDT::Face_handle pista;
    for (const size_t k : orden) {
        const int32_t i = int32_t(k);
        vh[k] = cdt.insert(puntos[k], pista);
        pista = vh[k]->face();
        int32_t& p = vh[k]->info().i;
        if (p == 0 || i < p) p = i;
    }
    return vh;
}

} // namespace

std::vector<int32_t> Triangula_Bolsas(std::span<const double> x, std::span<const double> y,
                                      std::span<const std::pair<int32_t, int32_t>> bordes) {
    std::vector<int32_t> r;
    const size_t n = std::min(x.size(), y.size());
    if (n < 3) return r;
    CDT cdt;
    // Positions are kept one up, so that 0 stays "no position".
    std::vector<K::Point_2> puntos{K::Point_2(0, 0)};
    for (size_t i = 0; i < n; ++i) puntos.emplace_back(x[i], y[i]);
    const std::vector<CDT::Vertex_handle> vh = inserta_puntos(cdt, puntos, 1);
    for (const auto& [a, b] : bordes)
        if (a >= 0 && b >= 0 && size_t(a) < n && size_t(b) < n && vh[size_t(a) + 1] != vh[size_t(b) + 1])
            cdt.insert_constraint(vh[size_t(a) + 1], vh[size_t(b) + 1]);
    if (cdt.dimension() < 2) return r;
    // From the faces beyond the hull inwards, never across an outline side.
    std::vector<CDT::Face_handle> pila;
    std::set<CDT::Face_handle> vistas;
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
        if (cdt.is_infinite(f)) {
            vistas.insert(f);
            pila.push_back(f);
        }
    while (!pila.empty()) {
        const CDT::Face_handle f = pila.back();
        pila.pop_back();
        for (int i = 0; i < 3; ++i) {
            if (cdt.is_constrained(CDT::Edge(f, i))) continue;
            const CDT::Face_handle g = f->neighbor(i);
            if (!vistas.insert(g).second) continue;
            pila.push_back(g);
            for (int v = 0; v < 3; ++v) r.push_back(g->vertex(v)->info().i - 1);
        }
    }
    return r;
}

void Motor_Triangulacion::Pon_Datos(const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>&,
                                    const Arreglo<int32_t>& Desde, const Arreglo<int32_t>& Hasta) {
    X_ = X;
    Y_ = Y;
    desde_ = Desde;
    hasta_ = Hasta;
}

void Motor_Triangulacion::Ejecuta(double lado_maximo) {
    n_ = -1;
    triangulos_largos_ = 0;
    cruzados_.clear();
    largos_.clear();
    repetidos_.clear();
    v1_.Erase();
    v2_.Erase();
    v3_.Erase();
    const int32_t n = std::min(X_.Limite_Superior(), Y_.Limite_Superior());
    if (n < 3) return;
    CDT cdt;
    // The points go in along the library's spatial sort, each located from the last one; the
    // forced segments follow. The constrained Delaunay triangulation does not depend on the
    // order (the library breaks ties the same way in any order).
    std::vector<K::Point_2> puntos;
    puntos.reserve(size_t(n) + 1);
    puntos.emplace_back(0, 0);
    // Every decision is taken on the models' units (MDT_Unidades): whole numbers of them, exact in
    // the library's tests, so that three points on one line in them never make a triangle. They
    // count from the point of least X, as the fast triangulation counts them, so that both take
    // the same points for the same numbers.
    int32_t origen = 1;
    for (int32_t i = 2; i <= n; ++i)
        if (X_[i] < X_[origen]) origen = i;
    const double x0 = X_[origen], y0 = Y_[origen];
    for (int32_t i = 1; i <= n; ++i) puntos.emplace_back(MDT_Unidades(X_[i], x0), MDT_Unidades(Y_[i], y0));
    const std::vector<CDT::Vertex_handle> vh = inserta_puntos(cdt, puntos, 1);
    for (int32_t i = 1; i <= n; ++i)
        if (vh[size_t(i)]->info().i != i) repetidos_.push_back({i, vh[size_t(i)]->info().i});
    const int32_t m = std::min(desde_.Limite_Superior(), hasta_.Limite_Superior());
    // Only the inside of an outline comes back: the hole of a breakline (all segments but the
    // last, the breakline) or a closed polyline.
    int32_t lados_contorno = 0;
    if (Conmutador == -1) lados_contorno = m - 1;
    else if (Texto == QStringLiteral("Pol") && m >= 3 && desde_[1] == hasta_[m]) lados_contorno = m;
    std::vector<std::pair<K::Point_2, K::Point_2>> contorno;
    std::vector<std::pair<CDT::Vertex_handle, CDT::Vertex_handle>> forzados;
    std::vector<int32_t> numero;
    for (int32_t k = 1; k <= m; ++k) {
        const int32_t a = desde_[k], b = hasta_[k];
        if (a < 1 || b < 1 || a > n || b > n) continue;
        if (k <= lados_contorno) contorno.push_back({vh[size_t(a)]->point(), vh[size_t(b)]->point()});
        if (vh[size_t(a)] != vh[size_t(b)]) forzados.emplace_back(vh[size_t(a)], vh[size_t(b)]), numero.push_back(k);
    }
    const std::vector<char> entra = sin_cruces(cdt, forzados);
    for (size_t k = 0; k < forzados.size(); ++k)
        if (entra[k]) cdt.insert_constraint(forzados[k].first, forzados[k].second);
        else cruzados_.push_back(numero[k]);
    const double max2 = lado_maximo * MDT_Unidades_Por_Metro * lado_maximo * MDT_Unidades_Por_Metro;
    // A forced piece longer than the longest side allowed can be the side of no triangle kept:
    // it is set free, so that the triangles about it are those the points alone give, and
    // named. Each forced segment is walked from its start through the points the library split
    // it at, its pieces in their order.
    for (size_t k = 0; k < forzados.size(); ++k) {
        if (!entra[k]) continue;
        const auto [a, b] = forzados[k];
        CDT::Vertex_handle actual = a;
        while (actual != b) {
            CDT::Vertex_handle siguiente;
            auto c = cdt.incident_vertices(actual), fin = c;
            if (c != nullptr) do {
                    const CDT::Vertex_handle v = c;
                    if (cdt.is_infinite(v)) continue;
                    if (v == b || (CGAL::orientation(a->point(), b->point(), v->point()) == CGAL::COLLINEAR &&
                                   CGAL::collinear_are_strictly_ordered_along_line(actual->point(), v->point(), b->point()))) {
                        siguiente = v;
                        break;
                    }
                } while (++c != fin);
            if (siguiente == CDT::Vertex_handle()) break;
            CDT::Face_handle f;
            int i = 0;
            if (CGAL::squared_distance(actual->point(), siguiente->point()) > max2 && cdt.is_edge(actual, siguiente, f, i) &&
                cdt.is_constrained(CDT::Edge(f, i))) {
                cdt.remove_constrained_edge(f, i);
                largos_.push_back({actual->info().i, siguiente->info().i});
            }
            actual = siguiente;
        }
    }
    std::vector<int32_t> t;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        const auto& p0 = f->vertex(0)->point();
        const auto& p1 = f->vertex(1)->point();
        const auto& p2 = f->vertex(2)->point();
        if (CGAL::squared_distance(p0, p1) > max2 || CGAL::squared_distance(p1, p2) > max2 ||
            CGAL::squared_distance(p2, p0) > max2) {
            ++triangulos_largos_;
            continue;
        }
        if (lados_contorno > 0 && !dentro_del_contorno((p0.x() + p1.x() + p2.x()) / 3, (p0.y() + p1.y() + p2.y()) / 3, contorno))
            continue;
        // The library turns counter-clockwise; the model lists its corners clockwise.
        t.push_back(f->vertex(0)->info().i);
        t.push_back(f->vertex(2)->info().i);
        t.push_back(f->vertex(1)->info().i);
    }
    n_ = int32_t(t.size() / 3) - 1;
    if (n_ < 0) return;
    v1_.Redim(n_);
    v2_.Redim(n_);
    v3_.Redim(n_);
    for (int32_t i = 0; i <= n_; ++i) {
        v1_[i] = t[size_t(i) * 3];
        v2_[i] = t[size_t(i) * 3 + 1];
        v3_[i] = t[size_t(i) * 3 + 2];
    }
}

void Motor_Triangulacion::Resultado(int32_t& n, Arreglo<int32_t>& V1, Arreglo<int32_t>& V2, Arreglo<int32_t>& V3) const {
    n = n_;
    if (n_ < 0) return;
    V1 = v1_;
    V2 = v2_;
    V3 = v3_;
}

} // namespace qlm
