// How the process keeps memory between commands.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace qlm {

// Set once at start-up, before the first large array: the allocator keeps the memory of large
// arrays in its heap when they are freed, instead of handing it back to the system after each
// command, so the next command reuses pages already faulted in rather than zero-filled afresh;
// threads allocate from the same heap.
// The memory held stays at the peak of the largest command of the session. The heap's first
// few hundred megabytes are asked for in huge pages, so large arrays fault in 2 MB at a time.
void Memoria_Inicia();

// Before a job that will allocate about `bytes` in large arrays (a reader that knows its count):
// the heap makes room for them at its top, in huge pages where the system grants them. Nothing
// is allocated for good and nothing is touched; without Memoria_Inicia it does nothing.
void Memoria_Prepara(size_t bytes);

// Memoria_Prepara for a reader that fills its arrays as it goes: besides, the first `poblar` bytes
// of that room are faulted in ahead by a thread of its own while the reader works, so that its
// writes seldom meet a page not yet in memory. What a page holds is never changed by this, so it
// may run beside anything. The thread stops when the object goes. Without Memoria_Inicia nothing
// is done.
class Memoria_Preparada {
public:
    Memoria_Preparada(size_t reserva, size_t poblar);
    ~Memoria_Preparada();
    Memoria_Preparada(const Memoria_Preparada&) = delete;
    Memoria_Preparada& operator=(const Memoria_Preparada&) = delete;

private:
    std::atomic<bool> parar_{false};
    std::thread hilo_;
};

// Memory the program is about to write for the first time, faulted in ahead by a thread of its own
// while the user's thread does other work (the window built, a work read): a block of `bytes`
// taken from the heap and written page by page. Given back (the thread stopped where it was) when
// Suelta is called or the object goes, its pages stay in the heap, where the next large arrays
// are carved from them already in memory. Without Memoria_Inicia nothing is taken.
class Memoria_Adelantada {
public:
    explicit Memoria_Adelantada(size_t bytes);
    ~Memoria_Adelantada() { Suelta(); }
    Memoria_Adelantada(const Memoria_Adelantada&) = delete;
    Memoria_Adelantada& operator=(const Memoria_Adelantada&) = delete;
    void Suelta();
    // The bytes written so far.
    size_t Escritos() const { return escritos_; }

private:
    void* bloque_ = nullptr;
    std::atomic<bool> parar_{false};
    std::atomic<size_t> escritos_{0};
    std::thread hilo_;
};

} // namespace qlm
