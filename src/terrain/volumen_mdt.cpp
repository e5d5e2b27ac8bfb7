#include "terrain/volumen_mdt.h"

#include "kernels/mezcla_bits.h"
#include "kernels/sel_impacto.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qlm {

namespace {

// The cells of the grid: cell (i, j), i in 1..K - 1 and j in 1..L - 1, has its south-west corner
// at position (i, j); numbered column by column as the nodes are.
struct Celdas {
    Rejilla_Posiciones R;
    int32_t K = 0, L = 0;                  // cells across and up
    double holgura = 0;                    // the rounding allowed about the cell lines
    double inversa = 0;                    // 1 / cell
    Celdas() = default;
    explicit Celdas(const Rejilla_Posiciones& r)
        : R(r), K(std::max(r.K - 1, 0)), L(std::max(r.L - 1, 0)),
          holgura(1e-9 * r.Celda + 1e-12 * (std::abs(r.X0) + std::abs(r.Y0))), inversa(1 / r.Celda) {}
    size_t Indice(int32_t i, int32_t j) const { return size_t(i - 1) * size_t(L) + size_t(j - 1); }
    // The cell of a coordinate, near enough: every caller widens its range by the rounding allowed.
    int32_t Columna(double x) const { return int32_t(std::clamp<double>(std::floor((x - R.X0) * inversa) + 1, 1, K)); }
    int32_t Fila(double y) const { return int32_t(std::clamp<double>(std::floor((y - R.Y0) * inversa) + 1, 1, L)); }
    // Calls f(i, j) for every cell the segment touches, its edges and corners included (and a few
    // more near them).
    template <class F> void Segmento(double ax, double ay, double bx, double by, F&& f) const {
        if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
        const double h = holgura;
        for (int32_t i = Columna(ax - h), i1 = Columna(bx + h); i <= i1; ++i) {
            const double xl = std::max(ax, R.X(i) - h), xr = std::min(bx, R.X(i + 1) + h);
            if (xl > xr) continue;
            double yl = ay, yr = by;
            if (bx > ax) {
                yl = ay + (xl - ax) / (bx - ax) * (by - ay);
                yr = ay + (xr - ax) / (bx - ax) * (by - ay);
            }
            if (yl > yr) std::swap(yl, yr);
            for (int32_t j = Fila(yl - h), j1 = Fila(yr + h); j <= j1; ++j)
                if (R.Y(j) - h <= yr && R.Y(j + 1) + h >= yl) f(i, j);
        }
    }
    // The cells a plan box touches, as first and last column and row; false when it misses the grid.
    bool Caja(double x0, double y0, double x1, double y1, std::array<int32_t, 4>& c) const {
        const double h = holgura;
        if (x1 < R.X(1) - h || y1 < R.Y(1) - h || x0 > R.X(K + 1) + h || y0 > R.Y(L + 1) + h) return false;
        c = {Columna(x0 - h), Columna(x1 + h), Fila(y0 - h), Fila(y1 + h)};
        return true;
    }
};

// A corner of a piece of a triangle cut to a cell, and what the side leaving it lies on: a side
// of the triangle (0 to 2, from corner k to corner k + 1) or, -1, a cell's edge.
struct Esquina {
    double x, y;
    int lado;
};

// Keeps the part of polygon p where coordinate `eje` (0 X, 1 Y) is at least (`mayor`) or at most c.
// A crossing on a side of the triangle is worked from that side's two corners in a fixed order,
// so two cells, or two triangles, that share it get the very same point.
void recorta(const std::vector<Esquina>& p, std::vector<Esquina>& q, int eje, double c, bool mayor,
             const double (&tx)[3], const double (&ty)[3]) {
    q.clear();
    auto dentro = [&](const Esquina& e) {
        const double w = eje == 0 ? e.x : e.y;
        return mayor ? w >= c : w <= c;
    };
    const size_t n = p.size();
    for (size_t k = 0; k < n; ++k) {
        const Esquina& a = p[k];
        const Esquina& b = p[(k + 1) % n];
        const bool da = dentro(a), db = dentro(b);
        if (da) q.push_back(a);
        if (da == db) continue;
        double ax = a.x, ay = a.y, bx = b.x, by = b.y;
        if (a.lado >= 0) {
            const int s = a.lado, t = (s + 1) % 3;
            ax = tx[s], ay = ty[s], bx = tx[t], by = ty[t];
            if (std::pair(ax, ay) > std::pair(bx, by)) std::swap(ax, bx), std::swap(ay, by);
        }
        Esquina e{0, 0, da ? -1 : a.lado};
        if (eje == 0) {
            const double y = ay + (c - ax) / (bx - ax) * (by - ay);
            e.x = c, e.y = std::clamp(y, std::min(ay, by), std::max(ay, by));
        } else {
            const double x = ax + (c - ay) / (by - ay) * (bx - ax);
            e.y = c, e.x = std::clamp(x, std::min(ax, bx), std::max(ax, bx));
        }
        q.push_back(e);
    }
    // Corners that came out twice (a corner on the line) count once, with the side that leaves
    // the later one.
    size_t m = 0;
    for (size_t k = 0; k < q.size(); ++k)
        if (m == 0 || q[k].x != q[m - 1].x || q[k].y != q[m - 1].y) q[m++] = q[k];
        else q[m - 1].lado = q[k].lado;
    while (m > 1 && q[m - 1].x == q[0].x && q[m - 1].y == q[0].y) --m;
    q.resize(m);
}

// The box of polygon p: least X and Y, greatest X and Y.
std::array<double, 4> caja_de(const std::vector<Esquina>& p) {
    std::array<double, 4> c{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Esquina& e : p)
        c[0] = std::min(c[0], e.x), c[1] = std::min(c[1], e.y), c[2] = std::max(c[2], e.x), c[3] = std::max(c[3], e.y);
    return c;
}

double area_poligono(const std::vector<Esquina>& p) {
    double s = 0;
    for (size_t k = 1; k + 1 < p.size(); ++k)
        s += (p[k].x - p[0].x) * (p[k + 1].y - p[0].y) - (p[k + 1].x - p[0].x) * (p[k].y - p[0].y);
    return std::abs(s) / 2;
}

// The nodes made at the corners of the pieces, by position (the very same coordinates): open
// addressing on the coordinates' bits, each slot holding a node of X, Y.
class Nodos_Por_Sitio {
public:
    Nodos_Por_Sitio(const std::vector<double>& X, const std::vector<double>& Y) : X_(X), Y_(Y) {}
    // The node at (x, y); when there is none, `nuevo()` (above 0) is made and kept there.
    template <class F> int32_t Busca(double x, double y, F&& nuevo) {
        if ((n_ + 1) * 2 > tabla_.size()) crece();
        const size_t m = tabla_.size() - 1;
        size_t k = sitio(x, y) & m;
        for (; tabla_[k] != 0; k = (k + 1) & m)
            if (X_[size_t(tabla_[k])] == x && Y_[size_t(tabla_[k])] == y) return tabla_[k];
        ++n_;
        return tabla_[k] = nuevo();
    }

private:
    const std::vector<double>&X_, &Y_;
    std::vector<int32_t> tabla_;
    size_t n_ = 0;
    static size_t sitio(double x, double y) {
        return size_t(Mezcla_Bits(std::bit_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ std::bit_cast<uint64_t>(y)));
    }
    void crece() {
        std::vector<int32_t> vieja(std::max<size_t>(tabla_.size() * 2, 1024), 0);
        vieja.swap(tabla_);
        const size_t m = tabla_.size() - 1;
        for (const int32_t n : vieja)
            if (n != 0) {
                size_t k = sitio(X_[size_t(n)], Y_[size_t(n)]) & m;
                while (tabla_[k] != 0) k = (k + 1) & m;
                tabla_[k] = n;
            }
    }
};

// The cell ranges of a model's triangles, as the grid's lookup reads them.
struct Cajas {
    // First and last column and row; all 0 for a triangle the lookup did not read, all -1 for one
    // it read whose box misses the grid.
    std::vector<std::array<int32_t, 4>> c;
    Celdas cs;
    bool listas = false;
    explicit Cajas(const Modelo_Tri& m)
        : c(size_t(std::max<int64_t>(0, std::min<int64_t>({int64_t(m.NTri), int64_t(m.T1.size()) - 1,
                                                             int64_t(m.T2.size()) - 1, int64_t(m.T3.size()) - 1}) + 1)),
            std::array<int32_t, 4>{0, 0, 0, 0}) {}
    void Anota(const Rejilla_Posiciones& r, int32_t t, double x0, double y0, double x1, double y1) {
        if (!listas) cs = Celdas(r), listas = true;
        if (size_t(t) >= c.size()) c.resize(size_t(t) + 1, {0, 0, 0, 0});
        if (!cs.Caja(x0, y0, x1, y1, c[size_t(t)])) c[size_t(t)].fill(-1);
    }
};

// The part of convex polygon p on either side of a line: `dentro` where g >= 0, `fuera` where
// g <= 0, g being the signed distance to the line (positive on its left) plus `holgura`. A corner
// on the line, or off it by rounding alone, lies inside.
struct Linea {
    double ax, ay, dx, dy;                 // a point and the direction, of length 1
    double g(double x, double y, double holgura) const { return dx * (y - ay) - dy * (x - ax) + holgura; }
};

void parte(const std::vector<Esquina>& p, const Linea& l, double holgura, std::vector<Esquina>& dentro,
           std::vector<Esquina>& fuera) {
    dentro.clear(), fuera.clear();
    const size_t n = p.size();
    double ga = l.g(p[0].x, p[0].y, holgura);
    for (size_t k = 0; k < n; ++k) {
        const Esquina& a = p[k];
        const Esquina& b = p[(k + 1) % n];
        const double gb = l.g(b.x, b.y, holgura);
        if (ga >= 0) dentro.push_back(a);
        if (ga <= 0) fuera.push_back(a);
        if ((ga > 0 && gb < 0) || (ga < 0 && gb > 0)) {
            const double s = ga / (ga - gb);
            const Esquina e{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), -1};
            dentro.push_back(e), fuera.push_back(e);
        }
        ga = gb;
    }
}

