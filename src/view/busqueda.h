// The nearest-entity searches under the pointer (points, polylines, texts, terrain triangles) and
// how a newer mouse move interrupts them.
//
// While a search runs, Inter.Busqueda_En_Curso is -1. A search started for a mouse move lets the
// event loop run now and then; a move that arrives meanwhile finds the flag on, starts no search
// of its own and sets Inter.Busqueda_Parar to 1.0, and the running search stops at its next
// element. The mouse-move handler then runs once more for the newest pointer position, so the
// newest position wins and an interrupted search leaves nothing stale on the screen. A search
// that runs inside another's yield (a click, a key) never yields nor stops: it runs to its end.
#pragma once

#include <cstdint>

namespace qlm {

// Scope of a mouse move: the searches started in it may yield and be stopped.
class Busqueda_Desde_Raton {
public:
    Busqueda_Desde_Raton();
    ~Busqueda_Desde_Raton();
    Busqueda_Desde_Raton(const Busqueda_Desde_Raton&) = delete;
    Busqueda_Desde_Raton& operator=(const Busqueda_Desde_Raton&) = delete;

private:
    bool previo_;
};

// Scope of a look that may do without the pickers' indices (the panel brought up to date after a
// command): an index that does not follow the arrays is built aside and the search scans
// meanwhile, as in a mouse move, but nothing yields.
class Busqueda_Sin_Esperar {
public:
    Busqueda_Sin_Esperar();
    ~Busqueda_Sin_Esperar();
    Busqueda_Sin_Esperar(const Busqueda_Sin_Esperar&) = delete;
    Busqueda_Sin_Esperar& operator=(const Busqueda_Sin_Esperar&) = delete;

private:
    bool previo_;
};

// One search: Inter.Busqueda_En_Curso is -1 while it lives and takes back its former value after,
// however the search leaves.
class Busqueda_Guarda {
public:
    Busqueda_Guarda();
    ~Busqueda_Guarda();
    Busqueda_Guarda(const Busqueda_Guarda&) = delete;
    Busqueda_Guarda& operator=(const Busqueda_Guarda&) = delete;

private:
    int16_t previo_;
};

// Called by a search at every element it visits, with the element's weight in units of work (a
// polyline counts its vertices). Every so often, once the search has run for a while, the event
// loop runs. True when the search must stop now: a newer move asked it to
// (Busqueda_Parar 1.0), or what it scans changed during the yield (it then holds no data that
// is still true). Always false outside a mouse move's outermost search.
bool Busqueda_Parada(uint32_t peso = 1);

// True when a mouse move's search was stopped since the last call (and forgets it): the move's
// results are stale and the handler runs again for the newest position.
bool Busqueda_Cortada_Toma();
// Whether a stopped search awaits that new run (not cleared).
bool Busqueda_Cortada();

// True inside the outermost search of a mouse move, the one that may yield, and inside a
// Busqueda_Sin_Esperar: work it would have to wait for (building an index) is better done aside
// while the pointer goes on moving.
bool Busqueda_Para_Raton();

// Milliseconds a search runs before it first yields, and between yields.
inline constexpr int64_t Busqueda_Intervalo_Ms = 40;

} // namespace qlm
