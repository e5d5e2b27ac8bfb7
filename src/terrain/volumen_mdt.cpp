#include "terrain/volumen_mdt.h"

#include "kernels/sel_impacto.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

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

double area_poligono(const std::vector<Esquina>& p) {
    double s = 0;
    for (size_t k = 1; k + 1 < p.size(); ++k)
        s += (p[k].x - p[0].x) * (p[k + 1].y - p[0].y) - (p[k + 1].x - p[0].x) * (p[k].y - p[0].y);
    return std::abs(s) / 2;
}

struct Clave_Hash {
    size_t operator()(const std::pair<double, double>& p) const {
        const uint64_t a = std::bit_cast<uint64_t>(p.first), b = std::bit_cast<uint64_t>(p.second);
        return size_t(a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2)));
    }
};

// The cells the final model's edge touches, and those with some corners on it and some off it, are
// measured by their part on the model: each of its triangles there is cut to the cell, and the
// pieces, split into triangles, take the place of the cell's grid triangles. Their corners become
// nodes after the grid's, with the final height of the triangle cut and the initial height looked
// up as at the nodes. A cell the pieces cover whole (an edge along its side), or more than whole
// (triangles that overlap), keeps its grid triangles.
class Bordes {
public:
    // The cell ranges of the final model's triangles, as the grid's lookup reads them.
    struct Cajas {
        std::vector<std::array<int32_t, 4>> c;  // first and last column and row; column 0 for none
        Celdas cs;
        void Anota(const Rejilla_Posiciones& r, int32_t t, double x0, double y0, double x1, double y1) {
            if (c.empty()) cs = Celdas(r);
            if (size_t(t) >= c.size()) c.resize(size_t(t) + 1, {0, 0, 0, 0});
            if (!cs.Caja(x0, y0, x1, y1, c[size_t(t)])) c[size_t(t)] = {0, 0, 0, 0};
        }
    };

    Bordes(const Malla_Rejilla& g, const Modelo_Tri& final, const Cajas& cajas) : g_(g), cs_(g.R) {
        if (cs_.K < 1 || cs_.L < 1) return;
        marca(final, cajas);
        for (size_t k = 0; k < corte_.size(); ++k)
            if (corte_[k]) celdas_.push_back(k);
        if (celdas_.empty()) return;
        // Blocks of 16 x 16 cells that hold one of them, so most triangles are passed over at once.
        kb_ = (cs_.K + 15) / 16, lb_ = (cs_.L + 15) / 16;
        bloque_.assign(size_t(kb_) * size_t(lb_), 0);
        for (size_t k : celdas_) bloque_[size_t(k / size_t(cs_.L) / 16) * size_t(lb_) + (k % size_t(cs_.L)) / 16] = 1;
        de_final_.resize(celdas_.size()), de_inicial_.resize(celdas_.size());
        for (size_t t = 0; t < cajas.c.size(); ++t)
            if (cajas.c[t][0] > 0) reparte(cajas.c[t], int32_t(t), de_final_);
    }

    bool Hay() const { return !celdas_.empty(); }

    // An initial triangle as the grid's lookup reads it.
    void Inicial(const Rejilla_Posiciones&, int32_t t, double x0, double y0, double x1, double y1) {
        std::array<int32_t, 4> c;
        if (!celdas_.empty() && cs_.Caja(x0, y0, x1, y1, c)) reparte(c, t, de_inicial_);
    }

    void Mide(Volumen_Malla& v, const Modelo_Tri& final, const Modelo_Tri& inicial);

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

    void marca(const Modelo_Tri& final, const Cajas& cajas);
};