// A triangle of the initial model: its box, widened by `holgura`, and its sides as lines with the
// triangle on their left.
struct Tri_Inicial {
    int32_t u;
    double x0, y0, x1, y1;
    Linea l[3];
    Tri_Inicial(const Modelo_Tri& m, int32_t t, double holgura) : u(t) {
        const size_t c[3] = {size_t(m.T1[size_t(t)]), size_t(m.T2[size_t(t)]), size_t(m.T3[size_t(t)])};
        const double x[3] = {m.X[c[0]], m.X[c[1]], m.X[c[2]]}, y[3] = {m.Y[c[0]], m.Y[c[1]], m.Y[c[2]]};
        x0 = std::min({x[0], x[1], x[2]}) - holgura, x1 = std::max({x[0], x[1], x[2]}) + holgura;
        y0 = std::min({y[0], y[1], y[2]}) - holgura, y1 = std::max({y[0], y[1], y[2]}) + holgura;
        const double giro = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]) > 0 ? 1 : -1;
        for (int s = 0; s < 3; ++s) {
            const double dx = x[(s + 1) % 3] - x[s], dy = y[(s + 1) % 3] - y[s];
            const double f = giro / std::hypot(dx, dy);
            l[s] = {x[s], y[s], dx * f, dy * f};
        }
    }
    // Whether the triangle's box meets box c (least X and Y, greatest X and Y).
    bool Toca(const std::array<double, 4>& c) const { return !(c[2] < x0 || c[0] > x1 || c[3] < y0 || c[1] > y1); }
    // The part of convex polygon p inside the triangle, into `q`; false when it has no corners
    // enough for an area.
    bool Corta(const std::vector<Esquina>& p, double holgura, std::vector<Esquina>& q, std::vector<Esquina>& a,
               std::vector<Esquina>& b) const {
        parte(p, l[0], holgura, q, b);
        for (int s = 1; s < 3 && q.size() >= 3; ++s) {
            parte(q, l[s], holgura, a, b);
            q.swap(a);
        }
        return q.size() >= 3;
    }
};

