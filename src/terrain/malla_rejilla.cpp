/*
 * Lays a regular grid over a triangulated model in two separate stages. Malla_Nodos sizes the grid
 * from the model's extent, has Rejilla_Localiza name one owning triangle per position and reads
 * each node's height off its owner. Malla_Triangulos then joins the numbered nodes and no longer
 * needs the model. The extent and the lookup both filter triangles through esquinas_tri, so a
 * triangle with a bad corner neither stretches the grid nor owns a position.
 */
#include "terrain/malla_rejilla.h"

#include "kernels/sel_impacto.h"
#include "core/z_interpola.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The corners of triangle t when all three are points of the model.
bool esquinas_tri(const Modelo_Tri& m, int32_t t, int32_t& a, int32_t& b, int32_t& c) {
    // The three corner arrays may differ in length, so t is held against each of them.
    if (t < 0 || size_t(t) >= m.T1.size() || size_t(t) >= m.T2.size() || size_t(t) >= m.T3.size()) return false;
    a = m.T1[size_t(t)], b = m.T2[size_t(t)], c = m.T3[size_t(t)];
    // Entry 0 of the point arrays is not a point, and the shortest array sets the limit: sizes 11,
    // 11 and 10 accept corners 1 to 9.
    const int32_t ub = int32_t(std::min({m.X.size(), m.Y.size(), m.Z.size()})) - 1;
    return a >= 1 && b >= 1 && c >= 1 && a <= ub && b <= ub && c <= ub;
}

// Index of the last triangle, not a count. An empty corner array gives -1, and loops running while
// t <= nt then do nothing.
int32_t ultimo_triangulo(const Modelo_Tri& m) {
    return std::min<int64_t>({int64_t(m.NTri), int64_t(m.T1.size()) - 1, int64_t(m.T2.size()) - 1,
                              int64_t(m.T3.size()) - 1});
}

// Number of positions v0, v0 + c, ... that do not pass `hasta`.
int32_t posiciones_hasta(double v0, double c, double hasta) {
    // The quotient is only a first estimate. The two loops settle it with the same expression that
    // gives the positions, so rounding cannot gain or lose one. From 10 by 5 up to 27: floor(3.4)
    // + 1 = 4, the positions 10, 15, 20 and 25. The step must be above 0.
    int64_t n = int64_t(std::floor((hasta - v0) / c)) + 1;
    while (n > 0 && v0 + double(n - 1) * c > hasta) --n;
    while (v0 + double(n) * c <= hasta) ++n;
    return int32_t(std::max<int64_t>(n, 0));
}

} // namespace

bool Modelo_Extension(const Modelo_Tri& m, double& xmin, double& ymin, double& xmax, double& ymax) {
    bool hay = false;
    const int32_t nt = ultimo_triangulo(m);
    for (int32_t t = 0; t <= nt; ++t) {
        int32_t v[3];
        if (!esquinas_tri(m, t, v[0], v[1], v[2])) continue;
        for (int32_t k : v) {
            const double x = m.X[size_t(k)], y = m.Y[size_t(k)];
            // The first corner read seeds all four limits. Until then the outputs stay as the
            // caller left them, so they mean nothing when the result is false.
            if (!hay) {
                xmin = xmax = x, ymin = ymax = y;
                hay = true;
            }
            xmin = std::min(xmin, x), xmax = std::max(xmax, x);
            ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        }
    }
    return hay;
}

Rejilla_Posiciones Rejilla_Sobre(const Modelo_Tri& m, double celda) {
    Rejilla_Posiciones r;
    double xmin, ymin, xmax, ymax;
    // Written as a negation so that a NaN cell is refused too. The extent is tested last because
    // the four limits hold values only once it returns true.
    if (!(celda > 0) || !std::isfinite(celda) || !Modelo_Extension(m, xmin, ymin, xmax, ymax)) return r;
    r.Celda = celda;
    r.X0 = std::floor(xmin / celda) * celda;
    r.Y0 = std::floor(ymin / celda) * celda;
    // Rounding of the division may leave the origin a hair above the minimum.
    if (r.X0 > xmin) r.X0 -= celda;
    if (r.Y0 > ymin) r.Y0 -= celda;
    // The limit lies one cell past the maximum. With cell 5 and X from 12 to 27 the origin is 10
    // and the limit 32, which gives K = 5: 10, 15, 20, 25 and 30.
    r.K = posiciones_hasta(r.X0, celda, xmax + celda);
    r.L = posiciones_hasta(r.Y0, celda, ymax + celda);
    return r;
}

