// A pass of fills cut into horizontal strips of the picture, each strip painted by a thread of its
// own. Every thread goes through the triangles of the pass in the pass's order and fills those
// whose positions reach its strip, writing its strip's rows alone. A fill decides every row on its
// own, so each strip comes out pixel for pixel as the one painter over the whole picture would
// leave it. Only for a pass that fills the picture's own image: a page is painted by one. A pass
// whose picture does not depend on the triangles' order (lines of one colour) is simply cut into
// parts, one a thread.
#pragma once

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "view/pinta_mdt_marco.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace qlm::mdt {

// From this many triangles on, a pass of fills may go strip by strip.
inline size_t Franjas_Desde = 100000;

// The first rows of n strips of a picture `alto` rows high, each holding about as many of the
// points' positions: strip s is rows f[s] .. f[s + 1] - 1, f[0] = 0 and the last entry `alto`.
// Fewer strips than n when the picture has fewer rows (at most 255 strips).
std::vector<int> Franjas_Filas(const Posiciones& p, int alto, size_t n);

// The strips each triangle reaches: from the strip of its highest position less `margen` rows
// to that of its lowest plus `margen`.
struct Franja_Alcance {
    uint8_t Desde, Hasta;
};
// The reach of every triangle 0..NTri of the model as the triangle arrays hold them, for the
// strips of rows `filas` (Franjas_Filas); a triangle with a corner that is not a point with a
// position reaches the first strip alone. Worked out by `hilos` threads.
std::vector<Franja_Alcance> Franjas_Alcances(const Posiciones& p, const std::vector<int>& filas, double margen,
                                            size_t hilos);

// The triangles of a pass dealt to the strips: each triangle number to every strip its reach
// covers, in the pass's order. A few threads deal a part of the pass each: strip s's triangles
// are Partes[0][s], then Partes[1][s], and so on.
struct Franjas_Reparto {
    std::vector<Franja_Alcance> Alcance;
    std::vector<std::vector<std::vector<int32_t>>> Partes;
};
Franjas_Reparto Franjas_Reparte(const std::vector<int32_t>& tris, const Posiciones& p, const std::vector<int>& filas,
                                double margen, size_t hilos);

// The strips each point 1..n reaches (its row less and plus `margen`); Desde 255 for a point with
// no position. Worked out by `hilos` threads.
std::vector<Franja_Alcance> Franjas_Puntos(const Posiciones& p, const std::vector<int>& filas, double margen,
                                           size_t hilos);

// The triangle arrays as a slice of a pass finds them (a pass yields to events between slices).
struct Triangulos_Ahora {
    std::span<const int32_t> T1, T2, T3;
    int64_t N = 0;                         // the triangles they hold
    Triangulos_Ahora() {
        const Trabajo& w = W;
        T1 = w.Tri1.Datos(), T2 = w.Tri2.Datos(), T3 = w.Tri3.Datos();
        N = std::min<int64_t>({int64_t(w.NTri) + 1, int64_t(T1.size()), int64_t(T2.size()), int64_t(T3.size())});
    }
};

// Entries of its lists a strip paints at most before the threads meet and the time slice is
// looked at (tests make it small to cut a small pass into slices).
inline size_t Franjas_Tramo = SIZE_MAX;

