#include "kernels/celdas_niveles.h"

#include "core/en_paralelo.h"
#include "core/vector_sin_ceros.h"
#include "kernels/celdas_adaptadas.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>

namespace qlm {

namespace {

// Levels of a node: what the last leaves out (items over too many of its cells) is listed apart,
// its boxes tested by every query that reaches it.
constexpr int Niveles_Max = 6;
constexpr int64_t Celdas_Por_Item = Celdas_Niveles::Celdas_Por_Item;
// A shape over more columns or rows than this many more is filed in the cells it meets, column by
// column; a smaller one in every cell of its box.
constexpr int32_t Bloque_Forma = 3;
// A cell holding more than this many times the entries a cell is sized for, of items no larger
// than a quarter of its side, is split: those items are filed again over where they lie in it.
// One that the sample shows holding four times as many, from this many of its items on, is split
// as the level is filed.
constexpr double Llena = 8, Pequeno = 0.25;
constexpr size_t Muestras_Previstas = 5;
// Splits within splits, at most.
constexpr int Profundidad_Max = 10;
// Items a level looks at to measure its grid, at most (evenly spaced in their order).
constexpr size_t Muestra_Max = 8192;
// Cells a level may take for each `por_celda` items where they lie unevenly, at most: where the
// items crowd a part of the grid, its side shrinks that far and no further (the cells are all
// numbered), and the crowded cells are split.
constexpr double Celdas_Por_Grupo = 4;
// Items from which a level's passes are shared out.
constexpr size_t Reparto_Desde = 65536;

constexpr double Todo = 1e300;

// What one part of a pass writes, on cache lines of its own: parts side by side would otherwise
// write the same lines.
template <class T>
struct alignas(64) De_Parte {
    T v{};
};

bool finita(const Celdas_Niveles::Caja& c) {
    return std::isfinite(c.x0) && std::isfinite(c.y0) && std::isfinite(c.x1) && std::isfinite(c.y1);
}

// The value at position k of the sorted values, found in place.
double en_orden(std::vector<double>& v, size_t k) {
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

// One axis of the frame: the 5th to the 95th percentile widened by its span each side, within
// the whole extent [a, b]. Of a few dozen values, three at each end are left out all the same
// (a quarter at most): a twentieth of them is not one value, and a point or three far off in a
// small drawing lie beyond the frame as they do in a large one.
std::pair<double, double> grueso(std::vector<double>& v, double a, double b) {
    if (v.empty()) return {a, b};
    const size_t n = v.size() - 1, pocos = std::min<size_t>(3, n / 4);
    const auto en = [&](double q) { return size_t(std::round(q * double(n))); };
    const double p5 = en_orden(v, std::max(en(0.05), pocos)), p95 = en_orden(v, std::min(en(0.95), n - pocos)), s = p95 - p5;
    return {std::max(a, p5 - s), std::min(b, p95 + s)};
}

// Of the places (x, y) within the frame g, the frame of the largest group of them that stands
// apart from the rest: on a coarse grid of 64 cells along g's longer side, the cells that hold
// places, joined to their eight neighbours, make the groups. Two sites kilometres apart, a tenth
// of the survey in one, make two; a spread of any shape whose places touch from cell to cell
// makes one. g itself unless the largest group holds a tenth of the places or more, the next a
// hundredth or more, and the largest's frame (its cells') takes at most a quarter of g: then the
// other groups are left to the next level, each a site of its own, instead of one grid over the
// empty land between them.
Marco sitio_mayor(const std::vector<double>& x, const std::vector<double>& y, const Marco& g) {
    constexpr int32_t Lado_Grueso = 64;
    const double w = g.x1 - g.x0, h = g.y1 - g.y0, lado = std::max(w, h) / Lado_Grueso;
    if (!(lado > 0) || !std::isfinite(lado)) return g;
    const int32_t nx = std::min<int32_t>(Lado_Grueso, int32_t(w / lado)) + 1, ny = std::min<int32_t>(Lado_Grueso, int32_t(h / lado)) + 1;
    const auto celda = [&](double v, double o, int32_t n) { return std::clamp(int32_t((v - o) / lado), 0, n - 1); };
    std::vector<uint32_t> cuenta(size_t(nx) * size_t(ny), 0);
    size_t total = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (g.Contiene(x[i], y[i], x[i], y[i])) ++cuenta[size_t(celda(x[i], g.x0, nx)) * size_t(ny) + size_t(celda(y[i], g.y0, ny))], ++total;
    // The groups, by filling from each cell that holds places and no group yet.
    std::vector<int32_t> grupo(cuenta.size(), -1), pila;
    struct Grupo {
        size_t lugares = 0;
        int32_t c0, c1, r0, r1;
    };
    std::vector<Grupo> grupos;
    for (size_t k = 0; k < cuenta.size(); ++k) {
        if (cuenta[k] == 0 || grupo[k] >= 0) continue;
        Grupo gr{0, INT32_MAX, -1, INT32_MAX, -1};
        grupo[k] = int32_t(grupos.size()), pila.assign(1, int32_t(k));
        while (!pila.empty()) {
            const int32_t q = pila.back(), c = q / ny, r = q % ny;
            pila.pop_back();
            gr.lugares += cuenta[size_t(q)];
            gr.c0 = std::min(gr.c0, c), gr.c1 = std::max(gr.c1, c), gr.r0 = std::min(gr.r0, r), gr.r1 = std::max(gr.r1, r);
            for (int32_t a = std::max(c - 1, 0); a <= std::min(c + 1, nx - 1); ++a)
                for (int32_t b = std::max(r - 1, 0); b <= std::min(r + 1, ny - 1); ++b)
                    if (const size_t v = size_t(a) * size_t(ny) + size_t(b); cuenta[v] > 0 && grupo[v] < 0) grupo[v] = grupo[k], pila.push_back(int32_t(v));
        }
        grupos.push_back(gr);
    }
    if (grupos.size() < 2) return g;
    std::partial_sort(grupos.begin(), grupos.begin() + 2, grupos.end(), [](const Grupo& a, const Grupo& b) { return a.lugares > b.lugares; });
    const Grupo& m = grupos[0];
    const double celdas = double(m.c1 - m.c0 + 1) * double(m.r1 - m.r0 + 1);
    // Places strewn about a site, each apart, are not a site of their own.
    if (10 * m.lugares < total || 100 * grupos[1].lugares < total || 4 * celdas > double(nx) * double(ny)) return g;
    return {g.x0 + m.c0 * lado, g.y0 + m.r0 * lado, std::min(g.x1, g.x0 + (m.c1 + 1) * lado), std::min(g.y1, g.y0 + (m.r1 + 1) * lado)};
}

// The side of square cells that share a frame w by h among `celdas`; a frame of no extent along
// one axis is cut along the other alone.
double lado_para(double w, double h, double celdas) { return w > 0 && h > 0 ? std::sqrt(w * h / celdas) : std::max(w, h) / celdas; }

// A grid's cells over a frame, of the side given (or of any side over a frame of no extent).
void cubre(Reja_Celdas& v, const Marco& m, double lado) {
    const double w = m.x1 - m.x0, h = m.y1 - m.y0;
    if (!(lado > 0) || !std::isfinite(lado)) lado = 1;
    v.ox = m.x0, v.oy = m.y0, v.lado = lado;
    v.nx = int32_t(std::min(Celdas_Eje_Max, std::floor(w / lado) + 1));
    v.ny = int32_t(std::min(Celdas_Eje_Max, std::floor(h / lado) + 1));
}

// The y range over x in [u0, u1] of the segment a-b (a stretch of its x range).
inline void tramo_segmento(double ax, double ay, double bx, double by, double u0, double u1, double& ya, double& yb) {
    if (bx == ax) {
        ya = std::min(ay, by), yb = std::max(ay, by);
        return;
    }
    const double ta = std::clamp((u0 - ax) / (bx - ax), 0.0, 1.0), tb = std::clamp((u1 - ax) / (bx - ax), 0.0, 1.0);
    const double pa = ay + (by - ay) * ta, pb = ay + (by - ay) * tb;
    ya = std::min(pa, pb), yb = std::max(pa, pb);
}

// Boxes, listed by their ids where they have them (Caja_Id), otherwise by their position.
template <class T>
struct Fuente_Cajas {
    std::span<const T> c;
    static constexpr bool forma = false;
    size_t size() const { return c.size(); }
    bool caja(size_t k, Celdas_Niveles::Caja& r) const {
        r = {c[k].x0, c[k].y0, c[k].x1, c[k].y1};
        return true;
    }
    int32_t valor(size_t k) const {
        if constexpr (requires { c[k].id; }) return c[k].id;
        else return int32_t(k);
    }
    void tramo(size_t, double, double, double&, double&) const {}
};

// Segments, filed in the cells they cross.
struct Fuente_Segmentos {
    std::span<const Celdas_Niveles::Segmento> s;
    static constexpr bool forma = true;
    size_t size() const { return s.size(); }
    bool caja(size_t k, Celdas_Niveles::Caja& r) const {
        const auto& g = s[k];
        r = {std::min(g.ax, g.bx), std::min(g.ay, g.by), std::max(g.ax, g.bx), std::max(g.ay, g.by)};
        return true;
    }
    int32_t valor(size_t k) const { return int32_t(k); }
    void tramo(size_t k, double u0, double u1, double& ya, double& yb) const {
        const auto& g = s[k];
        tramo_segmento(g.ax, g.ay, g.bx, g.by, u0, u1, ya, yb);
    }
};

// Edges joining points, filed in the cells they cross.
struct Fuente_Aristas {
    std::span<const double> x, y;
    std::span<const int32_t> a, b;
    static constexpr bool forma = true;
    size_t size() const { return std::min(a.size(), b.size()); }
    bool caja(size_t k, Celdas_Niveles::Caja& r) const {
        const size_t i = size_t(a[k]), j = size_t(b[k]);
        r = {std::min(x[i], x[j]), std::min(y[i], y[j]), std::max(x[i], x[j]), std::max(y[i], y[j])};
        return std::isfinite(x[i]) && std::isfinite(y[i]) && std::isfinite(x[j]) && std::isfinite(y[j]);
    }
    int32_t valor(size_t k) const { return int32_t(k); }
    void tramo(size_t k, double u0, double u1, double& ya, double& yb) const {
        const size_t i = size_t(a[k]), j = size_t(b[k]);
        tramo_segmento(x[i], y[i], x[j], y[j], u0, u1, ya, yb);
    }
};

// Triangles of points, filed in the cells their shape meets: over a stretch of x the triangle
// spans the y range its sides span there.
struct Fuente_Triangulos {
    std::span<const double> x, y;
    std::span<const int32_t> t1, t2, t3;
    static constexpr bool forma = true;
    size_t size() const { return std::min({t1.size(), t2.size(), t3.size()}); }
    bool caja(size_t k, Celdas_Niveles::Caja& r) const {
        const size_t a = size_t(t1[k]), b = size_t(t2[k]), c = size_t(t3[k]);
        if (a == 0) return false;
        // A corner that is no number would not show in a box of the others (x - x is 0 for a
        // number, and no number otherwise).
        if ((x[a] - x[a]) + (x[b] - x[b]) + (x[c] - x[c]) + (y[a] - y[a]) + (y[b] - y[b]) + (y[c] - y[c]) != 0) return false;
        r = {std::min({x[a], x[b], x[c]}), std::min({y[a], y[b], y[c]}), std::max({x[a], x[b], x[c]}), std::max({y[a], y[b], y[c]})};
        return true;
    }
    int32_t valor(size_t k) const { return int32_t(k); }
    void tramo(size_t k, double u0, double u1, double& ya, double& yb) const {
        const size_t v[3] = {size_t(t1[k]), size_t(t2[k]), size_t(t3[k])};
        ya = INFINITY, yb = -INFINITY;
        for (int s = 0; s < 3; ++s) {
            const size_t p = v[s], q = v[(s + 1) % 3];
            if (std::max(x[p], x[q]) < u0 || std::min(x[p], x[q]) > u1) continue;
            double a, b;
            tramo_segmento(x[p], y[p], x[q], y[q], std::max(u0, std::min(x[p], x[q])), std::min(u1, std::max(x[p], x[q])), a, b);
            ya = std::min(ya, a), yb = std::max(yb, b);
        }
        if (!(ya <= yb)) ya = yb = y[v[0]];
    }
};

} // namespace

// The build: a queue of nodes to file, the first holding every item, each further one the items
// of a crowded cell.
struct Celdas_Construccion {
    using Caja = Celdas_Niveles::Caja;
    Celdas_Niveles& r;
    double por_celda;
    size_t hilos;
    const Reparte_Partes& reparte;

