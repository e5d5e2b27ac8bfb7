// The heap of one input under the sanitizers' allocator, through its allocation hooks.
#include "objetivo.h"

#include <sanitizer/allocator_interface.h>

namespace qlm::fuzz {

namespace {

void al_reservar(const volatile void*, size_t n) { Memoria_Anota(int64_t(n)); }

void al_liberar(const volatile void* p) {
    if (p) Memoria_Anota(-int64_t(__sanitizer_get_allocated_size(const_cast<const void*>(p))));
}

const bool instalados = __sanitizer_install_malloc_and_free_hooks(al_reservar, al_liberar) != 0;

} // namespace

bool Memoria_Medible() { return instalados; }

} // namespace qlm::fuzz
