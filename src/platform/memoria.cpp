#include "platform/memoria.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qlm {

namespace {

// Set by Memoria_Inicia: large blocks come from the heap, so a stretch freed at its top stays
// there for the arrays that follow.
std::atomic<bool> heap_propio{false};

#if defined(__GLIBC__)
// Takes `bytes` from the heap and gives them back at once, after asking for huge pages over
// them: the heap's free top now holds them, and the next large arrays are carved from there.
// Nothing is written, so nothing is faulted in.
// Returns the stretch of whole huge pages so advised (empty when none).
std::pair<uintptr_t, uintptr_t> en_paginas_enormes(size_t bytes) {
    constexpr uintptr_t kEnorme = uintptr_t(2) << 20;
    if (bytes < 4 * kEnorme) return {0, 0};
    void* p = std::malloc(bytes);
    if (!p) return {0, 0};
    const uintptr_t desde = (uintptr_t(p) + kEnorme - 1) & ~(kEnorme - 1);
    const uintptr_t hasta = (uintptr_t(p) + bytes) & ~(kEnorme - 1);
    if (hasta > desde) madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
    std::free(p);
    return hasta > desde ? std::pair{desde, hasta} : std::pair<uintptr_t, uintptr_t>{0, 0};
}
#endif

} // namespace

void Memoria_Inicia() {
#if defined(__GLIBC__)
    // Blocks are taken from the heap, never mapped one by one (a mapped block goes back to the
    // system when freed, whatever its size), and the heap's free top is kept up to 1 GB.
    mallopt(M_MMAP_MAX, 0);
    // Every thread allocates from this one heap: a heap of a thread's own is mapped in small
    // pages and handed back to the system as its blocks are freed, so a reader or painter on a
    // thread of its own would fault in every page afresh, one in 512 times more often.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 16 << 20);
    heap_propio = true;

    // The heap's next stretch (512 MB, at most an eighth of the memory) is asked for in huge
    // pages where the system grants them on request. A large array written for the first time
    // (a million coordinates read from a work, a cloud's points) then costs one fault every
    // 2 MB instead of one every 4 KB; on a virtual machine a fault may cost more than writing
    // its page. The stretch stays in the heap as its free top (it is under the trim threshold).
    const long paginas = sysconf(_SC_PHYS_PAGES), pagina = sysconf(_SC_PAGESIZE);
    const size_t memoria = paginas > 0 && pagina > 0 ? size_t(paginas) * size_t(pagina) : 0;
    en_paginas_enormes(std::min(size_t(512) << 20, memoria / 8));
#endif
}

void Memoria_Prepara(size_t bytes) {
#if defined(__GLIBC__)
    // Beyond the trim threshold the freed stretch would go straight back to the system.
    if (heap_propio && bytes < (size_t(1) << 30) - (size_t(32) << 20)) en_paginas_enormes(bytes);
#else
    (void)bytes;
#endif
}

Memoria_Preparada::Memoria_Preparada(size_t reserva, size_t poblar) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (!heap_propio || reserva >= (size_t(1) << 30) - (size_t(32) << 20)) return;
    const auto [desde, hasta] = en_paginas_enormes(reserva);
    const uintptr_t fin = std::min(hasta, desde + (poblar & ~((uintptr_t(2) << 20) - 1)));
    if (fin <= desde) return;
    try {
        hilo_ = std::thread([this, desde = desde, fin] {
            // Page by page from the bottom of the free stretch, where the next blocks are carved.
            // Populating never changes what a page holds: a page a reader has written already is
            // left as it is, one not yet written is faulted in as its first write would.
            constexpr uintptr_t tramo = uintptr_t(2) << 20;
            for (uintptr_t p = desde; p < fin && !parar_.load(std::memory_order_relaxed); p += tramo)
                if (madvise(reinterpret_cast<void*>(p), tramo, MADV_POPULATE_WRITE) != 0) break;
        });
    } catch (...) {
    }
#else
    Memoria_Prepara(reserva);
    (void)poblar;
#endif
}

Memoria_Preparada::~Memoria_Preparada() {
    parar_ = true;
    if (hilo_.joinable()) hilo_.join();
}

Memoria_Adelantada::Memoria_Adelantada(size_t bytes) {
#if defined(__GLIBC__)
    // Beyond the trim threshold the block would go straight back to the system when given back.
    if (!heap_propio || bytes < (size_t(4) << 20) || bytes > (size_t(768) << 20)) return;
    bloque_ = std::malloc(bytes);
    if (!bloque_) return;
    try {
        hilo_ = std::thread([this, bytes] {
            auto* p = static_cast<volatile unsigned char*>(bloque_);
            constexpr size_t paso = 4096, tramo = size_t(2) << 20;
            for (size_t desde = 0; desde < bytes && !parar_.load(std::memory_order_relaxed); desde += tramo) {
                const size_t hasta = std::min(bytes, desde + tramo);
                for (size_t i = desde; i < hasta; i += paso) p[i] = 0;
                escritos_.store(hasta, std::memory_order_relaxed);
            }
        });
    } catch (...) {
        std::free(bloque_);
        bloque_ = nullptr;
    }
#else
    (void)bytes;
#endif
}

void Memoria_Adelantada::Suelta() {
    parar_ = true;
    if (hilo_.joinable()) hilo_.join();
    std::free(bloque_);
    bloque_ = nullptr;
}

} // namespace qlm