    Celdas_Construccion(Celdas_Niveles& r, double por_celda, size_t hilos, const Reparte_Partes& reparte)
        : r(r), por_celda(por_celda), hilos(hilos), reparte(reparte) {}

    struct Trabajo {
        uint32_t nodo;
        std::vector<uint32_t> items;       // ascending
        Marco limite;                      // the cell it splits: its items are taken within it
        int profundidad;
        // Its first level, filed already (the grid of a cell split as its level was filed), when
        // the items are those that grid left.
        std::optional<Celdas_Niveles::Nivel> primero = std::nullopt;
    };
    std::deque<Trabajo> cola;
    // The levels of the cells split as a level is filed, each its node's first, recorded once
    // that level's node has all its levels.
    std::vector<std::pair<uint32_t, Celdas_Niveles::Nivel>> previstos;

    void parte(size_t n, const std::function<void(size_t)>& f) const {
        if (n <= 1) {
            for (size_t k = 0; k < n; ++k) f(k);
            return;
        }
        reparte(n, f);
    }

    template <class Fuente>
    void construye(const Fuente& f, std::vector<uint32_t> items) {
        r.nodos_.push_back({});
        cola.push_back({0, std::move(items), {-Todo, -Todo, Todo, Todo}, 0});
        while (!cola.empty()) {
            Trabajo t = std::move(cola.front());
            cola.pop_front();
            nodo(f, t);
        }
        // The lists grew as the split cells' nodes were filed: they keep what they hold alone, but
        // for a little room, not worth a copy.
        const auto justa = [](auto& v) {
            if (v.capacity() > v.size() + v.size() / 8 + 64) v.shrink_to_fit();
        };
        justa(r.niveles_), justa(r.nodos_), justa(r.ini_), justa(r.valores_), justa(r.cajas_), justa(r.hijos_);
    }

