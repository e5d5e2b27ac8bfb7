/*
 * Keeps one list of the living entries, which join it on construction and leave it on destruction,
 * so those still unconnected can be named. One mutex guards the list.
 */
#include "core/servicio.h"

#include <QtGlobal>
#include <algorithm>
#include <mutex>
#include <vector>

namespace qlm {

namespace {

struct Registro {
    std::mutex m;
    std::vector<const Entrada_Base*> entradas;
};

// Built on first use, so global entries of other source files can register in any order of static
// initialisation, and it outlives them.
Registro& registro() {
    static Registro r;
    return r;
}

} // namespace

Entrada_Base::Entrada_Base(const char* seam, const char* nombre) : seam_(seam), nombre_(nombre) {
    Registro& r = registro();
    std::lock_guard<std::mutex> l(r.m);
    r.entradas.push_back(this);
}

Entrada_Base::~Entrada_Base() {
    // A copy never joined the list, so there is nothing to take out.
    if (!registrada_) return;
    Registro& r = registro();
    std::lock_guard<std::mutex> l(r.m);
    r.entradas.erase(std::remove(r.entradas.begin(), r.entradas.end(), this), r.entradas.end());
}

QString Entrada_Base::Nombre() const { return QString::fromLatin1(seam_) + u'.' + QString::fromLatin1(nombre_); }

void Entrada_Base::Sin_Conectar() const {
#ifndef NDEBUG
    qFatal("Servicio sin conectar: %s", qPrintable(Nombre()));
#else
    qWarning("Servicio sin conectar: %s", qPrintable(Nombre()));
#endif
}

QStringList Servicios_Sin_Conectar() {
    Registro& r = registro();
    std::lock_guard<std::mutex> l(r.m);
    QStringList sin;
    // Entries come in order of construction, since erasing one keeps the order of the rest.
    for (const Entrada_Base* e : r.entradas)
        if (!e->Conectada()) sin << e->Nombre();
    return sin;
}

} // namespace qlm