// The strips' lists of a pass (part h's triangles of strip s in partes[h][s]) gone through one
// thread a strip: visita(s, franja, cedido, t, l, j) for entry j of list l of strip s, `franja`
// the pixels that write strip s alone, t the arrays as the slice finds them and `cedido` true once
// the pass has yielded. The threads stop together every quarter of a second and the time slice
// is taken (the picture shown, the pass stopped on request or by a newer redraw); a pass shorter
// than that runs in one go. With `Atras`, each strip's entries from the last to the first.
template <bool Atras = false, class T, class V>
void Recorre_Listas(Picture& pic, const std::vector<std::vector<std::vector<T>>>& partes, const std::vector<int>& filas,
                    Pixeles& pix, V&& visita) {
    const size_t nf = filas.size() - 1;
    Rebanada reb(pic);
    // What each strip holds and has painted, counted over its lists one after the other.
    std::vector<size_t> total(nf, 0), hecho(nf, 0);
    size_t suma = 0;
    for (size_t s = 0; s < nf; ++s) {
        for (const auto& parte : partes) total[s] += parte[s].size();
        suma += total[s];
    }
    for (;;) {
        // Every meeting of the threads waits for the slowest, on a busy machine often one put aside
        // for a while: slices of a quarter of a second, each ending with a yield.
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        // The strips' pixels as the image holds them now; the model as the slice finds it.
        std::vector<Pixeles> franjas(nf, pix);
        for (size_t s = 0; s < nf; ++s) franjas[s].Filas(filas[s], filas[s + 1] - 1);
        const Triangulos_Ahora t;
        const bool cedido = reb.Cedido();
        En_Paralelo(nf, [&](size_t s) {
            const size_t desde = hecho[s];
            size_t j = desde, hasta = total[s] - desde > Franjas_Tramo ? desde + Franjas_Tramo : total[s];
            // The clock every thousand entries: each costs a fraction of a microsecond.
            auto corta = [&] {
                if ((j & 1023) != 0 || j == desde || std::chrono::steady_clock::now() < fin) return false;
                hasta = j;
                return true;
            };
            if constexpr (Atras) {
                // Entry j counted from the end; `base` where the list at hand begins.
                size_t base = total[s];
                for (size_t h = partes.size(); h-- > 0 && j < hasta;) {
                    const std::vector<T>& l = partes[h][s];
                    base -= l.size();
                    for (; j < hasta && total[s] - 1 - j >= base; ++j) {
                        if (corta()) break;
                        visita(s, franjas[s], cedido, t, l, total[s] - 1 - j - base);
                    }
                }
            } else {
                size_t base = 0;
                for (const auto& parte : partes) {
                    const std::vector<T>& l = parte[s];
                    for (size_t i = j - base; j < hasta && i < l.size(); ++i, ++j) {
                        if (corta()) break;
                        visita(s, franjas[s], cedido, t, l, i);
                    }
                    base += l.size();
                    if (j >= hasta) break;
                }
            }
            hecho[s] = j;
        });
        size_t hechos = 0;
        for (const size_t h : hecho) hechos += h;
        if (hechos >= suma) return;
        if (reb.Paso(int32_t(int64_t(hechos) * INT32_MAX / int64_t(suma)), INT32_MAX)) return;
        pix.Renueva();
    }
}

// Visits the triangles `tris` strip by strip, one thread a strip (in slices as Recorre_Listas):
// f(estados[s], franja, i, v, propio) for each triangle i of corners v that reaches strip s,
// `franja` the pixels of the image that write strip s alone and `propio` true in the first strip
// it reaches only (for what a triangle counts once). `estados` holds one state per thread (its
// size the number of threads). A failure in a thread is thrown again here once all have stopped.
template <class Estado, class F>
void Recorre_Franjas(Picture& pic, const std::vector<int32_t>& tris, const Posiciones& p, Pixeles& pix,
                     const Anticipo& anticipo, std::vector<Estado>& estados, F&& f) {
    // A fill writes no row more than this beyond its corners' whole-pixel positions.
    constexpr double margen = 3;
    const std::vector<int> filas = Franjas_Filas(p, pix.Alto(), estados.size());
    const Franjas_Reparto reparto = Franjas_Reparte(tris, p, filas, margen, filas.size() - 1);
    const std::vector<Franja_Alcance>& alcance = reparto.Alcance;
    Recorre_Listas(pic, reparto.Partes, filas, pix,
                   [&](size_t s, Pixeles& franja, bool, const Triangulos_Ahora& t, const std::vector<int32_t>& l, size_t j) {
                       anticipo.Pide(l, j);
                       const int32_t i = l[j];
                       if (i >= t.N) return;  // the model shrank while the pass yielded
                       const int32_t v[3] = {t.T1[size_t(i)], t.T2[size_t(i)], t.T3[size_t(i)]};
                       f(estados[s], franja, i, v, size_t(i) >= alcance.size() || alcance[size_t(i)].Desde == s);
                   });
}

// Entries of a pass zone by zone a thread takes at a time (Recorre_Trozos).
inline size_t Trozo_Entradas = 8192;

