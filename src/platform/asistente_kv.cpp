/*
 * Keeps the one curve assistant in use and builds it the first time it is asked for: the scripted
 * double when the message boxes are scripted or no factory is set, otherwise what the factory
 * returns. A factory set after that has no effect until a null service is put in.
 */
#include "platform/asistente_kv.h"

#include "platform/dialogos.h"

namespace qlm {

namespace {

std::unique_ptr<Servicio_Kv>& servicio_kv() {
    static std::unique_ptr<Servicio_Kv> s;
    return s;
}

} // namespace

namespace {
Fabrica_Kv& fabrica_kv() {
    static Fabrica_Kv f = nullptr;
    return f;
}
} // namespace

void Dialogos_Kv_Fabrica_Pon(Fabrica_Kv f) { fabrica_kv() = f; }

Servicio_Kv& Dialogos_Kv() {
    auto& s = servicio_kv();
    // Where the message boxes are scripted (the tests), so is the assistant.
    if (!s) s = dynamic_cast<Dialogos_Guion*>(&Dialogos()) || !fabrica_kv() ? std::make_unique<Dialogos_Kv_Guion>() : fabrica_kv()();
    return *s;
}

void Dialogos_Kv_Pon(std::unique_ptr<Servicio_Kv> s) { servicio_kv() = std::move(s); }

bool Dialogos_Kv_Guion::Asistente(Tabla_Kv& t) {
    tablas.push_back(t);
    if (ediciones.empty()) return true;
    auto f = std::move(ediciones.front());
    ediciones.pop_front();
    // The edit works on a copy, so a refused one leaves the caller's table untouched.
    Tabla_Kv copia = t;
    if (!f(copia)) return false;
    t = copia;
    return true;
}

Dialogos_Kv_Guion& Dialogos_Kv_Guion_Instala() {
    auto g = std::make_unique<Dialogos_Kv_Guion>();
    // Taken before ownership moves to the holder; it is valid until another service is put in.
    auto& r = *g;
    Dialogos_Kv_Pon(std::move(g));
    return r;
}

} // namespace qlm