// The cells either model's edge touches, and those with some corners on a model and some off it,
// are measured by their pieces: each triangle of the final model there is cut to the cell. Where
// the initial model's edge passes, each piece is cut again by the initial model's triangles (in
// index order, each taking what the earlier ones left), and its corners get the heights of the two
// triangles it was cut from; what no initial triangle takes is a piece too, its corners with a
// difference of 0. Elsewhere each corner's initial height is looked up as at the nodes. The pieces,
// split into triangles, take the place of the cell's grid triangles, their corners nodes after the
// grid's. A cell the pieces cover whole on both models (an edge along its side), or that the final
// model covers more than whole (triangles that overlap), keeps its grid triangles.
class Bordes {
public:
    // `sobre`: per grid node, whether the lookup found it on the initial model.
    Bordes(const Malla_Rejilla& g, const Modelo_Tri& final, const Cajas& cf, const Modelo_Tri& inicial,
           const Cajas& ci, const std::vector<char>& sobre)
        : g_(g), cs_(g.R) {
        if (cs_.K < 1 || cs_.L < 1) return;
        marca(sobre);
        marca_borde(final, cf, 1);
        marca_borde(inicial, ci, 2);
        for (size_t k = 0; k < corte_.size(); ++k)
            if (corte_[k]) celdas_.push_back(k);
        if (celdas_.empty()) return;
        // Blocks of 16 x 16 cells that hold one of them, so most triangles are passed over at once.
        kb_ = (cs_.K + 15) / 16, lb_ = (cs_.L + 15) / 16;
        bloque_.assign(size_t(kb_) * size_t(lb_), 0);
        for (size_t k : celdas_) bloque_[size_t(k / size_t(cs_.L) / 16) * size_t(lb_) + (k % size_t(cs_.L)) / 16] = 1;
        de_final_.resize(celdas_.size()), de_inicial_.resize(celdas_.size());
        for (size_t t = 0; t < cf.c.size(); ++t)
            if (cf.c[t][0] > 0) reparte(cf.c[t], int32_t(t), de_final_);
        for (size_t t = 0; t < ci.c.size(); ++t)
            if (ci.c[t][0] > 0) reparte(ci.c[t], int32_t(t), de_inicial_);
    }

