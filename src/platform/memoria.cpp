#include "platform/memoria.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qlm {

void Memoria_Inicia() {
#if defined(__GLIBC__)
    // Blocks are taken from the heap, never mapped one by one (a mapped block goes back to the
    // system when freed, whatever its size), and the heap's free top is kept up to 1 GB.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 16 << 20);

    // The heap's next stretch (512 MB, at most an eighth of the memory) is asked for in huge
    // pages where the system grants them on request. A large array written for the first time
    // (a million coordinates read from a work, a cloud's points) then costs one fault every
    // 2 MB instead of one every 4 KB; on a virtual machine a fault may cost more than writing
    // its page. Nothing is touched here: the stretch is only reserved, and stays in the heap
    // as its free top (it is under the trim threshold) for the arrays that come next.
    const long paginas = sysconf(_SC_PHYS_PAGES), pagina = sysconf(_SC_PAGESIZE);
    const size_t memoria = paginas > 0 && pagina > 0 ? size_t(paginas) * size_t(pagina) : 0;
    const size_t zona = std::min(size_t(512) << 20, memoria / 8);
    constexpr uintptr_t kEnorme = uintptr_t(2) << 20;
    if (zona < 4 * kEnorme) return;
    if (void* p = std::malloc(zona)) {
        const uintptr_t desde = (uintptr_t(p) + kEnorme - 1) & ~(kEnorme - 1);
        const uintptr_t hasta = (uintptr_t(p) + zona) & ~(kEnorme - 1);
        if (hasta > desde) madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
        std::free(p);
    }
#endif
}

} // namespace qlm
