/*
 * Keeps one window service for the whole process, created on the first request, and plays the
 * window in scripted runs. The factory has to be set before that request, as it is not consulted
 * while a service exists.
 */
#include "platform/ventana_obra.h"

#include "platform/dialogos.h"

namespace qlm {

namespace {
std::unique_ptr<Servicio_Ventana_Obra>& servicio() {
    static std::unique_ptr<Servicio_Ventana_Obra> s;
    return s;
}
} // namespace

namespace {
Fabrica_Ventana_Obra& fabrica_obra() {
    static Fabrica_Ventana_Obra f = nullptr;
    return f;
}
} // namespace

void Ventana_Obra_Fabrica_Pon(Fabrica_Ventana_Obra f) { fabrica_obra() = f; }

Servicio_Ventana_Obra& Ventana_Obra() {
    auto& s = servicio();
    // Where the message boxes are scripted (the tests), so is the window.
    if (!s) s = dynamic_cast<Dialogos_Guion*>(&Dialogos()) || !fabrica_obra() ? std::make_unique<Ventana_Obra_Guion>() : fabrica_obra()();
    return *s;
}

void Ventana_Obra_Pon(std::unique_ptr<Servicio_Ventana_Obra> s) { servicio() = std::move(s); }

Ventana_Obra_Guion& Ventana_Obra_Guion_Instala() {
    auto g = std::make_unique<Ventana_Obra_Guion>();
    auto& r = *g;
    Ventana_Obra_Pon(std::move(g));
    return r;
}

void Ventana_Obra_Guion::Muestra(Formulario_Obra& f, const Atiende_Obra& atiende) {
    vistos.push_back(f);
    bool cerrada = false;
    auto envia = [&](const Evento_Obra& e) {
        // Once an event has closed the window, later ones are not passed on.
        if (!cerrada) cerrada = atiende(f, e);
        return cerrada;
    };
    if (!usuarios.empty()) {
        // Taken off the queue before it runs, so showing the window again from inside it meets the
        // next user.
        auto u = std::move(usuarios.front());
        usuarios.pop_front();
        u(f, envia);
    }
    if (!cerrada) envia({Evento_Obra::Boton, 10});
}

} // namespace qlm