    // Replaces the grid triangles of the cells measured by their pieces; a grid node that a piece
    // finds on the initial model's edge takes its difference from it.
    void Mide(Volumen_Malla& v, const Modelo_Tri& final, const Modelo_Tri& inicial, std::vector<char>& sobre);

private:
    const Malla_Rejilla& g_;
    Celdas cs_;
    std::vector<char> corte_, bloque_;
    std::vector<size_t> celdas_;           // the cells to measure, in order
    int32_t kb_ = 0, lb_ = 0;
    // The triangles of each model that may reach each of those cells, in index order.
    std::vector<std::vector<int32_t>> de_final_, de_inicial_;

    size_t posicion(int32_t i, int32_t j) const {
        return size_t(std::lower_bound(celdas_.begin(), celdas_.end(), cs_.Indice(i, j)) - celdas_.begin());
    }

    void reparte(const std::array<int32_t, 4>& c, int32_t t, std::vector<std::vector<int32_t>>& a) {
        bool alguno = false;
        for (int32_t bi = (c[0] - 1) / 16; bi <= (c[1] - 1) / 16 && !alguno; ++bi)
            for (int32_t bj = (c[2] - 1) / 16; bj <= (c[3] - 1) / 16 && !alguno; ++bj)
                alguno = bloque_[size_t(bi) * size_t(lb_) + size_t(bj)];
        if (!alguno) return;
        for (int32_t i = c[0]; i <= c[1]; ++i)
            for (int32_t j = c[2]; j <= c[3]; ++j)
                if (corte_[cs_.Indice(i, j)]) a[posicion(i, j)].push_back(t);
    }

    void marca(const std::vector<char>& sobre);
    void marca_borde(const Modelo_Tri& m, const Cajas& cajas, char bit);
};

// The cells with some corners on the final model and some off it (bit 1), and those with some of
// their nodes on the initial model and some off it (bit 2).
void Bordes::marca(const std::vector<char>& sobre) {
    const Malla_Rejilla& g = g_;
    const Celdas& cs = cs_;
    corte_.assign(size_t(cs.K) * size_t(cs.L), 0);
    for (int32_t i = 1; i <= cs.K; ++i)
        for (int32_t j = 1; j <= cs.L; ++j) {
            int n = 0, s = 0;
            for (const int32_t k : {g.Nodo(i, j), g.Nodo(i + 1, j), g.Nodo(i, j + 1), g.Nodo(i + 1, j + 1)})
                if (k > 0) ++n, s += sobre[size_t(k)] != 0;
            corte_[cs.Indice(i, j)] = char((n > 0 && n < 4 ? 1 : 0) | (s > 0 && s < n ? 2 : 0));
        }
}

