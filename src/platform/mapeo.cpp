/*
 * Maps a regular file read-only and keeps the program alive if its pages stop being readable. The
 * constructor claims a slot in a fixed table, maps the file and publishes its address range there.
 * On SIGBUS the handler looks up the faulting address in those ranges, puts zero pages in place
 * and marks the slot, which Truncado later reads. The mutex orders constructors and destructors
 * among themselves; the handler relies on the atomics alone.
 */
#include "platform/mapeo.h"

#include <QFile>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qlm {

namespace {

// The guarded mappings alive, read by the signal handler: a fixed table of atomics, so that the
// handler neither locks nor allocates.
struct Hueco_Mapeo {
    // An inicio of 0 marks a free slot; fin is exclusive.
    std::atomic<uintptr_t> inicio{0}, fin{0};
    std::atomic<bool> truncado{false};
};
std::array<Hueco_Mapeo, 32> huecos;
std::mutex huecos_cerrojo;
struct sigaction anterior_sigbus;

void sigbus_mapeo(int senal, siginfo_t* info, void* contexto) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr);
    for (Hueco_Mapeo& h : huecos) {
        const uintptr_t i = h.inicio.load(std::memory_order_acquire), f = h.fin.load(std::memory_order_acquire);
        if (i == 0 || a < i || a >= f) continue;
        // The page that failed and the rest of the mapping become private zero pages: the read
        // that faulted is repeated and finds zeros.
        const uintptr_t pagina = uintptr_t(::sysconf(_SC_PAGESIZE));
        // Rounds down to the page start: with 4096-byte pages, 0x5234 gives 0x5000.
        const uintptr_t desde = a & ~(pagina - 1);
        if (::mmap(reinterpret_cast<void*>(desde), f - desde, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
            MAP_FAILED)
            break;
        h.truncado.store(true, std::memory_order_release);
        return;
    }
    // Not ours: whatever handled SIGBUS before, or the default (the program ends).
    if (anterior_sigbus.sa_flags & SA_SIGINFO) {
        if (anterior_sigbus.sa_sigaction) return anterior_sigbus.sa_sigaction(senal, info, contexto);
    } else if (anterior_sigbus.sa_handler != SIG_DFL && anterior_sigbus.sa_handler != SIG_IGN) {
        return anterior_sigbus.sa_handler(senal);
    }
    ::signal(SIGBUS, SIG_DFL);
    ::raise(SIGBUS);
}

// Registered once only: a second call would save sigbus_mapeo as its own predecessor, and a
// foreign fault would then recurse.
void instala_sigbus() {
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        struct sigaction s {};
        s.sa_sigaction = sigbus_mapeo;
        s.sa_flags = SA_SIGINFO;
        sigemptyset(&s.sa_mask);
        ::sigaction(SIGBUS, &s, &anterior_sigbus);
    });
}

} // namespace

Fichero_Mapeado::Fichero_Mapeado(const QString& ruta) {
    const QByteArray nombre = QFile::encodeName(ruta);
    const int fd = ::open(nombre.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        error_ = QStringLiteral("no se puede proyectar en memoria");
        ::close(fd);
        return;
    }
    instala_sigbus();
    {
        // Held from the search until inicio is published, so two constructors cannot claim the
        // same slot.
        const std::lock_guard<std::mutex> c(huecos_cerrojo);
        for (size_t k = 0; k < huecos.size(); ++k)
            if (huecos[k].inicio.load() == 0) {
                hueco_ = int(k);
                break;
            }
        if (hueco_ < 0) {
            error_ = QStringLiteral("demasiados ficheros proyectados a la vez");
            ::close(fd);
            return;
        }
        void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (p == MAP_FAILED) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            // Gives up the slot, which Truncado would otherwise read although another mapping may
            // take it.
            hueco_ = -1;
            return;
        }
        datos_ = static_cast<unsigned char*>(p);
        tamano_ = size_t(st.st_size);
        // The handler covers whole pages: the last one's tail past the end reads zeros anyway.
        const uintptr_t pagina = uintptr_t(::sysconf(_SC_PAGESIZE));
        Hueco_Mapeo& h = huecos[size_t(hueco_)];
        h.truncado.store(false);
        // Rounds up to whole pages: 5000 bytes from 0x10000 end at 0x12000 with 4096-byte pages.
        h.fin.store((reinterpret_cast<uintptr_t>(datos_) + tamano_ + pagina - 1) & ~(pagina - 1));
        // Stored last, with release: a handler that sees this start also sees the matching end.
        h.inicio.store(reinterpret_cast<uintptr_t>(datos_), std::memory_order_release);
    }
}

Fichero_Mapeado::~Fichero_Mapeado() {
    if (!datos_) return;
    {
        const std::lock_guard<std::mutex> c(huecos_cerrojo);
        // The range is withdrawn before unmapping, since the system may reuse those addresses for
        // something else.
        huecos[size_t(hueco_)].inicio.store(0, std::memory_order_release);
        huecos[size_t(hueco_)].fin.store(0);
    }
    ::munmap(datos_, tamano_);
}

bool Fichero_Mapeado::Truncado() const { return hueco_ >= 0 && huecos[size_t(hueco_)].truncado.load(std::memory_order_acquire); }

} // namespace qlm
