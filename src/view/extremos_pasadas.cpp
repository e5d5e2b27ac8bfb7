/*
 * Works out the extents of the visible points and of the triangle corners, and keeps the last
 * result of each. A call first compares its input with the kept copies; on a match it returns the
 * kept extents, otherwise it splits the range into parts, runs them in parallel and joins them in
 * ascending order, which gives what a single walk would. Both passes share one static store that
 * takes no lock, so calls to these functions must not overlap.
 */
#include "view/extremos_pasadas.h"

#include "core/en_paralelo.h"
#include "core/estado.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace qlm {

namespace {

bool xy_finitos(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The points pass as last worked out, with copies of what it read.
struct Pasada_Puntos {
    Arreglo<double> X, Y, Z;
    Arreglo<int16_t> Capa;
    int32_t NPuntos = -1, Hasta = -1, NCapas = -1;
    // Layer switches are compared by value, because they live in Capa_Datos, of which no copy is
    // kept here.
    std::vector<int8_t> Visibles;
    Tramo_Extremos Tramo;
    bool Vale = false;
};

// The triangles pass as last worked out, with copies of what it read.
struct Pasada_Triangulos {
    Arreglo<double> X, Y, Z;
    Arreglo<int32_t> T1, T2, T3;
    int32_t NPuntos = -1, Hasta = -1, NTri = -1;
    Tramo_Extremos Tramo;
    bool Vale = false;
};

struct Pasadas_Guardadas {
    Pasada_Puntos Puntos;
    Pasada_Triangulos Triangulos;
    int64_t Hechas = 0;
};

Pasadas_Guardadas& pasadas_guardadas() {
    static Pasadas_Guardadas g;
    return g;
}
// The count of passes is carried across the reset, so it never falls and two readings can still be
// compared.
const Reinicio_Registrado Pasadas_reinicio{[] {
    const int64_t hechas = pasadas_guardadas().Hechas;
    pasadas_guardadas() = Pasadas_Guardadas{};
    pasadas_guardadas().Hechas = hechas;
}};

// The sign is tested before the cast, which would turn a negative n into a huge size. At the
// default threshold 199999 entities stay in one part and 200000 may be split.
size_t pasada_partes(int64_t n) { return n > 0 && size_t(n) >= Extremos_Hilos_Desde ? Hilos_Disponibles(8) : 1; }

// Part h of `partes` of the range [desde, desde + n).
int64_t pasada_corte(int64_t desde, int64_t n, size_t h, size_t partes) { return desde + int64_t(h) * n / int64_t(partes); }

// Whether a layer is on (1), off (0) or cannot be read (2), for layers 0..NCapas.
std::vector<int8_t> capas_visibles(const Trabajo& w) {
    // Everything starts as unreadable, so entry 0 and layers past the end of Capa_Datos keep the
    // 2.
    std::vector<int8_t> v(size_t(std::max(w.NCapas, 0)) + 1, 2);
    const int32_t leidas = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    for (int32_t c = 1; c <= leidas; ++c) v[size_t(c)] = w.Capa_Datos[c].Activa == -1 ? 1 : 0;
    return v;
}

} // namespace

// The order of the operands matters: the starting values and, among equals, the extremes of the
// earlier part stay. The three flags are joined separately because the triangles pass sets hay on
// its total while its parts carry X and Y alone.
void Tramo_Extremos::sigue(const Tramo_Extremos& b) {
    if (!hay && b.hay) hay = true, x0 = b.x0, y0 = b.y0, z0 = b.z0;
    if (b.hay_xy) {
        if (!hay_xy) {
            hay_xy = true;
            xmax = b.xmax, xmin = b.xmin, ymax = b.ymax, ymin = b.ymin;
        } else {
            if (b.xmax > xmax) xmax = b.xmax;
            if (b.xmin < xmin) xmin = b.xmin;
            if (b.ymax > ymax) ymax = b.ymax;
            if (b.ymin < ymin) ymin = b.ymin;
        }
    }
    if (b.hay_z) {
        if (!hay_z) {
            hay_z = true;
            zmax = b.zmax, zmin = b.zmin;
        } else {
            if (b.zmax > zmax) zmax = b.zmax;
            if (b.zmin < zmin) zmin = b.zmin;
        }
    }
}

bool Extremos_Puntos(const Trabajo& w, int32_t np, Tramo_Extremos& t) {
    t = {};
    std::vector<int8_t> vis = capas_visibles(w);
    // Capped again here, as np answers for the coordinate arrays but not for the layer array.
    const int32_t n = std::min(np, w.PtoCapa.Limite_Superior());
    auto& g = pasadas_guardadas().Puntos;
    if (g.Vale && g.NPuntos == w.NPuntos && g.Hasta == n && g.NCapas == w.NCapas && g.Visibles == vis &&
        g.X.Comparte_Con(w.PtoX) && g.Y.Comparte_Con(w.PtoY) && g.Z.Comparte_Con(w.PtoZ) && g.Capa.Comparte_Con(w.PtoCapa)) {
        t = g.Tramo;
        return true;
    }
    // Cleared before the work, so a pass that ends in false leaves nothing marked as valid, and
    // the old copies no longer hold their arrays.
    g = {};
    ++pasadas_guardadas().Hechas;
    if (n >= 1) {
        const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos(), Z = w.PtoZ.Datos();
        const auto capas = w.PtoCapa.Datos();
        const int32_t ncapas = w.NCapas;
        const size_t partes = pasada_partes(n);
        std::vector<Tramo_Extremos> tramos(partes);
        // One byte per part lets each thread write its own element; the packed bits of a vector of
        // bool would be shared between threads.
        std::vector<uint8_t> malas(partes, 0);
        En_Paralelo(partes, [&](size_t h) {
            Tramo_Extremos& r = tramos[h];
            // The end of one part is the start of the next, so none is skipped or taken twice: 10
            // points from 1 in 3 parts are cut at 1, 4, 7 and 11.
            const int64_t hasta = pasada_corte(1, n, h + 1, partes);
            for (int64_t i = pasada_corte(1, n, h, partes); i < hasta; ++i) {
                const int32_t c = capas[size_t(i)];
                // The range is tested before vis is indexed. A bad layer ends this part alone; the
                // others run on, and the result is rejected after the join.
                if (c < 1 || c > ncapas || vis[size_t(c)] == 2) {
                    malas[h] = 1;
                    return;
                }
                if (vis[size_t(c)] == 0) continue;
                const double x = X[size_t(i)], y = Y[size_t(i)], z = Z[size_t(i)];
                if (!xy_finitos(x, y)) continue;
                // A first point without a finite height starts z0 at 0, yet that 0 does not enter
                // zmax or zmin.
                if (!r.hay) r.hay = true, r.x0 = x, r.y0 = y, r.z0 = std::isfinite(z) ? z : 0;
                r.xy(x, y);
                if (std::isfinite(z)) r.z(z);
            }
        });
        // Leaves t as cleared on entry, since no part has been joined yet.
        if (std::find(malas.begin(), malas.end(), 1) != malas.end()) return false;
        for (const Tramo_Extremos& r : tramos) t.sigue(r);
    }
    // Stored once the pass is complete; from here a call with the same arrays, counts and layer
    // switches returns g.Tramo.
    g.X = w.PtoX, g.Y = w.PtoY, g.Z = w.PtoZ, g.Capa = w.PtoCapa;
    g.NPuntos = w.NPuntos, g.Hasta = n, g.NCapas = w.NCapas;
    g.Visibles = std::move(vis);
    g.Tramo = t;
    g.Vale = true;
    return true;
}

void Extremos_Triangulos(const Trabajo& w, int32_t np, Tramo_Extremos& t) {
    t = {};
    auto& g = pasadas_guardadas().Triangulos;
    if (g.Vale && g.NPuntos == w.NPuntos && g.Hasta == np && g.NTri == w.NTri && g.X.Comparte_Con(w.PtoX) &&
        g.Y.Comparte_Con(w.PtoY) && g.Z.Comparte_Con(w.PtoZ) && g.T1.Comparte_Con(w.Tri1) && g.T2.Comparte_Con(w.Tri2) &&
        g.T3.Comparte_Con(w.Tri3)) {
        t = g.Tramo;
        return;
    }
    g = {};
    ++pasadas_guardadas().Hechas;
    // One mark per point including point 0: np = 5 gives 6, and any negative np gives 0.
    const int64_t m = int64_t(std::max(np, -1)) + 1;   // points 0..np
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos(), Z = w.PtoZ.Datos();
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    // Which points have finite X and Y, then which are corners of a triangle of such points: one
    // pass over the points, one over the triangles (a mark is the same whoever writes it), one over
    // the points again; no coordinate fetched in the triangles' order.
    const std::unique_ptr<uint8_t[]> fin(new uint8_t[size_t(m)]);
    // These marks must start at 0 because just the corners are written. The array fin needs no
    // initial value, as the next pass writes each element.
    std::vector<uint8_t> esquina(size_t(m), 0);
    const size_t partes_p = pasada_partes(m);
    En_Paralelo(partes_p, [&](size_t h) {
        const int64_t hasta = pasada_corte(0, m, h + 1, partes_p);
        for (int64_t k = pasada_corte(0, m, h, partes_p); k < hasta; ++k) fin[size_t(k)] = xy_finitos(X[size_t(k)], Y[size_t(k)]);
    });
    const int64_t ntri = int64_t(std::max(nt, -1)) + 1;
    const size_t partes_t = pasada_partes(ntri);
    // Each part notes its own first valid triangle, so the choice does not depend on which thread
    // finishes first.
    std::vector<int32_t> primeros(partes_t, -1);
    En_Paralelo(partes_t, [&](size_t h) {
        const int64_t hasta = pasada_corte(0, ntri, h + 1, partes_t);
        for (int64_t k = pasada_corte(0, ntri, h, partes_t); k < hasta; ++k) {
            // Going through uint32_t turns a negative index into a large one, -1 into 4294967295,
            // so a single comparison with m rejects both ends.
            const uint64_t a = uint32_t(t1[size_t(k)]), b = uint32_t(t2[size_t(k)]), c = uint32_t(t3[size_t(k)]);
            if (a >= uint64_t(m) || b >= uint64_t(m) || c >= uint64_t(m)) continue;
            if (!(fin[a] & fin[b] & fin[c])) continue;
            if (primeros[h] < 0) primeros[h] = int32_t(k);
            // Triangles in different parts can share a corner, so the store is atomic. Relaxed
            // order is enough: all writers store the same 1 and no other data depends on its
            // timing.
            for (const uint64_t i : {a, b, c}) std::atomic_ref<uint8_t>(esquina[i]).store(1, std::memory_order_relaxed);
        }
    });
    int32_t primero = -1;
    // Parts follow the triangle order, so the first one with a find holds the lowest triangle: -1,
    // 250, 400 gives 250.
    for (const int32_t p : primeros)
        if (p >= 0) {
            primero = p;
            break;
        }
    if (primero >= 0) {
        const size_t a = size_t(t1[size_t(primero)]);
        t.hay = true, t.x0 = X[a], t.y0 = Y[a], t.z0 = Z[a];
        // The parts call xy alone, so they carry neither starting values nor heights, and joining
        // them leaves x0, y0 and z0 of the first triangle in place.
        std::vector<Tramo_Extremos> tramos(partes_p);
        En_Paralelo(partes_p, [&](size_t h) {
            Tramo_Extremos& r = tramos[h];
            const int64_t hasta = pasada_corte(0, m, h + 1, partes_p);
            for (int64_t k = pasada_corte(0, m, h, partes_p); k < hasta; ++k)
                if (esquina[size_t(k)]) r.xy(X[size_t(k)], Y[size_t(k)]);
        });
        for (const Tramo_Extremos& r : tramos) t.sigue(r);
    }
    g.X = w.PtoX, g.Y = w.PtoY, g.Z = w.PtoZ, g.T1 = w.Tri1, g.T2 = w.Tri2, g.T3 = w.Tri3;
    g.NPuntos = w.NPuntos, g.Hasta = np, g.NTri = w.NTri;
    g.Tramo = t;
    g.Vale = true;
}

// Emptying both passes also clears their Vale, so the next fit works them out again; Hechas is
// left as it is.
void Extremos_Suelta_Copias() {
    auto& g = pasadas_guardadas();
    g.Puntos = {};
    g.Triangulos = {};
}

int64_t Extremos_Pasadas() { return pasadas_guardadas().Hechas; }

} // namespace qlm