// The cells a model's edge touches get `bit`. The edge is the sides of one triangle only. Every
// point gathers a mix of its neighbours across the sides of its triangles; a side two triangles
// share comes in twice and cancels out, so a point keeps 0 unless it stands on a side of one
// triangle (the mix is one to one: two different neighbours never cancel). The sides between two
// such points are few, and those among them that come once are the edge. The triangles are those
// the grid's lookup read: a triangle without area is no part of the model.
void Bordes::marca_borde(const Modelo_Tri& m, const Cajas& cajas, char bit) {
    const Celdas& cs = cs_;
    const int32_t nt = int32_t(cajas.c.size()) - 1;
    const int32_t ub = int32_t(std::min({m.X.size(), m.Y.size(), m.Z.size()})) - 1;
    auto indices = [&](int32_t t, int32_t (&c)[3]) {
        if (cajas.c[size_t(t)][0] == 0) return false;
        c[0] = m.T1[size_t(t)], c[1] = m.T2[size_t(t)], c[2] = m.T3[size_t(t)];
        return true;
    };
    auto mezcla = [](uint64_t x) {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    };
    std::vector<uint64_t> vecinos(size_t(std::max(ub, 0)) + 1, 0);
    for (int32_t t = 0; t <= nt; ++t) {
        int32_t c[3];
        if (!indices(t, c)) continue;
        const uint64_t h0 = mezcla(uint64_t(c[0])), h1 = mezcla(uint64_t(c[1])), h2 = mezcla(uint64_t(c[2]));
        vecinos[size_t(c[0])] ^= h1 ^ h2, vecinos[size_t(c[1])] ^= h0 ^ h2, vecinos[size_t(c[2])] ^= h0 ^ h1;
    }
    std::vector<uint64_t> lados;
    for (int32_t t = 0; t <= nt; ++t) {
        int32_t c[3];
        if (!indices(t, c)) continue;
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = uint32_t(c[k]), b = uint32_t(c[(k + 1) % 3]);
            if (vecinos[a] != 0 && vecinos[b] != 0 && a != b) lados.push_back(uint64_t(std::min(a, b)) << 32 | std::max(a, b));
        }
    }
    std::sort(lados.begin(), lados.end());
    for (size_t k = 0; k < lados.size();) {
        size_t l = k + 1;
        while (l < lados.size() && lados[l] == lados[k]) ++l;
        if (l == k + 1) {
            const size_t a = size_t(lados[k] >> 32), b = size_t(lados[k] & 0xFFFFFFFFu);
            cs.Segmento(m.X[a], m.Y[a], m.X[b], m.Y[b], [&](int32_t i, int32_t j) { corte_[cs.Indice(i, j)] |= bit; });
        }
        k = l;
    }
}