// Visits a pass zone by zone (Por_Zonas) with a few threads over the whole picture at once, its
// pixels with shared turns (Pixeles::Turnos_Compartidos_Activa): f(estados[h], px, i, v, true) for
// each triangle i of corners v on thread h, `px` that thread's pixels set to the entry's turn. The corners are taken from
// the zones, as one stream, and from the triangle arrays again after a yield. The threads take the
// pass in pieces from its last entry to its first, one piece after another as each finishes its
// last, so a thread held back on a busy machine leaves the rest to the others; each piece from its
// last triangle to its first: the turns keep the picture whatever the order, and a triangle whose
// pixel a later one holds already is passed over sooner (f may ask Pixeles::Libre). They meet
// every quarter of a second, the colours are put into the image and the time slice is taken (the
// picture shown, the pass stopped on request or by a newer redraw); a pass shorter than that runs
// in one go. A failure in a thread is thrown again here once all have stopped.
template <class Estado, class F>
void Recorre_Trozos(Picture& pic, const Zonas_Lista& tris, Pixeles& pix, const Anticipo& anticipo,
                    std::vector<Estado>& estados, F&& f) {
    const size_t n = tris.size(), hilos = std::max<size_t>(estados.size(), 1);
    // Tests cut a small pass into slices: a piece of Franjas_Tramo entries a thread each time.
    const bool cortado = Franjas_Tramo != SIZE_MAX;
    const size_t trozo = std::max<size_t>(1, std::min(Trozo_Entradas, Franjas_Tramo));
    const size_t trozos = (n + trozo - 1) / trozo;
    Rebanada reb(pic);
    size_t hechos = 0;
    for (;;) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        // The model as the slice finds it.
        const Triangulos_Ahora t;
        const bool cedido = reb.Cedido();
        const size_t tope = cortado ? std::min(trozos, hechos + hilos) : trozos;
        std::atomic<size_t> siguiente{hechos};
        std::atomic<bool> vencido{false};
        En_Paralelo(std::min(hilos, tope - hechos), [&](size_t h) {
            Pixeles px = pix;
            // Each thread's first piece is taken whatever the clock says: every slice moves on.
            for (bool primera = true;; primera = false) {
                if (!primera && (vencido.load(std::memory_order_relaxed) || std::chrono::steady_clock::now() >= fin)) {
                    vencido.store(true, std::memory_order_relaxed);
                    return;
                }
                const size_t k = siguiente.fetch_add(1, std::memory_order_relaxed);
                if (k >= tope) return;
                // Piece k counted from the end of the pass; its entries from the last to the first.
                const size_t hasta = n - k * trozo, desde = hasta > trozo ? hasta - trozo : 0;
                for (size_t j = hasta; j-- > desde;) {
                    anticipo.Pide_Atras(tris, j);
                    const Zona_Tri& z = tris[j];
                    const int32_t i = z.T & INT32_MAX;
                    if (i >= t.N) continue;  // the model shrank while the pass yielded
                    px.Turno(z.Turno);
                    if (!cedido) {
                        f(estados[h], px, i, z.V, true);
                        continue;
                    }
                    const int32_t v[3] = {t.T1[size_t(i)], t.T2[size_t(i)], t.T3[size_t(i)]};
                    f(estados[h], px, i, v, true);
                }
            }
        });
        // Every piece taken before the last number handed out was painted whole.
        hechos = std::min(siguiente.load(), tope);
        En_Paralelo(hilos, [&](size_t h) {
            pix.Vuelca(int(h * size_t(pix.Alto()) / hilos), int((h + 1) * size_t(pix.Alto()) / hilos) - 1);
        });
        if (hechos >= trozos) return;
        if (reb.Paso(int32_t(int64_t(hechos) * INT32_MAX / int64_t(trozos)), INT32_MAX)) return;
        pix.Renueva();
    }
}

// Visits the triangles `tris` with `hilos` threads at once, for a pass whose picture does not depend
// on the triangles' order: f(j, hasta) for each position j of the pass, on the thread that took the
// piece of the pass it lies in, which ends before position `hasta` (or f(h, j, hasta), h that
// thread of 0..hilos-1). The threads take pieces one after another as each finishes the last, so
// one held back on a busy machine leaves the rest to the others. In slices when there are millions,
// with the time slice between them and `renueva` after it (the image may have changed meanwhile).
// A failure in a thread is thrown again here once all have stopped.
template <class F, class G>
void Recorre_Partes(Picture& pic, const std::vector<int32_t>& tris, size_t hilos, F&& f, G&& renueva) {
    Rebanada reb(pic);
    const size_t n = tris.size();
    const size_t rebanadas = std::max<size_t>(1, n >> 21);
    hilos = std::max<size_t>(hilos, 1);
    constexpr size_t trozo = 16384;
    for (size_t k = 0; k < rebanadas; ++k) {
        if (k > 0) {
            if (reb.Paso(int32_t(k * n / rebanadas), int32_t(n))) return;
            renueva();
        }
        const size_t fin = (k + 1) * n / rebanadas;
        std::atomic<size_t> siguiente{k * n / rebanadas};
        En_Paralelo(hilos, [&](size_t h) {
            for (;;) {
                const size_t desde = siguiente.fetch_add(trozo, std::memory_order_relaxed);
                if (desde >= fin) return;
                const size_t hasta = std::min(desde + trozo, fin);
                for (size_t j = desde; j < hasta; ++j) {
                    if constexpr (std::is_invocable_v<F&, size_t, size_t, size_t>) f(h, j, hasta);
                    else f(j, hasta);
                }
            }
        });
    }
}

} // namespace qlm::mdt