void Bordes::marca(const Modelo_Tri& final, const Cajas& cajas) {
    const Malla_Rejilla& g = g_;
    const Celdas& cs = cs_;
    corte_.assign(size_t(cs.K) * size_t(cs.L), 0);
    for (int32_t i = 1; i <= cs.K; ++i)
        for (int32_t j = 1; j <= cs.L; ++j) {
            const int n = (g.Nodo(i, j) > 0) + (g.Nodo(i + 1, j) > 0) + (g.Nodo(i, j + 1) > 0) + (g.Nodo(i + 1, j + 1) > 0);
            if (n > 0 && n < 4) corte_[cs.Indice(i, j)] = 1;
        }
    // The model's edge: the sides of one triangle only. Every point gathers a mix of its
    // neighbours across the sides of its triangles; a side two triangles share comes in twice and
    // cancels out, so a point keeps 0 unless it stands on a side of one triangle (the mix is one
    // to one: two different neighbours never cancel). The sides between two such points are few,
    // and those among them that come once are the edge. The triangles are those the grid's
    // lookup read: a triangle without area is no part of the model.
    const int32_t ntf = int32_t(cajas.c.size()) - 1;
    const int32_t ubf = int32_t(std::min({final.X.size(), final.Y.size(), final.Z.size()})) - 1;
    auto indices = [&](int32_t t, int32_t (&c)[3]) {
        if (cajas.c[size_t(t)][0] < 1) return false;
        c[0] = final.T1[size_t(t)], c[1] = final.T2[size_t(t)], c[2] = final.T3[size_t(t)];
        return true;
    };
    auto mezcla = [](uint64_t x) {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    };
    std::vector<uint64_t> vecinos(size_t(std::max(ubf, 0)) + 1, 0);
    for (int32_t t = 0; t <= ntf; ++t) {
        int32_t c[3];
        if (!indices(t, c)) continue;
        const uint64_t h0 = mezcla(uint64_t(c[0])), h1 = mezcla(uint64_t(c[1])), h2 = mezcla(uint64_t(c[2]));
        vecinos[size_t(c[0])] ^= h1 ^ h2, vecinos[size_t(c[1])] ^= h0 ^ h2, vecinos[size_t(c[2])] ^= h0 ^ h1;
    }
    std::vector<uint64_t> lados;
    for (int32_t t = 0; t <= ntf; ++t) {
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
            cs.Segmento(final.X[a], final.Y[a], final.X[b], final.Y[b],
                        [&](int32_t i, int32_t j) { corte_[cs.Indice(i, j)] = 1; });
        }
        k = l;
    }
}