void Bordes::Mide(Volumen_Malla& v, const Modelo_Tri& final, const Modelo_Tri& inicial, std::vector<char>& sobre) {
    if (celdas_.empty()) return;
    Malla_Rejilla& g = v.Malla;
    const Celdas& cs = cs_;
    // How far off an initial triangle's side a corner may lie by rounding and still be on it: a
    // few units in the last place of the coordinates. A piece past it belongs to the next
    // triangle, whose plane is taken a little beyond its side.
    const double holgura =
        2e-15 * (std::abs(cs.R.X0) + std::abs(cs.R.Y0) + cs.R.Celda * double(cs.K + cs.L));
    std::vector<char> medida(celdas_.size(), 0);
    std::vector<std::array<int32_t, 3>> piezas;
    std::vector<Esquina> p, q, dentro, fuera;
    // A piece: the final triangle t and the initial one u it was cut from (-1 off the initial
    // model, -2 in a cell the initial model's edge does not touch: each corner is looked up), its
    // cell (i, j), at position k, and its corners in `esquinas`.
    struct Pieza {
        int32_t t, u, i, j;
        size_t k, desde, hasta;
    };
    std::vector<Esquina> esquinas, esquinas_fuera;
    std::vector<Pieza> de_celda, fuera_de_inicial;
    std::vector<std::vector<Esquina>> resto, resto2;
    std::vector<Tri_Inicial> iniciales;
    // Corners on a cell's side may be shared with the next cell: they are kept by position over the
    // whole run. The others are shared only within their cell, and looked for among its own.
    Nodos_Por_Sitio nuevos(g.X, g.Y), nuevos_fuera(g.X, g.Y);
    struct Local {
        double x, y;
        int32_t nodo;
    };
    std::vector<Local> locales;
    size_t celda_local = SIZE_MAX;
    auto busca = [&](const Esquina& e, const Pieza& pz, Nodos_Por_Sitio& comunes, auto&& nuevo) -> int32_t {
        if (e.x == g.R.X(pz.i) || e.x == g.R.X(pz.i + 1) || e.y == g.R.Y(pz.j) || e.y == g.R.Y(pz.j + 1))
            return comunes.Busca(e.x, e.y, nuevo);
        if (pz.k != celda_local) locales.clear(), celda_local = pz.k;
        for (const Local& l : locales)
            if (l.x == e.x && l.y == e.y) return l.nodo;
        locales.push_back({e.x, e.y, nuevo()});
        return locales.back().nodo;
    };
    // The grid node at a corner of the piece's cell, 0 for none.
    auto de_la_rejilla = [&](const Esquina& e, const Pieza& pz) -> int32_t {
        const double xa = g.R.X(pz.i), xb = g.R.X(pz.i + 1), ya = g.R.Y(pz.j), yb = g.R.Y(pz.j + 1);
        if ((e.x == xa || e.x == xb) && (e.y == ya || e.y == yb))
            return g.Nodo(e.x == xa ? pz.i : pz.i + 1, e.y == ya ? pz.j : pz.j + 1);
        return 0;
    };
    auto anade = [&](const Esquina& e, int32_t t, double zf, bool en_inicial, double d) {
        g.X.push_back(e.x), g.Y.push_back(e.y), g.Z.push_back(zf), g.Triangulo.push_back(t);
        v.Zf.push_back(en_inicial ? zf : 0), v.D.push_back(en_inicial ? d : 0);
        return g.Nodos();
    };
    // A corner of a piece on both models. A grid node there that the lookup took as off the
    // initial model lies on its edge: it takes the piece's difference.
    auto nodo = [&](const Esquina& e, const Pieza& pz) {
        const int32_t n = de_la_rejilla(e, pz);
        if (n > 0) {
            if (!sobre[size_t(n)] && pz.u >= 0) {
                v.Zf[size_t(n)] = g.Z[size_t(n)];
                v.D[size_t(n)] = g.Z[size_t(n)] - Modelo_Cota(inicial, pz.u, e.x, e.y);
                sobre[size_t(n)] = 1;
            }
            return n;
        }
        return busca(e, pz, nuevos, [&] {
            const double zf = Modelo_Cota(final, pz.t, e.x, e.y);
            int32_t u = pz.u;
            if (u == -2)
                for (int32_t w : de_inicial_[pz.k]) {
                    const size_t a = size_t(inicial.T1[size_t(w)]), b = size_t(inicial.T2[size_t(w)]),
                                 c = size_t(inicial.T3[size_t(w)]);
                    if (Triangulo_Contiene(e.x, e.y, inicial.X[a], inicial.Y[a], inicial.X[b], inicial.Y[b],
                                           inicial.X[c], inicial.Y[c])) {
                        u = w;
                        break;
                    }
                }
            return anade(e, pz.t, zf, u >= 0, u >= 0 ? zf - Modelo_Cota(inicial, u, e.x, e.y) : 0);
        });
    };
    // A corner of a piece off the initial model: a node of its own unless the grid node there is
    // off it too (the cells on both models are done by then).
    auto nodo_fuera = [&](const Esquina& e, const Pieza& pz) {
        const int32_t n = de_la_rejilla(e, pz);
        if (n > 0 && !sobre[size_t(n)]) return n;
        return busca(e, pz, nuevos_fuera, [&] { return anade(e, pz.t, Modelo_Cota(final, pz.t, e.x, e.y), false, 0); });
    };
    // A piece is convex: a fan from its first corner, leaving out the flat triangles of corners
    // in line.
    const double plana = 1e-12 * cs.R.Celda * cs.R.Celda;
    auto abanico = [&](const Esquina* e, size_t n, const Pieza& pz, auto& nodo_de) {
        const int32_t a = nodo_de(e[0], pz);
        for (size_t s = 1; s + 1 < n; ++s) {
            if (Area_Plana(e[0].x, e[0].y, e[s].x, e[s].y, e[s + 1].x, e[s + 1].y) <= plana) continue;
            piezas.push_back({a, nodo_de(e[s], pz), nodo_de(e[s + 1], pz)});
        }
    };
    for (size_t k = 0; k < celdas_.size(); ++k) {
        const int32_t i = int32_t(celdas_[k] / size_t(cs.L)) + 1, j = int32_t(celdas_[k] % size_t(cs.L)) + 1;
        const double xa = g.R.X(i), xb = g.R.X(i + 1), ya = g.R.Y(j), yb = g.R.Y(j + 1);
        const double entera = (xb - xa) * (yb - ya), minima = 1e-12 * entera;
        de_celda.clear(), esquinas.clear();
        const size_t fuera_antes = fuera_de_inicial.size(), esquinas_fuera_antes = esquinas_fuera.size();
        double area_final = 0, area_ambos = 0;
        // Where the initial model's edge passes, both models are cut; elsewhere each corner of a
        // piece of the final model is looked up in the initial one.
        const bool ambos = corte_[celdas_[k]] & 2;
        iniciales.clear();
        if (ambos)
            for (int32_t u : de_inicial_[k]) iniciales.emplace_back(inicial, u, holgura);
        for (int32_t t : de_final_[k]) {
            const int32_t c[3] = {final.T1[size_t(t)], final.T2[size_t(t)], final.T3[size_t(t)]};
            double tx[3], ty[3];
            p.clear();
            for (int s = 0; s < 3; ++s) {
                tx[s] = final.X[size_t(c[s])], ty[s] = final.Y[size_t(c[s])];
                p.push_back({tx[s], ty[s], s});
            }
            recorta(p, q, 0, xa, true, tx, ty);
            recorta(q, p, 0, xb, false, tx, ty);
            recorta(p, q, 1, ya, true, tx, ty);
            recorta(q, p, 1, yb, false, tx, ty);
            if (p.size() < 3) continue;
            const double a = area_poligono(p);
            if (!(a > minima)) continue;
            area_final += a;
            if (!ambos) {
                de_celda.push_back({t, -2, i, j, k, esquinas.size(), esquinas.size() + p.size()});
                esquinas.insert(esquinas.end(), p.begin(), p.end());
                continue;
            }
            // Each initial triangle takes its part. Where they cover the piece once, that is all;
            // where they leave some of it, or overlap, each in index order takes its part of what
            // the earlier ones left, and what none takes lies off the initial model.
            const size_t piezas_antes = de_celda.size(), esquinas_antes = esquinas.size();
            const std::array<double, 4> caja = caja_de(p);
            double cubierta = 0;
            for (const Tri_Inicial& u : iniciales) {
                if (!u.Toca(caja) || !u.Corta(p, 0, q, dentro, fuera)) continue;
                const double ad = area_poligono(q);
                if (!(ad > minima)) continue;
                cubierta += ad;
                de_celda.push_back({t, u.u, i, j, k, esquinas.size(), esquinas.size() + q.size()});
                esquinas.insert(esquinas.end(), q.begin(), q.end());
            }
            if (std::abs(cubierta - a) <= 1e-6 * a) {
                area_ambos += cubierta;
                continue;
            }
            de_celda.resize(piezas_antes), esquinas.resize(esquinas_antes);
            resto.assign(1, p);
            for (const Tri_Inicial& u : iniciales) {
                if (resto.empty()) break;
                resto2.clear();
                for (std::vector<Esquina>& r : resto) {
                    if (!u.Toca(caja_de(r)) || !u.Corta(r, holgura, q, dentro, fuera)) {
                        resto2.push_back(std::move(r));
                        continue;
                    }
                    // Off each side in turn goes back to what is left; the part inside all three is u's.
                    for (int s = 0; s < 3 && r.size() >= 3; ++s) {
                        parte(r, u.l[s], holgura, dentro, fuera);
                        if (fuera.size() >= 3 && area_poligono(fuera) > minima) resto2.push_back(fuera);
                        r.swap(dentro);
                    }
                    if (r.size() < 3) continue;
                    const double ad = area_poligono(r);
                    if (!(ad > minima)) continue;
                    area_ambos += ad;
                    de_celda.push_back({t, u.u, i, j, k, esquinas.size(), esquinas.size() + r.size()});
                    esquinas.insert(esquinas.end(), r.begin(), r.end());
                }
                resto.swap(resto2);
            }
            for (const std::vector<Esquina>& r : resto) {
                fuera_de_inicial.push_back({t, -1, i, j, k, esquinas_fuera.size(), esquinas_fuera.size() + r.size()});
                esquinas_fuera.insert(esquinas_fuera.end(), r.begin(), r.end());
            }
        }
        // Triangles that overlap: the grid's triangles stay. A cell wholly on both models (an edge
        // along its side or through its corner) keeps them as well.
        bool queda = area_final > entera * (1 + 1e-9);
        if (!queda && area_final >= entera * (1 - 1e-9) && (!ambos || area_ambos >= entera * (1 - 1e-9))) {
            queda = true;
            for (const int32_t n : {g.Nodo(i, j), g.Nodo(i + 1, j), g.Nodo(i, j + 1), g.Nodo(i + 1, j + 1)})
                queda = queda && n > 0 && (!ambos || sobre[size_t(n)]);
        }
        if (queda) {
            fuera_de_inicial.resize(fuera_antes), esquinas_fuera.resize(esquinas_fuera_antes);
            continue;
        }
        medida[k] = 1;
        for (const Pieza& pz : de_celda) abanico(esquinas.data() + pz.desde, pz.hasta - pz.desde, pz, nodo);
    }
    celda_local = SIZE_MAX;
    for (const Pieza& pz : fuera_de_inicial) abanico(esquinas_fuera.data() + pz.desde, pz.hasta - pz.desde, pz, nodo_fuera);
    // The grid triangles of the cells measured by their pieces give way to the pieces. A grid
    // triangle's cell has the least X and the least Y of its corners.
    size_t m = 0;
    for (size_t t = 0; t < g.Triangulos.size(); ++t) {
        const auto& [a, b, c] = g.Triangulos[t];
        const double x = std::min({g.X[size_t(a)], g.X[size_t(b)], g.X[size_t(c)]});
        const double y = std::min({g.Y[size_t(a)], g.Y[size_t(b)], g.Y[size_t(c)]});
        const double i = std::floor((x - g.R.X0) * cs.inversa + 0.5) + 1, j = std::floor((y - g.R.Y0) * cs.inversa + 0.5) + 1;
        bool quita = false;
        if (i >= 1 && j >= 1 && i <= cs.K && j <= cs.L && corte_[cs.Indice(int32_t(i), int32_t(j))])
            quita = medida[posicion(int32_t(i), int32_t(j))];
        if (!quita) g.Triangulos[m++] = g.Triangulos[t];
    }
    g.Triangulos.resize(m);
    g.Triangulos.insert(g.Triangulos.end(), piezas.begin(), piezas.end());
}

} // namespace