std::vector<int32_t> Rejilla_Localiza(const Modelo_Tri& m, const Rejilla_Posiciones& r, std::span<const char> solo,
                                      const Caja_Triangulo& cada) {
    std::vector<int32_t> dueno(size_t(std::max<int64_t>(r.Total(), 0)), -1);
    if (dueno.empty() || !(r.Celda > 0)) return dueno;
    const bool filtra = !solo.empty();
    const int32_t nt = ultimo_triangulo(m);
    const double c = r.Celda;
    for (int32_t t = 0; t <= nt; ++t) {
        int32_t a, b, d;
        if (!esquinas_tri(m, t, a, b, d)) continue;
        const double ax = m.X[size_t(a)], ay = m.Y[size_t(a)], bx = m.X[size_t(b)], by = m.Y[size_t(b)],
                     dx = m.X[size_t(d)], dy = m.Y[size_t(d)];
        // A triangle without area holds nothing its neighbours do not.
        if ((bx - ax) * (dy - ay) - (by - ay) * (dx - ax) == 0) continue;
        const double x0 = std::min({ax, bx, dx}), x1 = std::max({ax, bx, dx});
        const double y0 = std::min({ay, by, dy}), y1 = std::max({ay, by, dy});
        // Called before the box is clipped to the grid and before any position is tested, so a
        // triangle that ends up owning nothing is still reported.
        if (cada) cada(r, t, x0, y0, x1, y1);
        // The columns and rows whose positions may fall in the box, one more each side for rounding.
        const int32_t i0 = std::max<int64_t>(1, int64_t(std::floor((x0 - r.X0) / c)));
        // With origin 10, cell 5 and a box from 12 to 21, the columns tried are 1 to 4, at 10, 15,
        // 20 and 25. The exact test inside the loop then drops 10 and 25.
        const int32_t i1 = std::min<int64_t>(r.K, int64_t(std::floor((x1 - r.X0) / c)) + 2);
        const int32_t j0 = std::max<int64_t>(1, int64_t(std::floor((y0 - r.Y0) / c)));
        const int32_t j1 = std::min<int64_t>(r.L, int64_t(std::floor((y1 - r.Y0) / c)) + 2);
        for (int32_t i = i0; i <= i1; ++i) {
            const double x = r.X(i);
            if (x < x0 || x > x1) continue;
            const size_t base = size_t(i - 1) * size_t(r.L);
            for (int32_t j = j0; j <= j1; ++j) {
                const size_t k = base + size_t(j - 1);
                // An owner already set is never replaced, which is what makes the lowest index
                // win. When `solo` is not empty it must have an entry for every position, as it is
                // read at the same index.
                if (dueno[k] != -1 || (filtra && !solo[k])) continue;
                const double y = r.Y(j);
                if (y < y0 || y > y1) continue;
                if (Triangulo_Contiene(x, y, ax, ay, bx, by, dx, dy)) dueno[k] = t;
            }
        }
    }
    return dueno;
}

// Neither t nor its corners are checked here: t must be a triangle that has passed esquinas_tri,
// as the owners found by Rejilla_Localiza have.
double Modelo_Cota(const Modelo_Tri& m, int32_t t, double x, double y) {
    const size_t a = size_t(m.T1[size_t(t)]), b = size_t(m.T2[size_t(t)]), c = size_t(m.T3[size_t(t)]);
    return Z_Interpola_Tramo(m.X[a], m.Y[a], m.Z[a], m.X[b], m.Y[b], m.Z[b], m.X[c], m.Y[c], m.Z[c], x, y);
}

