/*
 * Measures how much terrain lies inside a polygon by clipping the model's triangles in plan and
 * adding up two totals, flat and sloped. Superficie_3D_MDT copies the polyline's vertices and the
 * triangles' corners into plain arrays and hands them to Superficie_Dentro, which works on those
 * arrays without touching the drawing. The flat total is then checked against the polygon's own
 * plan area: a gap between them means part of the polygon has no terrain under it, and the label
 * reports it.
 */
#include "model/superficie_3d.h"
#include "work/orden_servicios.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/poli_superficie.h"
#include "platform/dialogos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

struct P2 {
    double x, y;
};

// Shoelace sum: positive for counterclockwise corners, negative for clockwise, 0 for an empty
// list. (0,0), (4,0), (0,3) sums to 12 and gives 6; the reverse order gives -6. Superficie_Dentro
// needs the sign to orient triangles.
double area_firmada(const std::vector<P2>& p) {
    double s = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const P2& a = p[i];
        const P2& b = p[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// The polygon clipped by the half-plane left of a-b (Sutherland-Hodgman, one edge).
std::vector<P2> recorta(const std::vector<P2>& pol, P2 a, P2 b) {
    std::vector<P2> r;
    if (pol.empty()) return r;
    // Cross product whose sign tells the side: positive to the left of a-b, 0 on the line. Points
    // on the line count as inside.
    auto lado = [&](P2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0, n = pol.size(); i < n; ++i) {
        const P2 p = pol[i], q = pol[(i + 1) % n];
        const double lp = lado(p), lq = lado(q);
        if (lp >= 0) r.push_back(p);
        // The edge p-q crosses the line, so the crossing point is added. The two values fall on
        // different sides of the >= 0 test, so lp - lq cannot be 0. With lp = 3 and lq = -1, t =
        // 0.75, three quarters of the way to q. If p lies on the line it may be added twice, which
        // adds no area.
        if ((lp >= 0) != (lq >= 0)) {
            const double t = lp / (lp - lq);
            r.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return r;
}

} // namespace

Superficie_Terreno Superficie_Dentro(std::span<const double> PX, std::span<const double> PY,
                                     std::span<const double> triangulos) {
    Superficie_Terreno s;
    const size_t n = std::min(PX.size(), PY.size());
    if (n < 3) return s;
    // Relative to the polygon's first vertex, so survey coordinates keep their digits.
    const double x0 = PX[0], y0 = PY[0];
    std::vector<P2> pol;
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (size_t i = 0; i < n; ++i) {
        pol.push_back({PX[i] - x0, PY[i] - y0});
        xmin = std::min(xmin, pol.back().x), xmax = std::max(xmax, pol.back().x);
        ymin = std::min(ymin, pol.back().y), ymax = std::max(ymax, pol.back().y);
    }
    // Nine values per triangle; an incomplete group at the end is ignored. Writing k + 8 on the
    // left also avoids an unsigned wrap-around when the span is empty.
    for (size_t k = 0; k + 8 < triangulos.size(); k += 9) {
        P2 a{triangulos[k] - x0, triangulos[k + 1] - y0}, b{triangulos[k + 3] - x0, triangulos[k + 4] - y0},
            c{triangulos[k + 6] - x0, triangulos[k + 7] - y0};
        // Cheap rejection by bounding boxes before the three clips. A triangle that merely touches
        // the box passes, and its overlap is decided below.
        if (std::max({a.x, b.x, c.x}) < xmin || std::min({a.x, b.x, c.x}) > xmax ||
            std::max({a.y, b.y, c.y}) < ymin || std::min({a.y, b.y, c.y}) > ymax)
            continue;
        double za = triangulos[k + 2], zb = triangulos[k + 5], zc = triangulos[k + 8];
        const double a2 = area_firmada({a, b, c});
        if (a2 == 0) continue;
        // recorta keeps what is to the left of each edge, so the corners must run
        // counterclockwise; a clockwise triangle would clip away its own inside. The heights are
        // swapped along with the corners to keep the same plane.
        if (a2 < 0) {
            std::swap(b, c);
            std::swap(zb, zc);
        }
        // The polygon is what gets cut and the triangle is the cutter, because this clipping needs
        // a convex cutter while the polygon may be concave. A concave polygon can come out as
        // pieces joined by edges running along a cut line; those edges cancel out in the signed
        // area. The absolute value removes the polygon's own direction of travel.
        std::vector<P2> r = recorta(recorta(recorta(pol, a, b), b, c), c, a);
        const double dentro = std::abs(area_firmada(r));
        if (dentro == 0) continue;
        // The triangle's plane: its area over the ground against its plan area.
        const double ux = b.x - a.x, uy = b.y - a.y, uz = zb - za, vx = c.x - a.x, vy = c.y - a.y, vz = zc - za;
        // The length of this normal is twice the triangle's sloped area and |nz| twice its plan
        // area, so their ratio is the slope factor. Corners (0,0,0), (1,0,1), (0,1,0) give the
        // normal (-1,0,1) and a factor of 1.414: 10 m2 of plan overlap count as 14.14 m2 of
        // ground.
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        s.Plana += dentro;
        s.Terreno += dentro * std::sqrt(nx * nx + ny * ny + nz * nz) / std::abs(nz);
    }
    return s;
}

void Superficie_3D_MDT(int32_t n, QString& texto) {
    Guarda_Procedimiento(QStringLiteral("Superficie_3D_MDT"), [&] {
        const QString titulo = QStringLiteral("Superficie 3D del MDT");
        if (!Hay_Triangulos(W)) {
            MsgBox(QStringLiteral("No hay mdt"), msg::Critico, titulo);
            return;
        }
        if (W.NPol < 1 || n < 1 || n > W.NPol) {
            MsgBox(QStringLiteral("No hay polilíneas"), msg::Critico, titulo);
            return;
        }
        // Reached after both checks, so a call turned away above leaves the pending command alone.
        Orden_Servicios().Orden_Termina(0);
        const auto& r = W.Poli_Datos[n];
        const auto& X = std::as_const(W.PtoX);
        const auto& Y = std::as_const(W.PtoY);
        const auto& Z = std::as_const(W.PtoZ);
        std::vector<double> px, py, tri;
        for (int32_t v = 1; v <= r.NVertices; ++v) {
            px.push_back(X[r.Vertices[v]]);
            py.push_back(Y[r.Vertices[v]]);
        }
        // The smallest of the triangle count and the three arrays' upper bounds, so that the loop
        // stays inside all of them.
        const int32_t nt = std::min({W.NTri, W.Tri1.Limite_Superior(), W.Tri2.Limite_Superior(), W.Tri3.Limite_Superior()});
        tri.reserve(size_t(nt + 1) * 9);
        for (int32_t t = 0; t <= nt; ++t) {
            const int32_t c[3] = {W.Tri1[t], W.Tri2[t], W.Tri3[t]};
            // Point numbers start at 1; a triangle with a lower corner number is left out before
            // it can index the coordinates.
            if (c[0] < 1 || c[1] < 1 || c[2] < 1) continue;
            for (int32_t i : c) tri.insert(tri.end(), {X[i], Y[i], Z[i]});
        }
        const Superficie_Terreno s = Superficie_Dentro(px, py, tri);
        const double plana = Superficie_Plana(px, py);
        texto = QStringLiteral("Supef 3D= ") + Formato_Num(s.Terreno, 2, 10) + QStringLiteral(" m2");
        // With 500 m2 of polygon and 480 m2 of model inside it, the error is 20: the label gains
        // that figure and the message shows the areas. The 3D area still covers just the 480 m2
        // that have terrain.
        const double error = std::abs(plana - s.Plana);
        if (error > 0.01) {
            texto += QStringLiteral(" (Error =") + Formato_Num(error, 2) + QStringLiteral(" m2)");
            MsgBox(QStringLiteral("Superficie 2D de la polilínea: ") + Formato_Num(plana, 2) +
                       QStringLiteral(" m2\r\nSuperficie 2D del MDT dentro: ") + Formato_Num(s.Plana, 2) +
                       QStringLiteral(" m2\r\nSuperficie 3D del MDT dentro: ") + Formato_Num(s.Terreno, 2) +
                       QStringLiteral(" m2"),
                   msg::Informacion, QStringLiteral("Superficie polílínea en 2D y 3D "));
        }
    });
}

} // namespace qlm
