#include "core/en_paralelo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace qlm::paralelo {

namespace {

// A call while its parts are being handed out: the next part not yet taken, and how many of the
// pool's threads are at work on it.
struct Llamada {
    explicit Llamada(const Partes_Llamada& p) : p(p) {}
    const Partes_Llamada& p;
    std::atomic<size_t> siguiente{1};
    size_t ayudando = 0;                  // under the pool's lock
};

// Runs the parts of `ll` from the next one not taken until none is left.
void agota(Llamada& ll) {
    for (size_t k = ll.siguiente.fetch_add(1, std::memory_order_relaxed); k < ll.p.n;
         k = ll.siguiente.fetch_add(1, std::memory_order_relaxed))
        ll.p.corre(ll.p.contexto, k);
}

// The threads, started as calls first ask for them (one fewer than the processor's, the caller
// being the other) and then kept asleep between calls. The pool is never destroyed: its threads
// sleep through the program's end, when no call can be running.
class Conjunto {
public:
    static Conjunto& El() {
        static Conjunto* const c = new Conjunto;
        return *c;
    }

    void Reparte(const Partes_Llamada& p) {
        if (p.n <= 1) {
            if (p.n == 1) p.corre(p.contexto, 0);
            return;
        }
        Llamada ll(p);
        size_t despierta = 0;
        {
            const std::lock_guard l(m_);
            arranca(std::min(p.n - 1, tope_));
            despierta = std::min(p.n - 1, hilos_);
            try {
                if (despierta > 0) cola_.push_back(&ll);
            } catch (...) {
                despierta = 0;            // no room in the queue: the caller runs every part
            }
        }
        for (size_t k = 0; k < despierta; ++k) hay_trabajo_.notify_one();
        p.corre(p.contexto, 0);
        agota(ll);
        if (despierta == 0) return;
        // Every part is taken: the call leaves the queue and waits for the threads still at work
        // on its parts. No thread takes it up after that.
        std::unique_lock l(m_);
        cola_.erase(std::find(cola_.begin(), cola_.end(), &ll));
        hecho_.wait(l, [&] { return ll.ayudando == 0; });
    }

    size_t Hilos() {
        const std::lock_guard l(m_);
        return hilos_;
    }

private:
    Conjunto() : tope_(std::max<size_t>(std::thread::hardware_concurrency(), 2) - 1) {}

    // Threads started until there are `cuantos` (under the lock). One that cannot be started
    // leaves the parts to the threads there are and the caller.
    void arranca(size_t cuantos) {
        while (hilos_ < cuantos) {
            try {
                std::thread([this] { trabaja(); }).detach();
            } catch (...) {
                return;
            }
            ++hilos_;
        }
    }

    // A call of the queue with parts not yet taken (under the lock).
    Llamada* pendiente() const {
        for (Llamada* c : cola_)
            if (c->siguiente.load(std::memory_order_relaxed) < c->p.n) return c;
        return nullptr;
    }

    void trabaja() {
        std::unique_lock l(m_);
        for (;;) {
            Llamada* ll = nullptr;
            hay_trabajo_.wait(l, [&] { return (ll = pendiente()) != nullptr; });
            ++ll->ayudando;
            l.unlock();
            agota(*ll);
            l.lock();
            if (--ll->ayudando == 0) hecho_.notify_all();
        }
    }

    const size_t tope_;
    std::mutex m_;
    std::condition_variable hay_trabajo_, hecho_;
    std::vector<Llamada*> cola_;
    size_t hilos_ = 0;
};

} // namespace

void Reparte(const Partes_Llamada& p) { Conjunto::El().Reparte(p); }

size_t Hilos_Del_Conjunto() { return Conjunto::El().Hilos(); }

} // namespace qlm::paralelo