Malla_Rejilla Malla_Nodos(const Modelo_Tri& m, double celda, const Caja_Triangulo& cada) {
    Malla_Rejilla g;
    g.R = Rejilla_Sobre(m, celda);
    // The filler entry lets a node number index these arrays directly and leaves 0 free to mean no
    // node.
    g.X.assign(1, 0), g.Y.assign(1, 0), g.Z.assign(1, 0), g.Triangulo.assign(1, -1);
    // The extra row and column on each side let Malla_Triangulos ask for i + 1, j + 1 and j - 1
    // without bounds tests.
    g.N.assign(size_t(g.R.K + 2) * size_t(g.R.L + 2), 0);
    if (g.R.Total() == 0) return g;
    const std::vector<int32_t> dueno = Rejilla_Localiza(m, g.R, {}, cada);
    size_t n = 0;
    for (int32_t t : dueno) n += t >= 0;
    g.X.reserve(n + 1), g.Y.reserve(n + 1), g.Z.reserve(n + 1), g.Triangulo.reserve(n + 1);
    for (int32_t i = 1; i <= g.R.K; ++i) {
        const double x = g.R.X(i);
        for (int32_t j = 1; j <= g.R.L; ++j) {
            const int32_t t = dueno[size_t(i - 1) * size_t(g.R.L) + size_t(j - 1)];
            if (t < 0) continue;
            const double y = g.R.Y(j);
            g.X.push_back(x), g.Y.push_back(y), g.Z.push_back(Modelo_Cota(m, t, x, y)), g.Triangulo.push_back(t);
            // Taken after the push, so the last index is the new node's number.
            g.N[size_t(i) * size_t(g.R.L + 2) + size_t(j)] = int32_t(g.X.size()) - 1;
        }
    }
    return g;
}

void Malla_Triangulos(Malla_Rejilla& g) {
    g.Triangulos.reserve(g.Triangulos.size() + size_t(std::max(g.Nodos(), 0)) * 2);
    for (int32_t i = 1; i <= g.R.K; ++i) {
        int32_t m = 0;                     // nodes of the current run down this column
        for (int32_t j = 1; j <= g.R.L; ++j) {
            bool hecho = false;            // this node made a triangle
            const int32_t sw = g.Nodo(i, j);
            if (sw > 0) {
                ++m;
                const int32_t se = g.Nodo(i + 1, j), ne = g.Nodo(i + 1, j + 1), nw = g.Nodo(i, j + 1);
                bool diagonal = false;     // a triangle on the south-west to north-east diagonal
                if (se > 0 && ne > 0) {
                    // This triangle runs counter-clockwise and the other three kinds below run
                    // clockwise, so the list has no uniform orientation.
                    g.Triangulos.push_back({sw, se, ne});
                    diagonal = hecho = true;
                }
                // Also in the first row: the cell's north-west half belongs to no other rule.
                if (nw > 0 && ne > 0) {
                    g.Triangulos.push_back({sw, nw, ne});
                    diagonal = hecho = true;
                }
                // With both neighbours present and no diagonal triangle made, the north-east
                // corner must be the missing one.
                if (nw > 0 && !diagonal && se > 0) {
                    g.Triangulos.push_back({sw, nw, se});
                    hecho = true;
                }
                // The first node of a run closes the north-east half of the cell below it, whose
                // south-west corner is missing.
                if (se > 0 && m == 1) {
                    // In the first row this reads the border and finds 0.
                    const int32_t sse = g.Nodo(i + 1, j - 1);
                    if (sse > 0) {
                        g.Triangulos.push_back({sw, se, sse});
                        hecho = true;
                    }
                }
            }
            // Ends the run at a missing node and also at a node that made nothing. In the second
            // case the next node up may count as a first one, but its east neighbour is then
            // missing, so no triangle is made twice.
            if (!hecho) m = 0;
        }
    }
}

} // namespace qlm
