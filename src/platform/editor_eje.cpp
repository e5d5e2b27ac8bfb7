/*
 * Keeps the one Servicio_Eje in use and the scripted double for it. Dialogos_Eje() fills the slot
 * at the first request; the double's methods store a copy of what they are shown and leave the
 * answer to responde, each with its own queue.
 */
#include "platform/editor_eje.h"

#include "platform/dialogos.h"

namespace qlm {

namespace {

std::unique_ptr<Servicio_Eje>& servicio_eje() {
    static std::unique_ptr<Servicio_Eje> s;
    return s;
}

template <class T>
bool responde(std::deque<std::function<bool(T&)>>& cola, T& valor) {
    if (cola.empty()) return true;
    auto f = std::move(cola.front());
    cola.pop_front();
    // The edit works on a copy, so one that returns false leaves the caller's value untouched
    // whatever it changed.
    T copia = valor;
    if (!f(copia)) return false;
    valor = copia;
    return true;
}

} // namespace

namespace {
Fabrica_Eje& fabrica_eje() {
    static Fabrica_Eje f = nullptr;
    return f;
}
} // namespace

void Dialogos_Eje_Fabrica_Pon(Fabrica_Eje f) { fabrica_eje() = f; }

Servicio_Eje& Dialogos_Eje() {
    // With the slot empty this also calls Dialogos(), and the choice is then kept, so a
    // Dialogos_Guion has to be installed before the first call.
    auto& s = servicio_eje();
    // Where the message boxes are scripted (the tests), so are these.
    if (!s) s = dynamic_cast<Dialogos_Guion*>(&Dialogos()) || !fabrica_eje() ? std::make_unique<Dialogos_Eje_Guion>() : fabrica_eje()();
    return *s;
}

void Dialogos_Eje_Pon(std::unique_ptr<Servicio_Eje> s) { servicio_eje() = std::move(s); }

bool Dialogos_Eje_Guion::Tabla_Curvas(Tabla_Eje& t) {
    tablas_curvas.push_back(t);
    return responde(curvas, t);
}

bool Dialogos_Eje_Guion::Tabla_Acuerdos(Tabla_Eje& t) {
    tablas_acuerdos.push_back(t);
    return responde(acuerdos, t);
}

bool Dialogos_Eje_Guion::Conversion_Pide(Conversion_Eje& c) {
    conversiones_vistas.push_back(c);
    return responde(conversiones, c);
}

bool Dialogos_Eje_Guion::Vertice_Edita(QString& codigo, int32_t punto) {
    vertices_vistos.emplace_back(codigo, punto);
    return responde(vertices, codigo);
}

Dialogos_Eje_Guion& Dialogos_Eje_Guion_Instala() {
    auto g = std::make_unique<Dialogos_Eje_Guion>();
    // Refers to the object, not to g, so it stays good after the move.
    auto& r = *g;
    Dialogos_Eje_Pon(std::move(g));
    return r;
}

} // namespace qlm
