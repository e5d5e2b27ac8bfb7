#include "objetivo.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "qlm_rutas.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qlm::fuzz {

std::vector<Objetivo>& Objetivos() {
    static std::vector<Objetivo> todos;
    return todos;
}

namespace {

Objetivo& entrada(const char* nombre) {
    for (Objetivo& o : Objetivos())
        if (std::strcmp(o.nombre, nombre) == 0) return o;
    Objetivos().push_back(Objetivo{});
    Objetivos().back().nombre = nombre;
    return Objetivos().back();
}

} // namespace

const Objetivo* Objetivo_Por_Nombre(const char* nombre) {
    for (const Objetivo& o : Objetivos())
        if (std::strcmp(o.nombre, nombre) == 0) return &o;
    return nullptr;
}

Registro::Registro(const char* nombre, Prueba prueba, double memoria_por_byte) {
    Objetivo& o = entrada(nombre);
    o.prueba = prueba;
    o.memoria_por_byte = memoria_por_byte;
}

Registro::Registro(const char* nombre, Semillas semillas) { entrada(nombre).semillas = semillas; }

Registro::Registro(const char* nombre, size_t memoria_fija) { entrada(nombre).memoria_fija = memoria_fija; }

void Hallazgo(const char* que, const char* fichero, int linea) {
    std::fprintf(stderr, "\n*** Hallazgo: %s (%s:%d)\n", que, fichero, linea);
    std::fflush(stderr);
    std::abort();
}

namespace {

// The time an input may take while fuzzing: QLM_FUZZ_TIEMPO="base,por_mb" seconds, a fixed part
// and a part per megabyte of input (scripts/fuzz sets it). Unset (the normal test suite), no time
// is checked: a test never depends on how fast the machine is.
bool tiempo_permitido(qsizetype bytes, double& segundos) {
    static const QList<QByteArray> t = qgetenv("QLM_FUZZ_TIEMPO").split(',');
    if (t.size() != 2) return false;
    segundos = t[0].toDouble() + t[1].toDouble() * double(bytes) / double(1 << 20);
    return segundos > 0;
}

// The worst share of its allowance of time and of heap that any input has used, kept in the file
// named by QLM_FUZZ_CIFRAS (scripts/fuzz sets it) and rewritten each time one of them grows, so
// that the figures of a run survive however it ends.
struct Peores {
    double tiempo = 0, memoria = 0;                 // share of the allowance, 1 = at the limit
    double segundos = 0; long long bytes_tiempo = 0;
    size_t pico = 0; long long bytes_memoria = 0;
};

void anota_peores(double tiempo, double s, size_t pico, double memoria, long long bytes) {
    static const QByteArray ruta = qgetenv("QLM_FUZZ_CIFRAS");
    static Peores p;
    if (ruta.isEmpty() || (tiempo <= p.tiempo && memoria <= p.memoria)) return;
    if (tiempo > p.tiempo) { p.tiempo = tiempo; p.segundos = s; p.bytes_tiempo = bytes; }
    if (memoria > p.memoria) { p.memoria = memoria; p.pico = pico; p.bytes_memoria = bytes; }
    if (std::FILE* f = std::fopen(ruta.constData(), "w")) {
        std::fprintf(f, "tiempo %.4f %.4f s %lld bytes\nmemoria %.4f %zu de %lld bytes\n", p.tiempo, p.segundos,
                     p.bytes_tiempo, p.memoria, p.pico, p.bytes_memoria);
        std::fclose(f);
    }
}

// The time of a second run of an input that took too long. The first run may also have paid
// what the program does once (Qt's font database, the tables read on first use) or a moment when
// the machine was busy; an input that is slow in itself is slow again.
double otra_vez(const Objetivo& o, const QByteArray& datos, double primera) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    const auto inicio = std::chrono::steady_clock::now();
    try {
        o.prueba(datos);
    } catch (...) {
        return primera;
    }
    return std::min(primera, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
}

} // namespace

void Ejecuta(const Objetivo& o, const QByteArray& datos) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Memoria_Reinicia();
    const auto inicio = std::chrono::steady_clock::now();
    // The program's guards catch what its procedures throw; a throw that gets out of a reader
    // would end the program.
    try {
        o.prueba(datos);
    } catch (const ErrorVB& e) {
        const QByteArray t = QStringLiteral("ErrorVB %1: %2").arg(e.numero).arg(e.descripcion).toLocal8Bit();
        Hallazgo(t.constData(), __FILE__, __LINE__);
    } catch (const std::exception& e) {
        Hallazgo(e.what(), __FILE__, __LINE__);
    } catch (...) {
        Hallazgo("excepción desconocida", __FILE__, __LINE__);
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    double permitido_s = 0, parte_tiempo = 0, parte_memoria = 0;
    size_t pico = 0;
    if (tiempo_permitido(datos.size(), permitido_s)) {
        if (s > permitido_s) s = otra_vez(o, datos, s);  // a slow input is slow twice
        parte_tiempo = s / permitido_s;
        if (s > permitido_s) {
            char t[200];
            std::snprintf(t, sizeof t, "tiempo desproporcionado: %.2f s para %lld bytes de entrada (%.2f s permitidos)", s,
                          static_cast<long long>(datos.size()), permitido_s);
            Hallazgo(t, __FILE__, __LINE__);
        }
    }
    if (Memoria_Medible()) {
        pico = Memoria_Pico();
        const double permitido = double(kMemoriaFija + o.memoria_fija) + o.memoria_por_byte * double(datos.size());
        parte_memoria = double(pico) / permitido;
        if (double(pico) > permitido) {
            char t[200];
            std::snprintf(t, sizeof t, "memoria desproporcionada: %zu bytes para %lld de entrada (%.0f permitidos)", pico,
                          static_cast<long long>(datos.size()), permitido);
            Hallazgo(t, __FILE__, __LINE__);
        }
    }
    anota_peores(parte_tiempo, s, pico, parte_memoria, static_cast<long long>(datos.size()));
    Estado_Reiniciar();
}

namespace {
std::atomic<int64_t> en_uso{0};
std::atomic<int64_t> base{0};
std::atomic<int64_t> pico{0};
} // namespace

void Memoria_Anota(int64_t bytes) {
    const int64_t ahora = en_uso.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    int64_t p = pico.load(std::memory_order_relaxed);
    while (ahora > p && !pico.compare_exchange_weak(p, ahora, std::memory_order_relaxed)) {
    }
}

void Memoria_Reinicia() {
    base = en_uso.load();
    pico = base.load();
}

size_t Memoria_Pico() { return size_t(std::max<int64_t>(0, pico.load() - base.load())); }

QByteArray Fichero_Proyecto(const char* ruta_relativa) {
    // The resources folder lies at the top of the sources.
    QFile f(QDir(QStringLiteral(QLM_RESOURCES_DIR "/..")).filePath(QString::fromUtf8(ruta_relativa)));
    if (!f.open(QIODevice::ReadOnly)) Hallazgo("falta un fichero de semilla del proyecto", ruta_relativa, 0);
    return f.readAll();
}

} // namespace qlm::fuzz
