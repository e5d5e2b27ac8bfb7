#include "work/lectura_adelantada.h"

#include "core/estado.h"

#include <QDateTime>
#include <QFileInfo>
#include <future>

namespace qlm {

namespace {

struct Adelantada {
    QString ruta;
    qint64 bytes = -1;
    QDateTime cambio;
    std::future<Top_Lectura> lectura;
};

// Process-wide: at most one read ahead, for the start-up.
Adelantada& adelantada() {
    static Adelantada a;
    return a;
}

const Reinicio_Registrado adelantada_reinicio{[] { adelantada() = Adelantada{}; }};

} // namespace

void Lectura_Adelantada_Empieza(const QString& ruta) {
    Adelantada a;
    const QFileInfo info(ruta);
    if (ruta.isEmpty() || !info.isFile()) return;
    a.ruta = ruta;
    a.bytes = info.size();
    a.cambio = info.lastModified();
    try {
        a.lectura = std::async(std::launch::async, [ruta] { return Top_Fichero_Lee(ruta); });
    } catch (const std::system_error&) {
        return; // no thread: the work is read when it is opened
    }
    adelantada() = std::move(a);
}

Top_Lectura Lectura_Adelantada_Toma(const QString& ruta) {
    Adelantada a = std::move(adelantada());
    adelantada() = Adelantada{};
    if (a.lectura.valid()) {
        Top_Lectura r = a.lectura.get();
        const QFileInfo info(ruta);
        if (a.ruta == ruta && info.size() == a.bytes && info.lastModified() == a.cambio) return r;
    }
    return Top_Fichero_Lee(ruta);
}

void Lectura_Adelantada_Suelta() {
    Adelantada a = std::move(adelantada());
    adelantada() = Adelantada{};
    if (a.lectura.valid()) a.lectura.wait();
}

} // namespace qlm