void Bordes::Mide(Volumen_Malla& v, const Modelo_Tri& final, const Modelo_Tri& inicial) {
    if (celdas_.empty()) return;
    Malla_Rejilla& g = v.Malla;
    const Celdas& cs = cs_;
    const std::vector<size_t>& celdas = celdas_;
    const std::vector<char>& corte = corte_;
    auto posicion = [&](int32_t i, int32_t j) { return this->posicion(i, j); };
    std::unordered_map<std::pair<double, double>, int32_t, Clave_Hash> nuevos;
    std::vector<char> medida(celdas.size(), 0);
    std::vector<std::array<int32_t, 3>> piezas;
    std::vector<Esquina> p, q;
    struct Pieza {
        int32_t t;
        size_t desde, hasta;
    };
    std::vector<Pieza> de_celda;
    std::vector<Esquina> esquinas;
    for (size_t k = 0; k < celdas.size(); ++k) {
        const int32_t i = int32_t(celdas[k] / size_t(cs.L)) + 1, j = int32_t(celdas[k] % size_t(cs.L)) + 1;
        const double xa = g.R.X(i), xb = g.R.X(i + 1), ya = g.R.Y(j), yb = g.R.Y(j + 1);
        de_celda.clear(), esquinas.clear();
        double area = 0;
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
            if (!(a > 0)) continue;
            area += a;
            de_celda.push_back({t, esquinas.size(), esquinas.size() + p.size()});
            esquinas.insert(esquinas.end(), p.begin(), p.end());
        }
        // Triangles that overlap: the grid's triangles stay. A cell wholly on the model (an edge
        // along its side or through its corner) keeps them as well.
        const double entera = (xb - xa) * (yb - ya);
        if (area > entera * (1 + 1e-9)) continue;
        if (area >= entera * (1 - 1e-9) && g.Nodo(i, j) > 0 && g.Nodo(i + 1, j) > 0 && g.Nodo(i, j + 1) > 0 &&
            g.Nodo(i + 1, j + 1) > 0)
            continue;
        medida[k] = 1;
        auto nodo = [&](const Esquina& e, int32_t t) {
            // A cell's corner that is a grid node stays that node.
            if ((e.x == xa || e.x == xb) && (e.y == ya || e.y == yb)) {
                const int32_t n = g.Nodo(e.x == xa ? i : i + 1, e.y == ya ? j : j + 1);
                if (n > 0) return n;
            }
            auto [it, nuevo] = nuevos.try_emplace({e.x, e.y}, 0);
            if (!nuevo) return it->second;
            const double zf = Modelo_Cota(final, t, e.x, e.y);
            double zi = 0;
            bool sobre = false;
            for (int32_t u : de_inicial_[k]) {
                const size_t a = size_t(inicial.T1[size_t(u)]), b = size_t(inicial.T2[size_t(u)]),
                             c = size_t(inicial.T3[size_t(u)]);
                if (Triangulo_Contiene(e.x, e.y, inicial.X[a], inicial.Y[a], inicial.X[b], inicial.Y[b], inicial.X[c],
                                       inicial.Y[c])) {
                    zi = Modelo_Cota(inicial, u, e.x, e.y), sobre = true;
                    break;
                }
            }
            g.X.push_back(e.x), g.Y.push_back(e.y), g.Z.push_back(zf), g.Triangulo.push_back(t);
            v.Zf.push_back(sobre ? zf : 0), v.D.push_back(sobre ? zf - zi : 0);
            return it->second = g.Nodos();
        };
        const double minima = 1e-12 * (xb - xa) * (yb - ya);
        for (const Pieza& pz : de_celda) {
            const Esquina* e = esquinas.data() + pz.desde;
            const size_t n = pz.hasta - pz.desde;
            // A piece is convex: a fan from its first corner, leaving out the flat triangles of
            // corners in line.
            const int32_t a = nodo(e[0], pz.t);
            for (size_t s = 1; s + 1 < n; ++s) {
                if (Area_Plana(e[0].x, e[0].y, e[s].x, e[s].y, e[s + 1].x, e[s + 1].y) <= minima) continue;
                piezas.push_back({a, nodo(e[s], pz.t), nodo(e[s + 1], pz.t)});
            }
        }
    }
    // The grid triangles of the cells measured by their pieces give way to the pieces. A grid
    // triangle's cell has the least X and the least Y of its corners.
    size_t m = 0;
    for (size_t t = 0; t < g.Triangulos.size(); ++t) {
        const auto& [a, b, c] = g.Triangulos[t];
        const double x = std::min({g.X[size_t(a)], g.X[size_t(b)], g.X[size_t(c)]});
        const double y = std::min({g.Y[size_t(a)], g.Y[size_t(b)], g.Y[size_t(c)]});
        const double i = std::floor((x - g.R.X0) * cs.inversa + 0.5) + 1, j = std::floor((y - g.R.Y0) * cs.inversa + 0.5) + 1;
        bool quita = false;
        if (i >= 1 && j >= 1 && i <= cs.K && j <= cs.L && corte[cs.Indice(int32_t(i), int32_t(j))])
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
    Bordes::Cajas cajas;
    v.Malla = Malla_Nodos(final, celda, [&](const Rejilla_Posiciones& r, int32_t t, double x0, double y0, double x1,
                                            double y1) { cajas.Anota(r, t, x0, y0, x1, y1); });
    Malla_Triangulos(v.Malla);
    Bordes bordes(v.Malla, final, cajas);
    cajas = {};
    const Malla_Rejilla& g = v.Malla;
    const int32_t n = g.Nodos();
    v.Zf.assign(size_t(n) + 1, 0);
    v.D.assign(size_t(n) + 1, 0);
    // The initial model is looked up only at the nodes.
    std::vector<char> nodo(size_t(g.R.Total()), 0);
    for (int32_t i = 1; i <= g.R.K; ++i)
        for (int32_t j = 1; j <= g.R.L; ++j)
            if (g.Nodo(i, j) > 0) nodo[size_t(i - 1) * size_t(g.R.L) + size_t(j - 1)] = 1;
    Caja_Triangulo cada;
    if (bordes.Hay())
        cada = [&](const Rejilla_Posiciones& r, int32_t t, double x0, double y0, double x1, double y1) {
            bordes.Inicial(r, t, x0, y0, x1, y1);
        };
    const std::vector<int32_t> bajo = Rejilla_Localiza(inicial, g.R, nodo, cada);
    for (int32_t i = 1; i <= g.R.K; ++i)
        for (int32_t j = 1; j <= g.R.L; ++j) {
            const int32_t k = g.Nodo(i, j);
            if (k < 1) continue;
            const int32_t t = bajo[size_t(i - 1) * size_t(g.R.L) + size_t(j - 1)];
            if (t < 0) continue;           // off the initial model: both stay 0
            v.Zf[size_t(k)] = g.Z[size_t(k)];
            v.D[size_t(k)] = g.Z[size_t(k)] - Modelo_Cota(inicial, t, g.X[size_t(k)], g.Y[size_t(k)]);
        }
    bordes.Mide(v, final, inicial);
    Volumen_Prismas(v);
    return v;
}

} // namespace qlm
