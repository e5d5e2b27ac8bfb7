#include "work/lectura_adelantada.h"

#include "core/estado.h"

#include "platform/memoria.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// The memory faulted in ahead for the first drawing: filled by the reading thread once its read
// ends, given back by the start-up just before that drawing.
struct Memoria_Dibujo {
    std::mutex cerrojo;
    bool suelta = false;
    std::vector<std::unique_ptr<Memoria_Adelantada>> bloques;
};

std::shared_ptr<Memoria_Dibujo>& memoria_dibujo() {
    static std::shared_ptr<Memoria_Dibujo> m;
    return m;
}

// On the reading thread, after the read: the blocks for the drawing of the work's active drawing,
// in pieces of at most 48 MB, each faulted in by a thread of its own (a few threads fault in
// more pages in the same time than one: the system zeroes each page as it is first written).
void memoria_prepara(Memoria_Dibujo& m, const Top_Lectura& r, int64_t bytes) {
    if (!r.ok || r.version == Top_Version::V120) return;
    const Documento& d = r.documento;
    if (d.Dibujo_Actual < 0 || d.Dibujo_Actual > d.Dibujos.Limite_Superior()) return;
    const Dibujo& a = std::as_const(d.Dibujos)[d.Dibujo_Actual];
    size_t resta = Lectura_Adelantada_Memoria_Bytes(a.Puntos.NPuntos, a.Triangulos.NTri, bytes);
    constexpr size_t pieza = size_t(48) << 20, menor = size_t(4) << 20;
    const std::lock_guard<std::mutex> l(m.cerrojo);
    while (!m.suelta && resta >= menor) {
        const size_t b = std::min(resta, pieza);
        try {
            m.bloques.push_back(std::make_unique<Memoria_Adelantada>(b));
        } catch (...) {
            return; // no memory or no thread: the drawing faults its pages in itself
        }
        resta -= b;
    }
}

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

const Reinicio_Registrado adelantada_reinicio{[] {
    adelantada() = Adelantada{};
    Lectura_Adelantada_Memoria_Suelta();
}};

} // namespace

void Lectura_Adelantada_Empieza(const QString& ruta) {
    Adelantada a;
    const QFileInfo info(ruta);
    if (ruta.isEmpty() || !info.isFile()) return;
    a.ruta = ruta;
    a.bytes = info.size();
    a.cambio = info.lastModified();
    const Adelantada& antes = adelantada();
    if (antes.lectura.valid() && antes.ruta == a.ruta && antes.bytes == a.bytes && antes.cambio == a.cambio) return;
    Lectura_Adelantada_Memoria_Suelta();
    auto memoria = std::make_shared<Memoria_Dibujo>();
    try {
        a.lectura = std::async(std::launch::async, [ruta, memoria, bytes = a.bytes] {
            Top_Lectura r = Top_Fichero_Lee(ruta);
            memoria_prepara(*memoria, r, bytes);
            return r;
        });
    } catch (const std::system_error&) {
        return; // no thread: the work is read when it is opened
    }
    memoria_dibujo() = std::move(memoria);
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

void Lectura_Adelantada_Memoria_Suelta() {
    const std::shared_ptr<Memoria_Dibujo> m = std::exchange(memoria_dibujo(), nullptr);
    if (!m) return;
    std::vector<std::unique_ptr<Memoria_Adelantada>> bloques;
    {
        const std::lock_guard<std::mutex> l(m->cerrojo);
        m->suelta = true;
        bloques = std::move(m->bloques);
    }
    // Each block's thread stops where it is; its pages stay in the heap.
    bloques.clear();
}

size_t Lectura_Adelantada_Memoria_Bytes(int64_t puntos, int64_t triangulos, int64_t bytes) {
    // Measured on a survey of a million points and two million triangles shown coloured: the
    // first drawing wrote about 190 MB it had never written, some 64 bytes a point and a triangle.
    constexpr int64_t por_elemento = 64;
    const int64_t n = std::max<int64_t>(puntos, 0) + std::max<int64_t>(triangulos, 0);
    return size_t(std::clamp<int64_t>(std::min(n * por_elemento, 3 * std::max<int64_t>(bytes, 0)), 0, int64_t(768) << 20));
}

} // namespace qlm
