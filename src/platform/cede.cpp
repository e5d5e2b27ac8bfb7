#include "platform/cede.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace qlm {

namespace {
struct Estado_Cede {
    std::function<void()> gancho;
    std::function<int64_t()> reloj;
    int64_t ultima = -1000;
    int suspendida = 0;
    int profundidad = 0;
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

Cede_Suspendida::Cede_Suspendida() { ++est().suspendida; }
Cede_Suspendida::~Cede_Suspendida() { --est().suspendida; }

void Cede_Ya() {
    auto& e = est();
    if (e.suspendida > 0) return;
    e.ultima = Reloj_Ms();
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

int Cede_Profundidad() { return est().profundidad; }

void Cede() {
    if (Reloj_Ms() - est().ultima >= 50) Cede_Ya();
}

void Cede_Gancho_Pon(std::function<void()> gancho) { est().gancho = std::move(gancho); }

} // namespace qlm
