/*
 * Gives terrain triangles the layer of the closed polyline that holds their test point.
 * Tri_Capa_Reconstruye takes the ordered zones from MDT_Colores_Por_Pol, has prueba_construye
 * compute the test points once for all zones, and runs region for each zone in turn, a later zone
 * overwriting an earlier one. region turns the outline into a Poligono_Entero and tests the points
 * that the grid finds near it. The results stay in Zonas_MDT and Tri_Color, while Tri_Region
 * paints a single polyline into the array it is given.
 */
#include "view/tri_region.h"

#include "work/sel_indices.h"
#include "core/registros.h"
#include "work/en3d_estado.h"
#include "view/tri_color_capa.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qlm {

namespace {

// Sign of the cross product (b - a) × (p - a): > 0 when p lies left of a→b.
int lado(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
    // The products are taken in 128 bits: two offsets of 4e9 multiply to 1.6e19, past the 9.2e18
    // that a 64-bit integer holds.
    const __int128 c = __int128(bx - ax) * (py - ay) - __int128(px - ax) * (by - ay);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

bool capa_encendida(int32_t capa) {
    const Trabajo& w = W;
    return capa >= 0 && capa <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[capa].Activa == -1;
}

// Plan area of a polyline's vertices (shoelace, absolute); fewer than 3 vertices give 0.
double area_plana(const Poli_Datos& p) {
    const Trabajo& w = W;
    if (p.NVertices < 3) return 0;
    const auto v = p.Vertices.Datos();
    const int32_t np = w.NPuntos;
    double a = 0;
    for (int32_t k = 1; k <= p.NVertices && size_t(k) < v.size(); ++k) {
        const int32_t i = v[size_t(k)];
        // The last vertex is joined to the first; where both lie at the same place this edge adds
        // nothing.
        const int32_t j = v[size_t(k == p.NVertices ? 1 : k + 1)];
        if (i < 1 || j < 1 || i > np || j > np) continue;
        a += w.PtoX[i] * w.PtoY[j] - w.PtoX[j] * w.PtoY[i];
    }
    return std::abs(a) / 2;
}

} // namespace

Poligono_Entero::Poligono_Entero(std::vector<int64_t> x, std::vector<int64_t> y) : x_(std::move(x)), y_(std::move(y)) {
    if (x_.size() < 3) return;
    x0_ = *std::min_element(x_.begin(), x_.end());
    x1_ = *std::max_element(x_.begin(), x_.end());
    y0_ = *std::min_element(y_.begin(), y_.end());
    y1_ = *std::max_element(y_.begin(), y_.end());
    const int64_t n = int64_t(x_.size());
    const int64_t filas = std::clamp<int64_t>(n, 1, 4096);
    // The added 1 keeps the height above zero and the rows within `filas`: 8 vertices over a Y
    // range of 100 give rows 13 high, and Y 100 falls in row 7, the last of 8.
    alto_fila_ = std::max<int64_t>(1, (y1_ - y0_) / filas + 1);
    filas_.resize(size_t((y1_ - y0_) / alto_fila_ + 1));
    for (int64_t i = 0; i < n; ++i) {
        const int64_t j = (i + 1) % n;
        const int64_t a = (std::min(y_[size_t(i)], y_[size_t(j)]) - y0_) / alto_fila_;
        const int64_t b = (std::max(y_[size_t(i)], y_[size_t(j)]) - y0_) / alto_fila_;
        // An edge is listed in every row it spans, horizontal ones too, so Contiene needs only the
        // row of its point.
        for (int64_t f = a; f <= b; ++f) filas_[size_t(f)].push_back(int32_t(i));
    }
}

bool Poligono_Entero::Contiene(int64_t px, int64_t py) const {
    // The box test also keeps the row index below within filas_.
    if (Vacio() || px < x0_ || px > x1_ || py < y0_ || py > y1_) return false;
    const size_t n = x_.size();
    int vueltas = 0;
    for (int32_t i : filas_[size_t((py - y0_) / alto_fila_)]) {
        const size_t j = (size_t(i) + 1) % n;
        const int64_t ax = x_[size_t(i)], ay = y_[size_t(i)], bx = x_[j], by = y_[j];
        const int s = lado(ax, ay, bx, by, px, py);
        // On the outline: inside.
        if (s == 0 && px >= std::min(ax, bx) && px <= std::max(ax, bx) && py >= std::min(ay, by) &&
            py <= std::max(ay, by))
            return true;
        // Each edge takes in its lower end but not its upper one, so a vertex level with the point
        // is not counted twice. For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5),
        // only the rising edge at x 10 has the point on its left: one turn, inside.
        if (ay <= py) {
            if (by > py && s > 0) ++vueltas;
        } else if (by <= py && s < 0) {
            --vueltas;
        }
    }
    return vueltas != 0;
}

int64_t Centimetros(double valor, double origen) {
    const double c = std::nearbyint((valor - origen) * 100);
    // An offset of 0.125 gives 12.5 and so 12. NaN or a size of 4e18 and more gives 0, which is
    // the origin itself.
    return std::abs(c) < 4e18 ? int64_t(c) : 0;
}

int16_t Pol_Cerrada_XYZ(int32_t i) {
    const Trabajo& w = W;
    const Poli_Datos& p = w.Poli_Datos[i];
    if (p.NVertices < 1) return 0;
    const int32_t a = p.Vertices[1], b = p.Vertices[p.NVertices];
    const auto& X = w.PtoX;
    const auto& Y = w.PtoY;
    const auto& Z = w.PtoZ;
    return X[a] == X[b] && Y[a] == Y[b] && Z[a] == Z[b] ? int16_t(-1) : int16_t(0);
}

std::vector<int32_t> MDT_Colores_Por_Pol() {
    std::vector<int32_t> r;
    const Trabajo& w = W;
    const int32_t d = Doc.Dibujo_Actual;
    if (d < 0 || d > Doc.Dibujos.Limite_Superior() || Doc.Dibujos[d].Tipo != tipos::Planta || !Hay_Triangulos(w)) return r;
    struct Zona {
        int64_t clave;
        int32_t pol;
    };
    std::vector<Zona> z;
    const int32_t n = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const Poli_Datos& p = w.Poli_Datos[i];
        if (!capa_encendida(p.Capa) || p.NVertices <= 2) continue;
        bool cerrada = false;
        Salta_Fallo([&] { cerrada = Pol_Cerrada_XYZ(i) == -1; });
        // Entry 0 of Vertices holds the polyline's kind; its vertices start at entry 1.
        if (!cerrada || p.Vertices[0] == -200) continue;
        // An area of 12.3456 gives the key 12345, and so does 12.3459, so the index decides
        // between them. The cap of 9e18 keeps the cast within 64 bits.
        const double a = area_plana(p);
        // A 64-bit key: zones of any size keep the order of their areas.
        if (a > 0) z.push_back({int64_t(std::trunc(std::min(a * 1000, 9e18))), i});
    }
    std::stable_sort(z.begin(), z.end(), [](const Zona& a, const Zona& b) {
        return a.clave != b.clave ? a.clave > b.clave : a.pol > b.pol;
    });
    for (const Zona& x : z) r.push_back(x.pol);
    return r;
}

