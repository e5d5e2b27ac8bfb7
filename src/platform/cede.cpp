/*
 * Lets long work run the event loop now and then, and holds back requests that arrive through such
 * a yield while a Pedidos_Aplazados lives. Each yield raises a depth count, each guard notes the
 * depth it began at, and the last guard to end queues the held requests on the application.
 * Yields, guards and clock share one state.
 */
#include "platform/cede.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>

#include <deque>
#include <vector>

namespace qlm {

namespace {
struct Estado_Cede {
    std::function<void()> gancho;
    std::function<int64_t()> reloj;
    // Far enough back for the first Cede to yield even with the clock at 0: 0 - (-1000) is 1000,
    // over 50.
    int64_t ultima = -1000;
    int suspendida = 0;
    int profundidad = 0;
    // The yield depth at which each living Pedidos_Aplazados began, and the requests held.
    std::vector<int> aplazan;
    std::deque<std::function<void()>> aplazados;
};
Estado_Cede& est() {
    static Estado_Cede e;
    return e;
}
QElapsedTimer& cronometro() {
    static QElapsedTimer t = [] {
        QElapsedTimer x;
        x.start();
        return x;
    }();
    return t;
}
} // namespace

int64_t Reloj_Ms() {
    auto& e = est();
    return e.reloj ? e.reloj() : cronometro().elapsed();
}

void Reloj_Fuente_Pon(std::function<int64_t()> fuente) { est().reloj = std::move(fuente); }

// A count, not a flag, so nested guards keep yields off until the outermost ends.
Cede_Suspendida::Cede_Suspendida() { ++est().suspendida; }
Cede_Suspendida::~Cede_Suspendida() { --est().suspendida; }

void Cede_Ya() {
    auto& e = est();
    if (e.suspendida > 0) return;
    // Noted before the events run, so a Cede called by one of their handlers waits its own 50 ms.
    e.ultima = Reloj_Ms();
    // Lowers the depth on every way out, an exception from the hook included.
    struct Dentro {
        int& n;
        ~Dentro() { --n; }
    } dentro{++e.profundidad};
    if (e.gancho) {
        e.gancho();
        return;
    }
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

Pedidos_Aplazados::Pedidos_Aplazados() { est().aplazan.push_back(est().profundidad); }

Pedidos_Aplazados::~Pedidos_Aplazados() {
    auto& e = est();
    e.aplazan.pop_back();
    if (!e.aplazan.empty()) return;
    auto* app = QCoreApplication::instance();
    while (!e.aplazados.empty()) {
        auto pedido = std::move(e.aplazados.front());
        e.aplazados.pop_front();
        // From the event loop, never from inside the work that is ending.
        if (app) QMetaObject::invokeMethod(app, std::move(pedido), Qt::QueuedConnection);
    }
}

bool Pedido_Aplazable() {
    const auto& e = est();
    // Measured against the first guard still alive. If it began at depth 0, a request inside a
    // yield (1 > 0) is held; if it began inside a yield, at depth 1, only a request from a nested
    // yield (2 > 1) is.
    return !e.aplazan.empty() && e.profundidad > e.aplazan.front();
}

void Pedido_Aplaza(std::function<void()> pedido) { est().aplazados.push_back(std::move(pedido)); }

int Cede_Profundidad() { return est().profundidad; }

void Cede() {
    if (Reloj_Ms() - est().ultima >= 50) Cede_Ya();
}

void Cede_Gancho_Pon(std::function<void()> gancho) { est().gancho = std::move(gancho); }

} // namespace qlm
