// Spatial indices of the pickers: a grid of boxes that hands out, for a query box, the candidate
// ids in ascending order. The caller tests each candidate exactly, in that order, so a pick through
// the index takes the same entity as a scan in index order, the lowest qualifying index first.
// The boxes are filed by levels of cells that fit where they lie (kernels/celdas_niveles.h): a far
// site, a dense core, fine detail in a wide survey or many boxes at one place cost a query what
// the boxes near it cost.
#pragma once

#include "core/arreglo.h"
#include "kernels/celdas_niveles.h"
#include "core/estado.h"
#include "work/deshacer_paso.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <queue>
#include <span>
#include <unordered_map>
#include <vector>

namespace qlm {

class Rejilla_Cajas {
public:
    using Caja = Celdas_Niveles::Caja_Id;

    // Builds the grid over the boxes (ids may repeat: one entity, several boxes). `por_celda` is
    // the mean number of boxes wanted per cell. A large set is built by `hilos` threads (0: as
    // many as the processor has, for a large set); every cell holds its ids in the order of the
    // boxes, whatever the threads.
    void Construye(std::span<const Caja> cajas, double por_celda = 2.0, size_t hilos = 0);
    // Whether `o` was built with the same cells holding the same ids in the same order.
    bool Misma_Construccion(const Rejilla_Cajas& o) const;

    // Candidates whose boxes may meet the query box, ascending and without repeats. False (and no
    // candidates) when the query covers so much of the grid that a plain scan is cheaper.
    bool Consulta(double x0, double y0, double x1, double y1, std::vector<int32_t>& ids) const;
    // The same for several query boxes at once: the candidates of any of them, each once,
    // ascending (one sort for all); false when together they cover so much of the grid.
    struct Consulta_Caja {
        double x0, y0, x1, y1;
    };
    bool Consulta(std::span<const Consulta_Caja> cajas, std::vector<int32_t>& ids) const;
    // The first candidate of the query box, in ascending order, that `acepta(id)` takes, into `id`
    // (-1 when none does): what a scan of Consulta's candidates finds, the candidates after it
    // never gathered, so that a look-up among many boxes at one place costs what one among few
    // does. False when the query covers so much of the grid that a plain scan is cheaper.
    // `examinados`, when given, counts the candidates put to `acepta`.
    template <class F>
    bool Primero(double x0, double y0, double x1, double y1, F&& acepta, int32_t& id, size_t* examinados = nullptr) const;
    // The cells a query of one box looks at, at every level of the grid (its cost, for tests and
    // benchmarks).
    size_t Celdas_Consulta(double x0, double y0, double x1, double y1) const;
    size_t Niveles() const { return celdas_.Niveles(); }

    // Entity `id` has now the boxes `cajas` (none: it is gone). Its boxes in the grid no longer
    // count and these are kept aside, looked at by every query until the next build.
    void Cambia(int32_t id, std::span<const Caja> cajas);

    // Every id i becomes nuevo[i]; ids whose new value is `ninguno`, or beyond the table, are gone.
    void Renumera(std::span<const int32_t> nuevo, int32_t ninguno);
    // The same for a few entries deleted or put back in the middle, the others keeping their
    // order. `quita`: the ids in `cortes` (ascending) go and those after them close up; otherwise
    // entries were put back and id becomes id + (how many of `cortes`, ascending, are <= id).
    // The grid's own entries take it lazily: each query maps its candidates through the
    // renumberings not yet taken, and only after many are they taken over every entry.
    void Renumera_Escalones(std::vector<int32_t> cortes, bool quita);

    // So many boxes aside that a build is due. Boxes aside are found by cell, so a few tens of
    // thousands (the triangles around a thousand points moved, and their undo) cost a query little.
    bool Saturada() const { return aparte_vivas_ > 65536; }