namespace {

// The test points of the triangles (index t at entry t + 1 of the grid) and their grid.
struct Puntos_Prueba {
    std::vector<double> x, y;
    Rejilla_Cajas rejilla;
    std::vector<int32_t> candidatos;
};

void prueba_construye(Puntos_Prueba& pp) {
    const Trabajo& w = W;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    // A triangle with a corner that is no valid point keeps NaN here, and region passes over it.
    pp.x.assign(size_t(std::max(nt, -1) + 2), std::nan(""));
    pp.y.assign(pp.x.size(), std::nan(""));
    const int32_t np = std::min(w.NPuntos, std::min(w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior()));
    for (int32_t t = 0; t <= nt; ++t) {
        const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
        if (a < 1 || b < 1 || c < 1 || a > np || b > np || c > np) continue;
        // The first corner weighs a half and the others a quarter each, so the point lies inside
        // any triangle that is not flat: X of 0, 8 and 4 give 3.
        pp.x[size_t(t) + 1] = ((w.PtoX[b] + w.PtoX[c]) / 2 + w.PtoX[a]) / 2;
        pp.y[size_t(t) + 1] = ((w.PtoY[b] + w.PtoY[c]) / 2 + w.PtoY[a]) / 2;
    }
    if (nt >= 0) Rejilla_De_Puntos(pp.rejilla, pp.x, pp.y, nt + 1);
}

void region(int32_t pol, Arreglo<int32_t>& capas, Puntos_Prueba& pp) {
    const Trabajo& w = W;
    if (pol < 1 || pol > w.NPol) return;
    const Poli_Datos& p = w.Poli_Datos[pol];
    if (p.NVertices < 3) return;
    const int32_t np = std::min(w.NPuntos, std::min(w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior()));
    const auto v = p.Vertices.Datos();
    if (v.size() <= size_t(p.NVertices) || v[1] < 1 || v[1] > np) return;
    // Outline and test points are both measured from this vertex, so their centimetres can be
    // compared and stay small even where the world coordinates are large.
    const double x1 = w.PtoX[v[1]], y1 = w.PtoY[v[1]];
    std::vector<int64_t> px, py;
    double wx0 = 1e300, wx1 = -1e300, wy0 = 1e300, wy1 = -1e300;
    for (int32_t k = 1; k <= p.NVertices; ++k) {
        const int32_t i = v[size_t(k)];
        // One vertex that is no valid point drops the whole polyline, whereas area_plana only
        // leaves out the edges that touch it.
        if (i < 1 || i > np) return;
        px.push_back(Centimetros(w.PtoX[i], x1));
        py.push_back(Centimetros(w.PtoY[i], y1));
        wx0 = std::min(wx0, w.PtoX[i]), wx1 = std::max(wx1, w.PtoX[i]);
        wy0 = std::min(wy0, w.PtoY[i]), wy1 = std::max(wy1, w.PtoY[i]);
    }
    const Poligono_Entero poligono(std::move(px), std::move(py));
    if (poligono.Vacio()) return;
    // The last triangle that has both an entry in `capas` and a test point.
    const int32_t nt = std::min(capas.Limite_Superior(), int32_t(pp.x.size()) - 2);
    auto prueba = [&](int32_t t) {
        const double tx = pp.x[size_t(t) + 1], ty = pp.y[size_t(t) + 1];
        if (std::isnan(tx)) return;
        if (poligono.Contiene(Centimetros(tx, x1), Centimetros(ty, y1))) capas[t] = p.Capa;
    };
    // Half a centimetre of margin: the rounding may bring a point just outside onto the edge.
    if (pp.rejilla.Consulta(wx0 - 0.01, wy0 - 0.01, wx1 + 0.01, wy1 + 0.01, pp.candidatos)) {
        // The grid only narrows the choice to points near the outline's box; the winding test in
        // `prueba` decides. Without its answer every triangle is tested.
        for (int32_t id : pp.candidatos)
            if (id - 1 <= nt) prueba(id - 1);
    } else {
        for (int32_t t = 0; t <= nt; ++t) prueba(t);
    }
}

} // namespace