    // The box of item k within the limit, false when it has none there.
    template <class Fuente>
    static bool caja_en(const Fuente& f, size_t k, const Marco& l, Caja& c) {
        if (!f.caja(k, c)) return false;
        c = {std::max(c.x0, l.x0), std::max(c.y0, l.y0), std::min(c.x1, l.x1), std::min(c.y1, l.y1)};
        return c.x0 <= c.x1 && c.y0 <= c.y1;
    }

    template <class Fuente>
    void nodo(const Fuente& f, Trabajo& t) {
        r.nodos_[t.nodo].nivel0 = uint32_t(r.niveles_.size());
        if (t.primero) r.niveles_.push_back(*t.primero);
        std::vector<uint32_t> resto = std::move(t.items), sigue;
        // Of the items left, those that came on for being too large for the level before (all
        // those a split cell's grid left to its node: none small for the cell).
        size_t grandes = t.primero ? resto.size() : 0;
        for (int nivel = t.primero ? 1 : 0; nivel < Niveles_Max && !resto.empty(); ++nivel) {
            grandes = nivel_de(f, t, resto, nivel, grandes, sigue);
            std::swap(resto, sigue);
        }
        if (!resto.empty()) lista_aparte(f, t, resto);
        r.nodos_[t.nodo].nivel1 = uint32_t(r.niveles_.size());
        for (const auto& [n, v] : previstos) {
            r.nodos_[n] = {uint32_t(r.niveles_.size()), uint32_t(r.niveles_.size() + 1)};
            r.niveles_.push_back(v);
        }
        previstos.clear();
    }

    // What the last level leaves out: one cell over them all, their boxes beside them.
    template <class Fuente>
    void lista_aparte(const Fuente& f, const Trabajo& t, const std::vector<uint32_t>& resto) {
        Celdas_Niveles::Nivel v;
        v.marco = Marco::Nada();
        v.celdas = uint32_t(r.ini_.size());
        v.entrada0 = r.valores_.size();
        v.caja0 = r.cajas_.size();
        for (const uint32_t k : resto) {
            Caja c;
            if (!caja_en(f, k, t.limite, c)) continue;
            v.marco.Abarca(c.x0, c.y0, c.x1, c.y1);
            r.valores_.push_back(f.valor(k));
            r.cajas_.push_back(c);
        }
        v.items = uint32_t(r.valores_.size() - v.entrada0);
        if (v.items == 0) return;
        v.ox = v.marco.x0, v.oy = v.marco.y0, v.lado = 1, v.nx = v.ny = 1;
        r.ini_.push_back(uint32_t(v.entrada0));
        r.ini_.push_back(uint32_t(r.valores_.size()));
        v.hijo0 = v.hijo1 = uint32_t(r.hijos_.size());
        r.niveles_.push_back(v);
    }

    // The cells of item k (box c) on grid v: visita(column, first row, last row), column by
    // column; for a shape over many cells, those its shape meets (widened a little, so that
    // rounding at a cell side loses neither cell), otherwise every cell of its box.
    template <class Fuente, class F>
    static void columnas(const Fuente& f, size_t k, const Caja& c, const Reja_Celdas& v, F&& visita) {
        const int32_t c0 = v.col(c.x0), c1 = v.col(c.x1), r0 = v.fil(c.y0), r1 = v.fil(c.y1);
        if (Fuente::forma && (c1 - c0 > Bloque_Forma || r1 - r0 > Bloque_Forma)) {
            const double margen = v.lado * 1e-6;
            for (int32_t i = c0; i <= c1; ++i) {
                const double u0 = i == c0 ? c.x0 : std::max(c.x0, v.ox + i * v.lado - margen);
                const double u1 = i == c1 ? c.x1 : std::min(c.x1, v.ox + (i + 1) * v.lado + margen);
                double ya, yb;
                f.tramo(k, u0, u1, ya, yb);
                // Of an item cut to a split cell, a column may hold none of the part within.
                if (const int32_t a = std::max(r0, v.fil(ya - margen)), b = std::min(r1, v.fil(yb + margen)); a <= b) visita(i, a, b);
            }
            return;
        }
        for (int32_t i = c0; i <= c1; ++i) visita(i, r0, r1);
    }

    // What the first pass keeps of an item: the grid it is filed on and its cells there, as a
    // block (first column and row, 30 bits each, and up to three more of each) or as its slice's
    // record of them (first and last column, then the first and last row of each column, or of
    // all for a box); and whether it is small for the cells, goes on to the next level, has its
    // cells by columns (a shape) or in a record of its box's (a large box).
    enum : uint8_t { Pequeno_ = 1, Sigue_ = 2, Recorre_ = 4, Rectangulo_ = 8, Grande_ = 16 };
    static uint64_t bloque(int32_t c0, int32_t r0, int32_t columnas, int32_t filas) {
        return uint64_t(uint32_t(c0)) << 34 | uint64_t(uint32_t(r0)) << 4 | uint64_t(columnas << 2) | uint64_t(filas);
    }

    // A grid filed in one pass: the level's own, or a crowded cell's, split as the level is
    // filed.
    struct Reja {
        Celdas_Niveles::Nivel v;
        uint32_t nodo = 0, celda = 0;          // a cell's: its node, and the cell of the level's grid
        Marco limite;
        size_t nc = 0;
        double pequeno = 0;
        std::vector<std::vector<uint32_t>> cuentas;  // by slice
        // By slice: what the slice's items cover, the entries they make and how many they are.
        struct Suma {
            Marco marco = Marco::Nada();
            size_t entradas = 0, puestos = 0;
        };
        std::vector<De_Parte<Suma>> sumas;
        std::vector<De_Parte<std::vector<uint32_t>>> mios;  // a cell's grid: its items, by slice
        size_t entradas() const {
            size_t r = 0;
            for (const auto& s : sumas) r += s.v.entradas;
            return r;
        }
        size_t puestos() const {
            size_t r = 0;
            for (const auto& s : sumas) r += s.v.puestos;
            return r;
        }
        std::vector<Celdas_Niveles::Hijo> hijos;
        std::vector<uint8_t> partida;
    };

