// Room for large arrays that a pass reads in scattered order (the corners of a terrain model's
// triangles, say): aligned to 2 MB and offered to the kernel for its large pages, so that a read
// anywhere in them costs no walk of the page tables. Small arrays get ordinary memory.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace qlm {

template <class T>
struct Paginas_Grandes {
    using value_type = T;
    static constexpr size_t Pagina = size_t(2) << 20;

    Paginas_Grandes() = default;
    template <class U>
    Paginas_Grandes(const Paginas_Grandes<U>&) {}

    static bool grande(size_t n) { return n * sizeof(T) >= 2 * Pagina; }

    T* allocate(size_t n) {
        if (!grande(n)) return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        const size_t bytes = (n * sizeof(T) + Pagina - 1) / Pagina * Pagina;
        void* p = std::aligned_alloc(Pagina, bytes);
        if (!p) throw std::bad_alloc();
        madvise(p, bytes, MADV_HUGEPAGE);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) {
        if (!grande(n)) ::operator delete(p, std::align_val_t(alignof(T)));
        else std::free(p);
    }
    template <class U>
    bool operator==(const Paginas_Grandes<U>&) const { return true; }
};

} // namespace qlm
