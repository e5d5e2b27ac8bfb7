// Work split over a few threads. The threads are a small pool kept for the whole run, so a call
// costs a wake-up instead of starting and joining threads; the caller's thread always takes part,
// and every part has ended when the call returns. A failure in any part (an exception, a failed
// allocation) comes back to the caller's thread as the exception it was, so the caller's guard
// reports it as it would a failure of its own, instead of the program ending.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <thread>
#include <type_traits>

namespace qlm {

// Run at the start of every part but part 0 (the caller's own), when set (tests make one fail).
inline void (*En_Paralelo_Al_Empezar)(size_t parte) = nullptr;

// The threads worth asking for: the processor's, between 1 and `tope`. The processor count is read
// once: the system answers it from a file each time it is asked (tens of microseconds), and small
// threaded passes ask at every call.
inline size_t Hilos_Disponibles(size_t tope) {
    static const size_t procesadores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(procesadores, 1, std::max<size_t>(tope, 1));
}

namespace paralelo {

// One call's parts as the pool sees them: corre(k) runs part k and catches what it throws.
struct Partes_Llamada {
    void (*corre)(void* contexto, size_t k) noexcept;
    void* contexto;
    size_t n;
};

// Runs parts 0..n-1 of `p`: part 0 on the caller's thread first, the others on the pool's threads
// or, when none is free (all busy, a call made from a part, threads that could not be started),
// on the caller's thread after part 0. Returns once every part has ended.
void Reparte(const Partes_Llamada& p);

// Threads the pool has started (for tests).
size_t Hilos_Del_Conjunto();

} // namespace paralelo

// Runs parte(k) for k = 0..n-1: 0 on the caller's thread, the others on threads of the pool or on
// the caller's thread when none is free, so no part may wait for another to start. Every part has
// ended when it returns, however the parts ended. If parts threw, the exception of the
// lowest-numbered of them is thrown again here. Calls may be made from within a part and from
// several threads at once.
template <class F>
void En_Paralelo(size_t n, F&& parte) {
    if (n == 0) return;
    // Few parts keep their failures here, more in a block of their own.
    constexpr size_t kEnSitio = 16;
    std::exception_ptr en_sitio[kEnSitio];
    std::unique_ptr<std::exception_ptr[]> aparte;
    if (n > kEnSitio) aparte = std::make_unique<std::exception_ptr[]>(n);
    std::exception_ptr* fallos = aparte ? aparte.get() : en_sitio;
    struct Contexto {
        std::remove_reference_t<F>* parte;
        std::exception_ptr* fallos;
    } c{&parte, fallos};
    const auto corre = [](void* x, size_t k) noexcept {
        auto& c = *static_cast<Contexto*>(x);
        try {
            if (k > 0 && En_Paralelo_Al_Empezar) En_Paralelo_Al_Empezar(k);
            (*c.parte)(k);
        } catch (...) {
            c.fallos[k] = std::current_exception();
        }
    };
    paralelo::Reparte({corre, &c, n});
    for (size_t k = 0; k < n; ++k)
        if (fallos[k]) std::rethrow_exception(fallos[k]);
}

} // namespace qlm