    // Files the items `resto` (of which `grandes` came on for being too large for the level
    // before) in a level; those it leaves go to `sigue`. Returns how many of them go on for being
    // too large for this one.
    template <class Fuente>
    size_t nivel_de(const Fuente& f, const Trabajo& t, const std::vector<uint32_t>& resto, int nivel, size_t grandes,
                    std::vector<uint32_t>& sigue) {
        const size_t m = resto.size();
        const bool ultimo = nivel + 1 == Niveles_Max, hijo = t.profundidad > 0;
        size_t h = m >= Reparto_Desde ? std::clamp<size_t>(hilos, 1, 64) : 1;
        const auto tramo = [&](size_t k) { return std::pair{m * k / h, m * (k + 1) / h}; };
        // An even sample of the items' centres and sizes, and the bulk of the centres (every one
        // at the last level, and in a split cell; of sites apart, the largest, unless the items
        // are large ones): the items centred beyond it are left to the next level. The grid
        // covers the sample's items there; the few items beyond fall in its edge cells.
        sigue.clear();
        const size_t paso = std::max<size_t>(1, m / Muestra_Max);
        std::vector<double> sx, sy, tam;
        std::vector<Caja> sc;
        sx.reserve(m / paso + 1), sy.reserve(m / paso + 1), tam.reserve(m / paso + 1), sc.reserve(m / paso + 1);
        for (size_t i = 0; i < m; i += paso)
            if (Caja c; caja_en(f, resto[i], t.limite, c))
                sx.push_back(c.x0 / 2 + c.x1 / 2), sy.push_back(c.y0 / 2 + c.y1 / 2), tam.push_back(std::max(c.x1 - c.x0, c.y1 - c.y0)),
                    sc.push_back(c);
        if (sx.empty()) return 0;
        Marco bulto{-Todo, -Todo, Todo, Todo};
        if (!ultimo && !hijo) {
            bulto = Marco_Del_Grueso(sx, sy, bulto);
            if (grandes == 0) bulto = sitio_mayor(sx, sy, bulto);
        }
        const auto en_bulto = [&](const Caja& c) {
            const double cx = c.x0 / 2 + c.x1 / 2, cy = c.y0 / 2 + c.y1 / 2;
            return bulto.Contiene(cx, cy, cx, cy);
        };
        Marco grueso = Marco::Nada();
        std::vector<size_t> dentro;
        dentro.reserve(sx.size());
        for (size_t i = 0; i < sx.size(); ++i)
            if (bulto.Contiene(sx[i], sy[i], sx[i], sy[i])) dentro.push_back(i), grueso.Abarca(sc[i].x0, sc[i].y0, sc[i].x1, sc[i].y1);
        const double peso = double(m) / double(sx.size());
        // The side: about por_celda items a cell over the bulk; no smaller than a quarter of most
        // items; smaller where the items lie unevenly, down to Celdas_Por_Grupo times the cells.
        const auto lado_de = [&](const Marco& g, const std::vector<size_t>& muestra, bool adapta) {
            const double w = g.x1 - g.x0, hh = g.y1 - g.y0, grupos = std::max(1.0, double(muestra.size()) * peso / por_celda);
            std::vector<double> tamanos;
            for (const size_t i : muestra) tamanos.push_back(tam[i]);
            const double tamano = tamanos.empty() ? 0 : en_orden(tamanos, std::min(tamanos.size() - 1, size_t(0.9 * double(tamanos.size())))) * Pequeno;
            const double tope = std::max(w, hh) / (Celdas_Eje_Max - 2);
            const double lado = std::max({lado_para(w, hh, grupos), tamano, tope});
            if (!adapta || !(lado > 0) || !std::isfinite(lado)) return lado;
            std::vector<double> x, y;
            for (const size_t i : muestra) x.push_back(sx[i]), y.push_back(sy[i]);
            const double minimo = std::max({lado_para(w, hh, Celdas_Por_Grupo * grupos + 64), tamano, tope});
            return Lado_Adaptado(x, y, peso, g.x0, g.y0, lado, minimo, por_celda);
        };
        std::vector<Reja> rejas(1);
        {
            Reja& g = rejas[0];
            cubre(g.v, grueso, lado_de(grueso, dentro, !hijo));
            g.nodo = t.nodo, g.limite = t.limite, g.nc = size_t(g.v.nx) * size_t(g.v.ny), g.pequeno = Pequeno * g.v.lado;
        }
        const Reja_Celdas base = rejas[0].v;
        // The cells the sample shows crowded with items small for them, each split at once on a
        // grid of its own over where its sampled items lie.
        std::vector<int32_t> prevista;
        if (rejas[0].nc > 1 && t.profundidad < Profundidad_Max) {
            std::vector<std::pair<uint64_t, size_t>> en_celda;
            for (const size_t i : dentro)
                if (tam[i] <= rejas[0].pequeno) en_celda.push_back({uint64_t(base.col(sx[i])) * uint64_t(base.ny) + uint64_t(base.fil(sy[i])), i});
            std::sort(en_celda.begin(), en_celda.end());
            for (size_t a = 0, b; a < en_celda.size(); a = b) {
                for (b = a; b < en_celda.size() && en_celda[b].first == en_celda[a].first; ++b) {
                }
                if (b - a < Muestras_Previstas || double(b - a) * peso <= 4 * Llena * por_celda) continue;
                const uint64_t c = en_celda[a].first;
                // Over the bulk of its sampled items: a few far from the rest fall in its edge cells.
                std::vector<double> cx, cy;
                for (size_t k = a; k < b; ++k) cx.push_back(sx[en_celda[k].second]), cy.push_back(sy[en_celda[k].second]);
                const Marco mb = Marco_Del_Grueso(cx, cy, {-Todo, -Todo, Todo, Todo});
                std::vector<size_t> suyos;
                Marco m = Marco::Nada();
                for (size_t k = a; k < b; ++k)
                    if (const size_t i = en_celda[k].second; mb.Contiene(sx[i], sy[i], sx[i], sy[i]))
                        suyos.push_back(i), m.Abarca(sc[i].x0, sc[i].y0, sc[i].x1, sc[i].y1);
                Reja g;
                g.celda = uint32_t(c), g.limite = t.limite;
                cubre(g.v, m, lado_de(m, suyos, false));
                g.nc = size_t(g.v.nx) * size_t(g.v.ny), g.pequeno = Pequeno * g.v.lado;
                if (prevista.empty()) prevista.assign(rejas[0].nc, 0);
                prevista[c] = int32_t(rejas.size());
                rejas.push_back(std::move(g));
            }
        }
        // Slices of the items, as many as keep their counts of each cell within two for each item.
        size_t celdas_todas = 0;
        for (const Reja& g : rejas) celdas_todas += g.nc;
        h = std::clamp<size_t>(2 * m / std::max<size_t>(celdas_todas, 1), 1, h);
        for (Reja& g : rejas) g.cuentas.resize(h), g.sumas.assign(h, {}), g.mios.resize(h);
        // First pass, by slices: each item's grid and cells, counted by slice; the items centred
        // beyond the bulk, or over too many cells, go on.
        Vector_Sin_Ceros<uint64_t> bloques(m);
        Vector_Sin_Ceros<uint8_t> tipos(m);
        std::vector<uint32_t> reja_de(rejas.size() > 1 ? m : 0, 0);
        std::vector<De_Parte<std::vector<int32_t>>> trazos(h);
        const auto reja = [&](size_t i) -> Reja& { return rejas[reja_de.empty() ? 0 : reja_de[i]]; };
        // The cells of an item kept as b and tipo on its grid: visita(column, first row, last row).
        const auto celdas_en = [&](uint64_t b, uint8_t tipo, auto&& visita) {
            if (tipo & (Recorre_ | Rectangulo_)) {
                const int32_t* p = trazos[b >> 48].v.data() + (b & ((uint64_t(1) << 48) - 1));
                if (tipo & Rectangulo_) {
                    for (int32_t c = p[0]; c <= p[1]; ++c) visita(c, p[2], p[3]);
                    return;
                }
                for (int32_t c = p[0]; c <= p[1]; ++c)
                    if (const int32_t* q = p + 2 + 2 * (c - p[0]); q[0] <= q[1]) visita(c, q[0], q[1]);
                return;
            }
            const int32_t c0 = int32_t(b >> 34), r0 = int32_t((b >> 4) & ((uint64_t(1) << 30) - 1));
            const int32_t c1 = c0 + int32_t((b >> 2) & 3), r1 = r0 + int32_t(b & 3);
            for (int32_t c = c0; c <= c1; ++c) visita(c, r0, r1);
        };
        const auto celdas_de = [&](size_t i, auto&& visita) { celdas_en(bloques[i], tipos[i], visita); };
        // Item i (box c) on grid gi, its cells there counted for slice k; false when it takes too
        // many.
        const auto pon = [&](size_t k, size_t i, size_t it, const Caja& c, size_t gi) {
            std::vector<int32_t>& trazo = trazos[k].v;
            Reja& g = rejas[gi];
            const Reja_Celdas& v = g.v;
            const int32_t c0 = v.col(c.x0), c1 = v.col(c.x1), r0 = v.fil(c.y0), r1 = v.fil(c.y1);
            int64_t celdas = int64_t(c1 - c0 + 1) * int64_t(r1 - r0 + 1);
            uint8_t tipo = 0;
            // A shape meets a cell in each column and row of its box at least.
            if (std::max(c1 - c0, r1 - r0) >= Celdas_Por_Item) return false;
            if (Fuente::forma && (c1 - c0 > Bloque_Forma || r1 - r0 > Bloque_Forma)) {
                const size_t antes = trazo.size();
                trazo.resize(antes + 2 + 2 * size_t(c1 - c0 + 1));
                int32_t* p = trazo.data() + antes;
                p[0] = c0, p[1] = c1;
                for (int32_t col = c0; col <= c1; ++col) p[2 + 2 * (col - c0)] = 1, p[3 + 2 * (col - c0)] = 0;
                celdas = 0;
                columnas(f, it, c, v, [&](int32_t col, int32_t a, int32_t b) {
                    p[2 + 2 * (col - c0)] = a, p[3 + 2 * (col - c0)] = b;
                    celdas += b - a + 1;
                });
                if (celdas > Celdas_Por_Item) {
                    trazo.resize(antes);
                    return false;
                }
                bloques[i] = uint64_t(k) << 48 | antes;
                tipo = Recorre_;
            } else if (celdas > Celdas_Por_Item) {
                return false;
            } else if (c1 - c0 > 3 || r1 - r0 > 3) {
                bloques[i] = uint64_t(k) << 48 | trazo.size();
                trazo.push_back(c0), trazo.push_back(c1), trazo.push_back(r0), trazo.push_back(r1);
                tipo = Rectangulo_;
            } else {
                bloques[i] = bloque(c0, r0, c1 - c0, r1 - r0);
            }
            tipos[i] = uint8_t(tipo | (std::max(c.x1 - c.x0, c.y1 - c.y0) <= g.pequeno ? Pequeno_ : 0));
            if (gi > 0) reja_de[i] = uint32_t(gi), g.mios[k].v.push_back(uint32_t(i));
            auto& suma = g.sumas[k].v;
            suma.marco.Abarca(c.x0, c.y0, c.x1, c.y1);
            suma.entradas += size_t(celdas), ++suma.puestos;
            uint32_t* cuenta = g.cuentas[k].data();
            const auto cuenta_celdas = [&](int32_t col, int32_t a, int32_t b) {
                uint32_t* q = cuenta + size_t(col) * size_t(v.ny);
                for (int32_t j = a; j <= b; ++j) ++q[j];
            };
            if (tipo) celdas_de(i, cuenta_celdas);
            else
                for (int32_t col = c0; col <= c1; ++col) cuenta_celdas(col, r0, r1);
            return true;
        };
        parte(h, [&](size_t k) {
            const auto [desde, hasta] = tramo(k);
            for (Reja& g : rejas) g.cuentas[k].assign(g.nc, 0);
            for (size_t i = desde; i < hasta; ++i) {
                const size_t it = resto[i];
                Caja c;
                tipos[i] = Sigue_;
                if (!caja_en(f, it, t.limite, c) || !en_bulto(c)) continue;
                // Small, and centred in a cell split at once: on that cell's grid, if it takes few
                // of its cells.
                if (!prevista.empty() && std::max(c.x1 - c.x0, c.y1 - c.y0) <= rejas[0].pequeno) {
                    const size_t celda = size_t(base.col(c.x0 / 2 + c.x1 / 2)) * size_t(base.ny) + size_t(base.fil(c.y0 / 2 + c.y1 / 2));
                    if (const int32_t gi = prevista[celda]; gi > 0 && pon(k, i, it, c, size_t(gi))) continue;
                }
                if (!pon(k, i, it, c, 0)) tipos[i] = Sigue_ | Grande_;
            }
        });
        size_t siguen_grandes = 0;
        {
            std::vector<De_Parte<std::vector<uint32_t>>> siguen(h);
            parte(h, [&](size_t k) {
                const auto [desde, hasta] = tramo(k);
                for (size_t i = desde; i < hasta; ++i)
                    if (tipos[i] & Sigue_) siguen[k].v.push_back(resto[i]);
            });
            for (const auto& x : siguen) sigue.insert(sigue.end(), x.v.begin(), x.v.end());
            // Large items stay large: what a level of them leaves goes on as large.
            if (grandes > 0) siguen_grandes = sigue.size();
            else
                for (size_t i = 0; i < m; ++i) siguen_grandes += (tipos[i] & Grande_) != 0;
        }
        if (sigue.size() == m) return siguen_grandes;
        const auto tramo_de = [&](size_t i) {
            size_t k = std::min(h - 1, i * h / m);
            while (k > 0 && tramo(k).first > i) --k;
            while (tramo(k).second <= i) ++k;
            return k;
        };
        // A large grid's cells by ranges, one a part.
        const auto celdas_por_partes = [&](size_t nc, auto&& rango) {
            const size_t p = nc >= Reparto_Desde ? h : 1;
            parte(p, [&](size_t k) { rango(k, nc * k / p, nc * (k + 1) / p); });
            return p;
        };
        // The cells of grid g holding more entries than Llena times what a cell is sized for
        // (those split already left out), ascending.
        const auto llenas_de = [&](const Reja& g) {
            std::vector<uint32_t> r;
            const size_t entradas = g.entradas(), puestos = g.puestos();
            if (g.nc < 2 || puestos == 0) return r;
            const uint64_t umbral = uint64_t(Llena * por_celda * double(entradas) / double(puestos));
            std::vector<De_Parte<std::vector<uint32_t>>> de(h);
            const size_t p = celdas_por_partes(g.nc, [&](size_t k, size_t c0, size_t c1) {
                for (size_t c = c0; c < c1; ++c) {
                    uint64_t n = 0;
                    for (size_t j = 0; j < h; ++j) n += g.cuentas[j][c];
                    if (n > umbral && (&g != &rejas[0] || prevista.empty() || prevista[c] == 0)) de[k].v.push_back(uint32_t(c));
                }
            });
            for (size_t k = 0; k < p; ++k) r.insert(r.end(), de[k].v.begin(), de[k].v.end());
            return r;
        };
        // The crowded cells of the level's grid the sample did not foresee: the small items that
        // lie within one of them alone are filed again on a grid of its own over where they lie,
        // in one more pass over those items.
        if (rejas[0].nc > 1 && t.profundidad < Profundidad_Max) {
            Reja& g0 = rejas[0];
            const std::vector<uint32_t> llenas0 = llenas_de(g0);
            std::vector<int32_t> cual;
            const size_t cuantas = llenas0.size();
            if (cuantas > 0) cual.assign(g0.nc, -1);
            for (size_t q = 0; q < cuantas; ++q) cual[llenas0[q]] = int32_t(q);
            if (cuantas > 0) {
                struct Movido {
                    uint32_t i;
                    Caja c;
                };
                std::vector<std::vector<Movido>> suyos(cuantas);
                std::vector<uint8_t> columna(size_t(base.nx) + 1, 0);
                for (const uint32_t c : llenas0) columna[c / uint32_t(base.ny)] = 1;
                for (size_t i = 0; i < m; ++i) {
                    if ((tipos[i] & (Pequeno_ | Sigue_ | Recorre_ | Rectangulo_)) != Pequeno_ || (!reja_de.empty() && reja_de[i] != 0)) continue;
                    // A small item takes two columns and rows at most, one of them its centre's.
                    const size_t c0 = size_t(bloques[i] >> 34);
                    if (!columna[c0] && !columna[c0 + 1]) continue;
                    bool toca = false;
                    celdas_de(i, [&](int32_t col, int32_t a, int32_t b) {
                        for (int32_t j = a; j <= b; ++j) toca = toca || cual[size_t(col) * size_t(base.ny) + size_t(j)] >= 0;
                    });
                    if (!toca) continue;
                    Caja k;
                    caja_en(f, resto[i], t.limite, k);
                    const size_t c = size_t(base.col(k.x0 / 2 + k.x1 / 2)) * size_t(base.ny) + size_t(base.fil(k.y0 / 2 + k.y1 / 2));
                    if (const int32_t q = cual[c]; q >= 0) suyos[size_t(q)].push_back({uint32_t(i), k});
                }
                const size_t nc0 = g0.nc;
                if (reja_de.empty()) reja_de.assign(m, 0);
                if (prevista.empty()) prevista.assign(nc0, 0);
                // (the level's grid is not looked at through g0 from here: rejas grows)
                for (const uint32_t c : llenas0) {
                    std::vector<Movido>& mov = suyos[size_t(cual[c])];
                    if (double(mov.size()) <= Llena * por_celda) continue;
                    Reja g;
                    Marco e = Marco::Nada();
                    std::vector<double> tamanos;
                    for (const Movido& x : mov) e.Abarca(x.c.x0, x.c.y0, x.c.x1, x.c.y1), tamanos.push_back(std::max(x.c.x1 - x.c.x0, x.c.y1 - x.c.y0));
                    const double tamano = en_orden(tamanos, std::min(tamanos.size() - 1, size_t(0.9 * double(tamanos.size())))) * Pequeno;
                    const double w = e.x1 - e.x0, hh = e.y1 - e.y0;
                    cubre(g.v, e, std::max({lado_para(w, hh, double(mov.size()) / por_celda), tamano, std::max(w, hh) / (Celdas_Eje_Max - 2)}));
                    g.celda = uint32_t(c), g.limite = t.limite;
                    g.nc = size_t(g.v.nx) * size_t(g.v.ny), g.pequeno = Pequeno * g.v.lado;
                    g.cuentas.resize(h), g.sumas.assign(h, {}), g.mios.resize(h);
                    for (auto& q : g.cuentas) q.assign(g.nc, 0);
                    const size_t gi = rejas.size();
                    rejas.push_back(std::move(g));
                    prevista[c] = int32_t(gi);
                    for (const Movido& x : mov) {
                        // Off the level's grid, once on the cell's.
                        const size_t k = tramo_de(x.i);
                        const uint64_t b = bloques[x.i];
                        const uint8_t tipo = tipos[x.i];
                        if (!pon(k, x.i, resto[x.i], x.c, gi)) continue;
                        Reja& g0 = rejas[0];
                        --g0.sumas[k].v.puestos;
                        celdas_en(b, tipo, [&](int32_t col, int32_t a, int32_t e) {
                            for (int32_t j = a; j <= e; ++j) --g0.cuentas[k][size_t(col) * size_t(base.ny) + size_t(j)], --g0.sumas[k].v.entradas;
                        });
                    }
                }
            }
        }
        // On the grids of the cells split, the crowded cells, and the small items of each: split
        // again where they are many, in nodes of their own.
        std::vector<std::vector<int32_t>> llenas(rejas.size());
        std::vector<std::vector<uint32_t>> cuales(rejas.size());
        bool alguna = false;
        for (size_t gi = 1; gi < rejas.size(); ++gi) {
            Reja& g = rejas[gi];
            if (t.profundidad + 1 >= Profundidad_Max) break;
            cuales[gi] = llenas_de(g);
            if (cuales[gi].empty()) continue;
            llenas[gi].assign(g.nc, -1);
            for (size_t q = 0; q < cuales[gi].size(); ++q) llenas[gi][cuales[gi][q]] = int32_t(q);
            alguna = true;
        }
        if (alguna) {
            std::vector<std::vector<std::vector<uint32_t>>> suyos(rejas.size());
            for (size_t gi = 0; gi < rejas.size(); ++gi) suyos[gi].resize(cuales[gi].size());
            for (size_t gi = 1; gi < rejas.size(); ++gi) {
                if (llenas[gi].empty()) continue;
                const size_t ny = size_t(rejas[gi].v.ny);
                for (const auto& de_tramo : rejas[gi].mios)
                    for (const uint32_t i : de_tramo.v) {
                        if (!(tipos[i] & Pequeno_)) continue;
                        celdas_de(i, [&](int32_t col, int32_t a, int32_t b) {
                            for (int32_t j = a; j <= b; ++j)
                                if (const int32_t q = llenas[gi][size_t(col) * ny + size_t(j)]; q >= 0) suyos[gi][size_t(q)].push_back(i);
                        });
                    }
            }
            for (size_t gi = 0; gi < rejas.size(); ++gi) {
                Reja& g = rejas[gi];
                for (size_t q = 0; q < cuales[gi].size(); ++q) {
                    const double umbral = Llena * por_celda;
                    if (double(suyos[gi][q].size()) <= umbral) continue;
                    const uint32_t c = cuales[gi][q];
                    if (g.partida.empty()) g.partida.assign(g.nc, 0);
                    g.partida[c] = 1;
                    for (const uint32_t i : suyos[gi][q]) --g.cuentas[tramo_de(i)][c];
                    Trabajo nuevo{uint32_t(r.nodos_.size()), {}, celda_de(g, c), t.profundidad + 2};
                    nuevo.items.reserve(suyos[gi][q].size());
                    for (const uint32_t i : suyos[gi][q]) nuevo.items.push_back(resto[i]);
                    g.hijos.push_back({c, uint32_t(r.nodos_.size())});
                    r.nodos_.push_back({});
                    cola.push_back(std::move(nuevo));
                }
            }
        }
        // The cells split at once are the level grid's children too.
        for (size_t gi = 1; gi < rejas.size(); ++gi) {
            rejas[gi].nodo = uint32_t(r.nodos_.size());
            r.nodos_.push_back({});
            rejas[0].hijos.push_back({rejas[gi].celda, rejas[gi].nodo});
        }
        std::sort(rejas[0].hijos.begin(), rejas[0].hijos.end(), [](const auto& a, const auto& b) { return a.celda < b.celda; });
        // The cells split at once still crowded with items not small for them (or over other
        // cells too): those go to the cell's node as well, filed there after its grid in levels of
        // their own, cut to the cell.
        std::vector<Trabajo> restantes;
        if (rejas.size() > 1 && t.profundidad < Profundidad_Max) {
            Reja& g0 = rejas[0];
            const double umbral = Llena * por_celda * double(g0.entradas()) / double(std::max<size_t>(g0.puestos(), 1));
            std::vector<int32_t> cual;
            std::vector<size_t> de;
            for (size_t gi = 1; gi < rejas.size(); ++gi) {
                const uint32_t c = rejas[gi].celda;
                uint64_t n = 0;
                for (size_t k = 0; k < h; ++k) n += g0.cuentas[k][c];
                if (double(n) <= umbral) continue;
                if (cual.empty()) cual.assign(g0.nc, -1);
                cual[c] = int32_t(de.size()), de.push_back(gi);
            }
            if (!de.empty()) {
                std::vector<std::vector<uint32_t>> suyos(de.size());
                for (size_t i = 0; i < m; ++i) {
                    if ((tipos[i] & Sigue_) || (!reja_de.empty() && reja_de[i] != 0)) continue;
                    celdas_de(i, [&](int32_t col, int32_t a, int32_t b) {
                        for (int32_t j = a; j <= b; ++j)
                            if (const int32_t q = cual[size_t(col) * size_t(base.ny) + size_t(j)]; q >= 0) suyos[size_t(q)].push_back(uint32_t(i));
                    });
                }
                if (g0.partida.empty()) g0.partida.assign(g0.nc, 0);
                for (size_t q = 0; q < de.size(); ++q) {
                    const uint32_t c = rejas[de[q]].celda;
                    g0.partida[c] = 2;
                    Trabajo resta{rejas[de[q]].nodo, {}, celda_de(g0, c), t.profundidad + 1};
                    resta.items.reserve(suyos[q].size());
                    for (const uint32_t i : suyos[q]) --g0.cuentas[tramo_de(i)][c], resta.items.push_back(resto[i]);
                    restantes.push_back(std::move(resta));
                }
            }
        }
        // Each grid's cells' first entries, each slice's after the slices before it; then the
        // entries, all grids in one pass. On a level of items too large for the level before, the
        // boxes go beside the entries: a query passes over those its box misses in the large
        // cells. A level of items that lay beyond the bulk of the level before (a second site, a
        // few large ones at its edges) lists them as the first level does.
        const bool con_cajas = nivel > 0 && 8 * grandes > m;
        for (Reja& g : rejas) {
            Celdas_Niveles::Nivel& v = g.v;
            v.celdas = uint32_t(r.ini_.size());
            v.entrada0 = r.valores_.size();
            r.ini_.resize(r.ini_.size() + g.nc + 1);
            uint32_t* ini = r.ini_.data() + v.celdas;
            size_t lugar = v.entrada0;
            for (size_t c = 0; c < g.nc; ++c) {
                ini[c] = uint32_t(lugar);
                for (size_t j = 0; j < h; ++j) {
                    const uint32_t e = g.cuentas[j][c];
                    g.cuentas[j][c] = uint32_t(lugar);
                    lugar += e;
                }
            }
            ini[g.nc] = uint32_t(lugar);
            // The first level's entries, and as many again for what goes on or is split.
            if (t.nodo == 0 && nivel == 0 && &g == &rejas[0]) {
                size_t todas = 0;
                for (const Reja& o : rejas) todas += o.entradas();
                r.valores_.reserve(v.entrada0 + todas + 4 * sigue.size());
            }
            r.valores_.resize(lugar);
            if (con_cajas) {
                v.caja0 = r.cajas_.size();
                r.cajas_.resize(v.caja0 + (lugar - v.entrada0));
            }
        }
        parte(h, [&](size_t k) {
            const auto [desde, hasta] = tramo(k);
            for (size_t i = desde; i < hasta; ++i) {
                if (tipos[i] & Sigue_) continue;
                Reja& g = reja(i);
                uint32_t* siguiente = g.cuentas[k].data();
                // Entries of a cell split: none (2), or not those small for it (1).
                const uint8_t fuera = g.partida.empty() ? 0 : (tipos[i] & Pequeno_) ? 1 : 2;
                const int32_t valor = f.valor(resto[i]);
                const size_t ny = size_t(g.v.ny);
                Caja c{};
                if (con_cajas) caja_en(f, resto[i], t.limite, c);
                celdas_de(i, [&](int32_t col, int32_t a, int32_t e) {
                    const size_t p = size_t(col) * ny;
                    for (int32_t j = a; j <= e; ++j) {
                        const size_t celda = p + size_t(j);
                        if (fuera && g.partida[celda] >= fuera) continue;
                        const uint32_t q = siguiente[celda]++;
                        r.valores_[q] = valor;
                        if (con_cajas) r.cajas_[g.v.caja0 + (q - g.v.entrada0)] = c;
                    }
                });
            }
        });
        for (size_t gi = 0; gi < rejas.size(); ++gi) {
            Reja& g = rejas[gi];
            Celdas_Niveles::Nivel& v = g.v;
            v.marco = Marco::Nada();
            for (const auto& x : g.sumas) v.marco.Abarca(x.v.marco);
            v.items = uint32_t(g.puestos());
            // The items of a cell's grid are those centred in it: a query near the cell looks at
            // them as far out as they reach.
            if (gi > 0) {
                rejas[0].v.marco.Abarca(v.marco);
                const Marco l = celda_de(rejas[0], g.celda);
                rejas[0].v.solape = std::max({rejas[0].v.solape, l.x0 - v.marco.x0, v.marco.x1 - l.x1, l.y0 - v.marco.y0, v.marco.y1 - l.y1});
            }
        }
        for (size_t gi = 0; gi < rejas.size(); ++gi) {
            Reja& g = rejas[gi];
            Celdas_Niveles::Nivel& v = g.v;
            v.hijo0 = uint32_t(r.hijos_.size());
            r.hijos_.insert(r.hijos_.end(), g.hijos.begin(), g.hijos.end());
            v.hijo1 = uint32_t(r.hijos_.size());
            if (gi == 0) {
                r.niveles_.push_back(v);
            } else if (const auto q = std::find_if(restantes.begin(), restantes.end(), [&](const Trabajo& x) { return x.nodo == g.nodo; });
                       q != restantes.end()) {
                q->primero = v;
            } else {
                previstos.push_back({g.nodo, v});
            }
        }
        for (Trabajo& x : restantes) cola.push_back(std::move(x));
        return siguen_grandes;
    }

