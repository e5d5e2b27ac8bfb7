// The peak heap of one input in the normal test build: this test program puts its own malloc in
// front of the C library's (every library of the process allocates through it) and counts the
// bytes in use.
#include "objetivo.h"

#if defined(__SANITIZE_ADDRESS__)

// Under the address sanitizer its own allocator must stay in front: a malloc of ours would run
// before it has started. The peak heap then goes unmeasured and the other rules still hold.
namespace qlm::fuzz {

bool Memoria_Medible() { return false; }

} // namespace qlm::fuzz

#else

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {

void suma(void* p) {
    if (p) qlm::fuzz::Memoria_Anota(int64_t(malloc_usable_size(p)));
}

void resta(void* p) {
    if (p) qlm::fuzz::Memoria_Anota(-int64_t(malloc_usable_size(p)));
}

} // namespace

extern "C" {

void* malloc(size_t n) {
    void* p = __libc_malloc(n);
    suma(p);
    return p;
}

void* calloc(size_t n, size_t m) {
    void* p = __libc_calloc(n, m);
    suma(p);
    return p;
}

void* realloc(void* viejo, size_t n) {
    resta(viejo);
    void* p = __libc_realloc(viejo, n);
    if (p) suma(p);
    else if (viejo && n) suma(viejo);  // the old block is still there
    return p;
}

void free(void* p) {
    resta(p);
    __libc_free(p);
}

void* memalign(size_t alineacion, size_t n) {
    void* p = __libc_memalign(alineacion, n);
    suma(p);
    return p;
}

void* aligned_alloc(size_t alineacion, size_t n) { return memalign(alineacion, n); }

int posix_memalign(void** p, size_t alineacion, size_t n) {
    void* q = memalign(alineacion, n);
    if (!q) return ENOMEM;
    *p = q;
    return 0;
}

} // extern "C"

namespace qlm::fuzz {

bool Memoria_Medible() { return true; }

} // namespace qlm::fuzz

#endif
