// Yielding to the event loop during long work, and the clock.
//
// Cede() lets pending input through at most every 50 ms, so that a long loop stays responsive
// without paying for the event loop on every step. Code that yields re-reads counts afterwards
// and keeps no references into the work's arrays across the call.
#pragma once

#include <cstdint>
#include <functional>

namespace qlm {

// Processes pending events when at least 50 ms passed since the last time.
void Cede();

// Processes pending events now.
void Cede_Ya();

// While one lives, yields do nothing: for work that must not let other work in half-way (a part
// of a picture painted with the view moved to it).
class Cede_Suspendida {
public:
    Cede_Suspendida();
    ~Cede_Suspendida();
    Cede_Suspendida(const Cede_Suspendida&) = delete;
    Cede_Suspendida& operator=(const Cede_Suspendida&) = delete;
};

// While one lives, what the user asks for through a yield made meanwhile (a command, closing the
// window) would replace or free what the work under way is using (a document being printed, the
// work it is drawn from): the request's handler asks Pedido_Aplazable() and, when true, hands
// itself to Pedido_Aplaza, which runs it from the event loop once the last of these has ended,
// requests in the order they came.
class Pedidos_Aplazados {
public:
    Pedidos_Aplazados();
    ~Pedidos_Aplazados();
    Pedidos_Aplazados(const Pedidos_Aplazados&) = delete;
    Pedidos_Aplazados& operator=(const Pedidos_Aplazados&) = delete;
};
bool Pedido_Aplazable();
void Pedido_Aplaza(std::function<void()> pedido);

// Yields under way: 1 inside a yield, 2 inside a yield made during one, and so on.
int Cede_Profundidad();

// Replaces what a yield does (tests install a counter or a scripted action); nullptr restores it.
void Cede_Gancho_Pon(std::function<void()> gancho);

// Milliseconds of a steady clock (a tick count); tests may replace the source.
int64_t Reloj_Ms();
void Reloj_Fuente_Pon(std::function<int64_t()> fuente);

} // namespace qlm