    // The box of cell c of grid g, reaching beyond the grid at its edges as far as the grid's limit.
    static Marco celda_de(const Reja& g, uint32_t c) {
        const Reja_Celdas& v = g.v;
        const int32_t col = int32_t(c / uint32_t(v.ny)), fil = int32_t(c % uint32_t(v.ny));
        Marco l = g.limite;
        if (col > 0) l.x0 = std::max(l.x0, v.ox + col * v.lado);
        if (col + 1 < v.nx) l.x1 = std::min(l.x1, v.ox + (col + 1) * v.lado);
        if (fil > 0) l.y0 = std::max(l.y0, v.oy + fil * v.lado);
        if (fil + 1 < v.ny) l.y1 = std::min(l.y1, v.oy + (fil + 1) * v.lado);
        return l;
    }
};

namespace {

const Reparte_Partes& en_paralelo() {
    static const Reparte_Partes r = [](size_t n, const std::function<void(size_t)>& f) { En_Paralelo(n, f); };
    return r;
}

std::vector<uint32_t> todos(size_t n) {
    std::vector<uint32_t> r(n);
    for (size_t k = 0; k < n; ++k) r[k] = uint32_t(k);
    return r;
}

} // namespace

Celdas_Niveles::Celdas_Niveles(std::span<const Caja> cajas, double por_celda) {
    std::vector<uint32_t> items;
    for (size_t k = 0; k < cajas.size(); ++k) {
        if (finita(cajas[k])) items.push_back(uint32_t(k));
        else siempre_.push_back(int32_t(k));
    }
    Celdas_Construccion{*this, por_celda, 1, en_paralelo()}.construye(Fuente_Cajas<Caja>{cajas}, std::move(items));
}

Celdas_Niveles::Celdas_Niveles(std::span<const Segmento> segmentos, double por_celda) {
    std::vector<uint32_t> items;
    for (size_t k = 0; k < segmentos.size(); ++k) {
        const Segmento& g = segmentos[k];
        if (finita({g.ax, g.ay, g.bx, g.by})) items.push_back(uint32_t(k));
        else siempre_.push_back(int32_t(k));
    }
    Celdas_Construccion{*this, por_celda, 1, en_paralelo()}.construye(Fuente_Segmentos{segmentos}, std::move(items));
}

Celdas_Niveles Celdas_Niveles::De_Ids(std::span<const Caja_Id> cajas, double por_celda, size_t hilos,
                                      const Reparte_Partes& reparte) {
    Celdas_Niveles r;
    for (size_t k = 1; k < cajas.size() && r.ascendentes_; ++k) r.ascendentes_ = cajas[k - 1].id <= cajas[k].id;
    Celdas_Construccion{r, por_celda, hilos, reparte}.construye(Fuente_Cajas<Caja_Id>{cajas}, todos(cajas.size()));
    return r;
}

Celdas_Niveles Celdas_Niveles::De_Triangulos(std::span<const double> x, std::span<const double> y, std::span<const int32_t> t1,
                                             std::span<const int32_t> t2, std::span<const int32_t> t3, double por_celda,
                                             size_t hilos) {
    Celdas_Niveles r;
    const Fuente_Triangulos f{x, y, t1, t2, t3};
    Celdas_Construccion{r, por_celda, hilos, en_paralelo()}.construye(f, todos(f.size()));
    return r;
}

Celdas_Niveles Celdas_Niveles::De_Aristas(std::span<const double> x, std::span<const double> y, std::span<const int32_t> a,
                                          std::span<const int32_t> b, double por_celda) {
    Celdas_Niveles r;
    const Fuente_Aristas f{x, y, a, b};
    Celdas_Construccion{r, por_celda, 1, en_paralelo()}.construye(f, todos(f.size()));
    return r;
}

size_t Celdas_Niveles::Apartados() const {
    if (nodos_.empty()) return 0;
    size_t r = 0;
    for (uint32_t l = nodos_[0].nivel0 + 1; l < nodos_[0].nivel1; ++l) r += niveles_[l].items;
    return r;
}

size_t Celdas_Niveles::Celdas_Visitadas(double x0, double y0, double x1, double y1) const {
    size_t r = 0;
    const auto nodo = [&](auto&& yo, uint32_t i) -> void {
        const Nodo& n = nodos_[i];
        for (uint32_t l = n.nivel0; l < n.nivel1; ++l) {
            const Nivel& v = niveles_[l];
            const double s = v.solape;
            if (!v.marco.Toca(x0 - s, y0 - s, x1 + s, y1 + s)) continue;
            if (v.marco.Toca(x0, y0, x1, y1)) r += size_t(v.col(x1) - v.col(x0) + 1) * size_t(v.fil(y1) - v.fil(y0) + 1);
            if (v.hijo0 == v.hijo1) continue;
            const int32_t r0 = v.fil(y0 - s), r1 = v.fil(y1 + s);
            for (int32_t c = v.col(x0 - s), c1 = v.col(x1 + s); c <= c1; ++c) hijos(v, c, r0, r1, [&](uint32_t h) { yo(yo, h); });
        }
    };
    if (!nodos_.empty()) nodo(nodo, 0);
    return r;
}

size_t Celdas_Niveles::Celdas_Segmento(double x1, double y1, double x2, double y2, double margen) const {
    size_t r = 0;
    const auto nodo = [&](auto&& yo, uint32_t i) -> void {
        const Nodo& n = nodos_[i];
        for (uint32_t l = n.nivel0; l < n.nivel1; ++l) {
            const Nivel& v = niveles_[l];
            recorre_segmento(v, x1, y1, x2, y2, margen, [&](int32_t, int32_t r0, int32_t r1) { r += size_t(r1 - r0 + 1); });
            if (v.hijo0 != v.hijo1)
                recorre_segmento(v, x1, y1, x2, y2, margen + v.solape,
                                 [&](int32_t c, int32_t r0, int32_t r1) { hijos(v, c, r0, r1, [&](uint32_t h) { yo(yo, h); }); });
        }
    };
    if (!nodos_.empty() && std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) nodo(nodo, 0);
    return r;
}

Marco Marco_Del_Grueso(std::vector<double> x, std::vector<double> y, const Marco& todo) {
    const auto [x0, x1] = grueso(x, todo.x0, todo.x1);
    const auto [y0, y1] = grueso(y, todo.y0, todo.y1);
    return {x0, y0, x1, y1};
}

} // namespace qlm