void Tri_Region(int32_t pol, Arreglo<int32_t>& capas) {
    Puntos_Prueba pp;
    prueba_construye(pp);
    Salta_Fallo([&] { region(pol, capas, pp); });
}

int32_t Tri_Capa_Reconstruye() {
    const Trabajo& w = W;
    auto& capas = Tri_Color.Tri_Color_Capa;
    capas.Redim(std::max(w.NTri, 0));
    Zonas_MDT.Pol_Orden_Area = MDT_Colores_Por_Pol();
    // Points used by some triangle, and the polylines that touch one of them.
    std::vector<char> usado(size_t(std::max(w.NPuntos, 0)) + 1, 0);
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    for (int32_t t = 0; t <= nt; ++t)
        for (int32_t k : {w.Tri1[t], w.Tri2[t], w.Tri3[t]})
            if (k >= 0 && size_t(k) < usado.size()) usado[size_t(k)] = 1;
    Puntos_Prueba pp;
    prueba_construye(pp);
    // The order must be kept: with a zone of layer 3 around a smaller one of layer 7, the inner
    // triangles are first set to 3 and then to 7.
    for (int32_t t : Zonas_MDT.Pol_Orden_Area) {
        if (t > w.NPol) continue;
        const Poli_Datos& p = w.Poli_Datos[t];
        if (!capa_encendida(p.Capa) || p.NVertices <= 2) continue;
        const auto v = p.Vertices.Datos();
        bool toca = false;
        // A zone is painted only if one of its vertices is also a triangle's corner. One that
        // merely lies over the terrain is passed over here, yet stays in Pol_Orden_Area and in the
        // number returned.
        for (int32_t k = 1; k <= p.NVertices && size_t(k) < v.size() && !toca; ++k)
            toca = v[size_t(k)] >= 0 && size_t(v[size_t(k)]) < usado.size() && usado[size_t(v[size_t(k)])];
        if (toca) Salta_Fallo([&] { region(t, capas, pp); });
    }
    return int32_t(Zonas_MDT.Pol_Orden_Area.size());
}

} // namespace qlm
