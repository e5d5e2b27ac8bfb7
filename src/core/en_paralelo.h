// Work split over a few threads of the caller's own. The threads live only for the call and are
// always waited for; a failure in any of them (an exception, a failed allocation) comes back to
// the caller's thread as the exception it was, so the caller's guard reports it as it would a
// failure of its own, instead of the program ending.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace qlm {

// Run at the start of every part given to a thread of its own, when set (tests make one fail).
inline void (*En_Paralelo_Al_Empezar)(size_t parte) = nullptr;

// The threads worth asking for: the processor's, between 1 and `tope`.
inline size_t Hilos_Disponibles(size_t tope) {
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::max<size_t>(tope, 1));
}

// Runs parte(k) for k = 0..n-1, each k from 1 on a thread of its own and 0 on the caller's. Every
// thread has ended when it returns, however the parts ended. If parts threw, the exception of the
// lowest-numbered of them is thrown again here. A part whose thread cannot be started runs on the
// caller's thread after part 0.
template <class F>
void En_Paralelo(size_t n, F&& parte) {
    if (n == 0) return;
    std::vector<std::exception_ptr> fallos(n);
    auto corre = [&](size_t k, bool hilo) noexcept {
        try {
            if (hilo && En_Paralelo_Al_Empezar) En_Paralelo_Al_Empezar(k);
            parte(k);
        } catch (...) {
            fallos[k] = std::current_exception();
        }
    };
    std::vector<std::thread> hilos;
    size_t lanzados = 1;
    try {
        hilos.reserve(n - 1);
        for (; lanzados < n; ++lanzados) hilos.emplace_back(corre, lanzados, true);
    } catch (...) {
        // No more threads: the parts left run here.
    }
    corre(0, false);
    for (size_t k = lanzados; k < n; ++k) corre(k, false);
    for (std::thread& h : hilos) h.join();
    for (const std::exception_ptr& f : fallos)
        if (f) std::rethrow_exception(f);
}

} // namespace qlm