double Area_Plana(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Relative to the first corner, so survey coordinates keep their digits.
    return std::abs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
}

void Volumen_Prismas(Volumen_Malla& v) {
    const Malla_Rejilla& g = v.Malla;
    const size_t nt = g.Triangulos.size();
    v.H.resize(nt), v.A.resize(nt);
    Volumen_Totales s;
    for (size_t t = 0; t < nt; ++t) {
        const auto& [a, b, c] = g.Triangulos[t];
        const double h = -(v.D[size_t(a)] + v.D[size_t(b)] + v.D[size_t(c)]) / 3;
        const double area = Area_Plana(g.X[size_t(a)], g.Y[size_t(a)], g.X[size_t(b)], g.Y[size_t(b)], g.X[size_t(c)],
                                       g.Y[size_t(c)]);
        v.H[t] = h, v.A[t] = area;
        if (h < 0) {
            s.Superficie_Terraplen += area;
            s.Volumen_Terraplen += -h * area;
        } else if (h > 0) {
            s.Superficie_Desmonte += area;
            s.Volumen_Desmonte += h * area;
        }
    }
    v.Totales = s;
}

Volumen_Malla Volumen_Entre_Modelos(const Modelo_Tri& final, const Modelo_Tri& inicial, double celda) {
    Volumen_Malla v;
    Cajas de_final(final), de_inicial(inicial);
    v.Malla = Malla_Nodos(final, celda, [&](const Rejilla_Posiciones& r, int32_t t, double x0, double y0, double x1,
                                            double y1) { de_final.Anota(r, t, x0, y0, x1, y1); });
    Malla_Triangulos(v.Malla);
    const Malla_Rejilla& g = v.Malla;
    const int32_t n = g.Nodos();
    v.Zf.assign(size_t(n) + 1, 0);
    v.D.assign(size_t(n) + 1, 0);
    // The initial model is looked up only at the nodes.
    std::vector<char> nodo(size_t(g.R.Total()), 0);
    for (int32_t i = 1; i <= g.R.K; ++i)
        for (int32_t j = 1; j <= g.R.L; ++j)
            if (g.Nodo(i, j) > 0) nodo[size_t(i - 1) * size_t(g.R.L) + size_t(j - 1)] = 1;
    const std::vector<int32_t> bajo =
        Rejilla_Localiza(inicial, g.R, nodo, [&](const Rejilla_Posiciones& r, int32_t t, double x0, double y0, double x1,
                                                 double y1) { de_inicial.Anota(r, t, x0, y0, x1, y1); });
    std::vector<char> sobre(size_t(n) + 1, 0);
    for (int32_t i = 1; i <= g.R.K; ++i)
        for (int32_t j = 1; j <= g.R.L; ++j) {
            const int32_t k = g.Nodo(i, j);
            if (k < 1) continue;
            const int32_t t = bajo[size_t(i - 1) * size_t(g.R.L) + size_t(j - 1)];
            if (t < 0) continue;           // off the initial model: both stay 0
            sobre[size_t(k)] = 1;
            v.Zf[size_t(k)] = g.Z[size_t(k)];
            v.D[size_t(k)] = g.Z[size_t(k)] - Modelo_Cota(inicial, t, g.X[size_t(k)], g.Y[size_t(k)]);
        }
    {
        Bordes bordes(v.Malla, final, de_final, inicial, de_inicial, sobre);
        de_final.c = {}, de_inicial.c = {};
        bordes.Mide(v, final, inicial, sobre);
    }
    Volumen_Prismas(v);
    return v;
}

} // namespace qlm
