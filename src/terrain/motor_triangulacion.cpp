#include "terrain/motor_triangulacion.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>
#include <CGAL/Triangulation_face_base_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <utility>
#include <vector>

namespace qlm {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
// The point position a vertex stands for; 0 for a vertex the library made where two forced
// segments cross (a triangle using it names no point and is dropped by the compaction).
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

} // namespace

void Motor_Triangulacion::Pon_Datos(const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>&,
                                    const Arreglo<int32_t>& Desde, const Arreglo<int32_t>& Hasta) {
    X_ = X;
    Y_ = Y;
    desde_ = Desde;
    hasta_ = Hasta;
}

void Motor_Triangulacion::Ejecuta(double lado_maximo) {
    n_ = -1;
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
    for (int32_t i = 1; i <= n; ++i) puntos.emplace_back(X_[i], Y_[i]);
    std::vector<size_t> orden;
    for (size_t i = 1; i <= size_t(n); ++i) orden.push_back(i);
    using Mapa = CGAL::Pointer_property_map<K::Point_2>::const_type;
    const Mapa mapa = CGAL::make_property_map(static_cast<const std::vector<K::Point_2>&>(puntos));
    CGAL::spatial_sort(orden.begin(), orden.end(), CGAL::Spatial_sort_traits_adapter_2<K, Mapa>(mapa));
    std::vector<CDT::Vertex_handle> vh(size_t(n) + 1);
    CDT::Face_handle pista;
    for (const size_t k : orden) {
        const int32_t i = int32_t(k);
        vh[size_t(i)] = cdt.insert(puntos[size_t(i)], pista);
        pista = vh[size_t(i)]->face();
        // Of repeated points, the vertex keeps the first position.
        int32_t& p = vh[size_t(i)]->info().i;
        if (p == 0 || i < p) p = i;
    }
    const int32_t m = std::min(desde_.Limite_Superior(), hasta_.Limite_Superior());
    // Only the inside of an outline comes back: the hole of a breakline (all segments but the
    // last, the breakline) or a closed polyline.
    int32_t lados_contorno = 0;
    if (Conmutador == -1) lados_contorno = m - 1;
    else if (Texto == QStringLiteral("Pol") && m >= 3 && desde_[1] == hasta_[m]) lados_contorno = m;
    std::vector<std::pair<K::Point_2, K::Point_2>> contorno;
    for (int32_t k = 1; k <= m; ++k) {
        const int32_t a = desde_[k], b = hasta_[k];
        if (a < 1 || b < 1 || a > n || b > n) continue;
        if (k <= lados_contorno) contorno.push_back({vh[size_t(a)]->point(), vh[size_t(b)]->point()});
        if (vh[size_t(a)] != vh[size_t(b)]) cdt.insert_constraint(vh[size_t(a)], vh[size_t(b)]);
    }
    const double max2 = lado_maximo * lado_maximo;
    std::vector<int32_t> t;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        const auto& p0 = f->vertex(0)->point();
        const auto& p1 = f->vertex(1)->point();
        const auto& p2 = f->vertex(2)->point();
        if (CGAL::squared_distance(p0, p1) > max2 || CGAL::squared_distance(p1, p2) > max2 ||
            CGAL::squared_distance(p2, p0) > max2)
            continue;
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