    bool Vacia() const { return !construida_; }
    size_t Memoria() const { return celdas_.Memoria() + grandes_.size() * 4 + aparte_.size() * (sizeof(Caja) + 48); }

private:
    static constexpr int32_t Quitado = INT32_MIN; // a grid entry of an entity that is gone
    // The entities changed since the build: their boxes in the grid no longer count (a bit per id),
    // and their current boxes are kept aside (a slot each; a slot let go holds the id Quitado),
    // found by their ids and by the grid's cells they meet.
    std::vector<Caja> aparte_;
    size_t aparte_vivas_ = 0;
    std::unordered_multimap<int32_t, uint32_t> aparte_de_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> aparte_celdas_;
    std::vector<uint32_t> aparte_grandes_; // slots of boxes over too many cells (or no grid)
    std::vector<int32_t> cambiados_;       // the ids changed, in no order
    std::vector<uint64_t> marcas_;         // a bit for each of them
    bool cambiado(int32_t id) const {
        return id >= 0 && size_t(id) / 64 < marcas_.size() && (marcas_[size_t(id) / 64] >> (size_t(id) % 64) & 1);
    }
    void marca(int32_t id);
    void aparte_pon(const Caja& k);
    // The cells of the first level by which a box aside is found; false when every query looks
    // at it.
    bool celdas_aparte(const Caja& k, int32_t& cx0, int32_t& cy0, int32_t& cx1, int32_t& cy1) const;
    void aparte_quita(uint32_t slot);
    // The slots, the bits and the cells again from aparte_ and cambiados_ (after their ids changed).
    void aparte_rehace();
    // The ids of the boxes aside that meet the query box, onto `ids` (unsorted).
    void aparte_toca(const Consulta_Caja& q, std::vector<int32_t>& ids) const;
    // Whether the query boxes cover so much of the grid that a scan is cheaper (or one is not a box).
    bool mejor_barrer(std::span<const Consulta_Caja> cajas) const;
    bool construida_ = false;
    Celdas_Niveles celdas_;                // the finite boxes, their ids in the lists
    std::vector<int32_t> grandes_;         // ids of boxes not finite, ascending
    // The renumberings from the ids the grid was built with to the ids of now, in order.
    struct Escalones {
        std::vector<int32_t> cortes;
        bool quita = false;
        int32_t operator()(int32_t id) const; // Quitado: gone
        // Maps ascending ids in place, keeping them ascending, and drops those that go.
        void Ordenados(std::vector<int32_t>& ids) const;
    };
    std::vector<Escalones> pendientes_;
    void toma_pendientes();
    template <class M>
    void ajusta_resto(M&& m) {
        for (Caja& k : aparte_)
            if (k.id != Quitado) k.id = m(k.id);
        for (int32_t& id : cambiados_) id = m(id);
        std::erase(cambiados_, Quitado);
        aparte_rehace();
    }
};

template <class F>
bool Rejilla_Cajas::Primero(double x0, double y0, double x1, double y1, F&& acepta, int32_t& id, size_t* examinados) const {
    id = -1;
    const Consulta_Caja q{x0, y0, x1, y1};
    if (!construida_ || mejor_barrer(std::span<const Consulta_Caja>(&q, 1))) return false;
    const auto prueba = [&](int32_t i) {
        if (examinados) ++*examinados;
        return acepta(i);
    };
    std::vector<int32_t> aparte;
    if (!cambiados_.empty()) {
        aparte_toca(q, aparte);
        std::sort(aparte.begin(), aparte.end());
    }
    size_t k = 0;
    // A grid entry as it stands now: Quitado when its entity is gone or changed.
    const auto ahora = [&](int32_t i) {
        for (const auto& p : pendientes_)
            if (i != Quitado) i = p(i);
        return i != Quitado && !cambiado(i) ? i : Quitado;
    };
    // The candidates of the grid and of the boxes aside, merged in ascending order.
    const auto toma = [&](int32_t i) {
        for (; k < aparte.size() && aparte[k] <= i; ++k)
            if ((k == 0 || aparte[k] != aparte[k - 1]) && aparte[k] != i && prueba(aparte[k])) return aparte[k];
        return prueba(i) ? i : -1;
    };
    if (!celdas_.Ascendentes()) {
        std::vector<int32_t> ids;
        Consulta(x0, y0, x1, y1, ids);
        for (const int32_t i : ids)
            if (prueba(i)) return id = i, true;
        return true;
    }
    // Each list from its first entry on; the least entry of all next.
    struct Lista {
        const int32_t *a, *b;
        const Celdas_Niveles::Caja* c;
    };
    std::vector<Lista> listas;
    celdas_.Listas_Por_Celda(x0, y0, x1, y1,
                             [&](const int32_t* a, const int32_t* b, const Celdas_Niveles::Caja* c) { listas.push_back({a, b, c}); });
    if (!grandes_.empty()) listas.push_back({grandes_.data(), grandes_.data() + grandes_.size(), nullptr});
    const auto avanza = [&](Lista& l) {
        if (l.c)
            for (; l.a != l.b && (l.c->x0 > x1 || l.c->x1 < x0 || l.c->y0 > y1 || l.c->y1 < y0); ++l.a, ++l.c) {
            }
        return l.a != l.b;
    };
    const auto mayor = [&](size_t i, size_t j) { return *listas[i].a > *listas[j].a; };
    std::priority_queue<size_t, std::vector<size_t>, decltype(mayor)> cola(mayor);
    for (size_t i = 0; i < listas.size(); ++i)
        if (avanza(listas[i])) cola.push(i);
    int32_t ultimo = Quitado;
    while (!cola.empty()) {
        const size_t i = cola.top();
        cola.pop();
        Lista& l = listas[i];
        const int32_t v = *l.a;
        ++l.a;
        if (l.c) ++l.c;
        if (avanza(l)) cola.push(i);
        if (v == ultimo || v < 0) continue;
        ultimo = v;
        if (const int32_t a = ahora(v); a != Quitado)
            if (const int32_t r = toma(a); r >= 0) return id = r, true;
    }
    for (; k < aparte.size(); ++k)
        if ((k == 0 || aparte[k] != aparte[k - 1]) && prueba(aparte[k])) return id = aparte[k], true;
    return true;
}

// Point grid built from coordinate spans (entries 1..n; entry 0 is not a point).
void Rejilla_De_Puntos(Rejilla_Cajas& r, std::span<const double> X, std::span<const double> Y, int32_t n);

// True when the copy a grid was built from still holds what the working array holds. The copy
// shares the array's storage, so a write through the working array detaches it; a read through a
// writable reference detaches it too without changing anything. Then the contents are compared
// (far cheaper than a rebuild), and when they agree the copy takes the array's storage again.
template <class T>
bool Copia_Vigente(Arreglo<T>& copia, const Arreglo<T>& actual) {
    if (copia.Comparte_Con(actual)) return true;
    if (copia.Limite_Superior() != actual.Limite_Superior() || actual.Limite_Superior() < 0) return false;
    const auto a = copia.Datos(), b = actual.Datos();
    if (!std::equal(a.begin(), a.end(), b.begin())) return false;
    copia = actual;
    return true;
}

// The grids of the pickers, kept while the arrays they were built from hold the same values (see
// Copia_Vigente); a change of a coordinate, a count or a layer rebuilds them at the next pick,
// except the point edits made through Punto_Coloca and Edicion_Puntos, which update them.
// The point grid and the points whose layer index is above the layer count, ascending, built
// from copies of the arrays (which share their storage: taking them costs nothing).
struct Rejilla_Puntos_Obra {
    Arreglo<double> X, Y;
    Arreglo<int16_t> Capa;
    int32_t n = -1, ncapas = -1;
    Rejilla_Cajas rejilla;
    std::vector<int32_t> malos;
    std::shared_future<void> lista;        // ready once built (a build done aside)
};

struct Cache_Puntos {
    Arreglo<double> X, Y;
    Arreglo<int16_t> Capa;
    int32_t n = -1, ncapas = -1;
    int32_t construcciones = 0;            // times the grid was built (a rebuild costs a scan)
    Rejilla_Cajas rejilla;
    std::vector<int32_t> malos;            // points whose layer index is above NCapas, ascending
    std::vector<int32_t> candidatos;
    // A rebuild under way on a worker thread, started by a mouse move so that the pointer does not
    // wait for it: the moves scan meanwhile, and the grid is taken once it is ready and its copies
    // still hold what the arrays hold.
    std::shared_ptr<Rejilla_Puntos_Obra> aparte;
};

// The polyline grid built from copies of the arrays (the points where they are drawn).
struct Rejilla_Polilineas_Obra {
    Arreglo<double> X, Y;
    Arreglo<qlm::Poli_Datos> Pol;
    int32_t npol = -1, npuntos = -1;
    bool sana = false;
    Rejilla_Cajas rejilla;
    std::shared_future<void> lista;        // ready once built (a build done aside)
};

struct Cache_Polilineas {
    Arreglo<double> X, Y;
    Arreglo<qlm::Poli_Datos> Pol;
    int32_t npol = -1, npuntos = -1;
    int32_t construcciones = 0;
    bool sana = false;                     // no damaged polyline: the grid can be trusted
    Rejilla_Cajas rejilla;
    std::vector<int32_t> candidatos;
    // A rebuild under way on a worker thread, as for the points: a pick meanwhile scans.
    std::shared_ptr<Rejilla_Polilineas_Obra> aparte;
};

// The triangle grids built from copies of the arrays (the points where they are drawn).
struct Rejilla_Triangulos_Obra {
    Arreglo<double> X, Y;
    Arreglo<int32_t> T1, T2, T3;
    int32_t ntri = -2, npuntos = -1;
    Rejilla_Cajas cajas, centros;
    std::shared_future<void> lista;        // ready once built (a build done aside)
};

struct Cache_Triangulos {
    Arreglo<double> X, Y;
    Arreglo<int32_t> T1, T2, T3;
    int32_t ntri = -2, npuntos = -1;
    int32_t construcciones = 0;
    Rejilla_Cajas cajas;                   // triangle boxes
    Rejilla_Cajas centros;                 // test points of the nearest-triangle scan
    std::vector<int32_t> candidatos;
    // A rebuild under way on a worker thread, as for the points (each turn of the 3D view moves
    // every triangle where it is drawn).
    std::shared_ptr<Rejilla_Triangulos_Obra> aparte;
};

struct Indices_Captura {
    Cache_Puntos Puntos;
    Cache_Polilineas Polilineas;
    Cache_Triangulos Triangulos;
};

inline Indices_Captura Indices;

// Runs `construye` on a worker thread; the future is ready once it has run. The callable holds
// what it reads (copies of the arrays, which are never written) and writes only what no one
// reads before the future is ready; a failure in it is its own to handle.
std::shared_future<void> Construye_Aparte(std::function<void()> construye);
// While held (a test that must see a grid still being built), builds started aside wait before
// they run; letting go lets every waiting build run.
void Construye_Aparte_Retiene(bool retener);
// Runs parte(k) for k = 0..n-1 as En_Paralelo does. Within a build aside the parts take threads
// of their own instead of the shared pool: the painters' passes, which need the pool at the same
// time, would otherwise wait behind them.
void Construccion_Reparte(size_t n, const std::function<void(size_t)>& parte);

// A point edit that keeps the pickers' grids in step instead of leaving them to be rebuilt.
// Begun before the point arrays change: it notes which grids follow the arrays (their copies share
// the arrays' storage and their counts agree, so they mirror them exactly) and lets go of those
// copies, so the edit writes in place; grids that do not follow are dropped. After the change,
// the calls of view/indices_edicion.h bring the following grids up to date, and Termina takes
// the arrays again.
struct Edicion_Puntos {
    bool puntos = false, polilineas = false, triangulos = false;
    // The repaint's figures of the points that held before the edit, and whether the edit was told
    // as undo steps alone (they then follow it).
    uint8_t cifras = 0;
    bool cifras_por_paso = false;
};
// The working arrays replaced whole by others (an undo or redo step): begun before, it notes
// which grids follow the arrays then; after, the grids that did are brought up to date from what
// differs between the old arrays and the new ones (a few points and triangles deleted, added or
// moved), or dropped when too much differs. Nothing is waited for and nothing is built here.
struct Edicion_Restauro {
    bool puntos = false, triangulos = false;
};
inline const Reinicio_Registrado Indices_reinicio{[] { Indices = Indices_Captura{}; }};

} // namespace qlm
