// Long walks of the pointer's searches (every triangle of a model whose grid is not built yet)
// shared among a few threads, with the answer a walk in index order gives. The range is looked at
// in blocks: each block is split among the threads, and between blocks the search may yield to the
// event loop and give way to a newer mouse move (Busqueda_Parada), as an element-by-element walk
// does. The test `cumple` runs on several threads at once: it may only read.
#pragma once

#include "core/en_paralelo.h"
#include "view/busqueda.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qlm {

namespace busqueda_hilos {

// Ranges shorter than this are walked on the caller's thread alone.
inline constexpr int64_t Desde = 65536;
// Elements of a block.
inline constexpr int64_t Bloque = 262144;

// Walks desde..hasta: `parte(a, b, k)` looks at a..b-1 as part k of its block and `junta(k)` takes
// the block's parts in order, true when the walk is over. False when a newer move stopped it.
template <class P, class J>
bool recorre(int64_t desde, int64_t hasta, size_t hilos, P&& parte, J&& junta) {
    for (int64_t b0 = desde; b0 <= hasta; b0 += Bloque) {
        const int64_t b1 = std::min(hasta + 1, b0 + Bloque);
        if (Busqueda_Parada(uint32_t(b1 - b0))) return false;
        En_Paralelo(hilos, [&](size_t k) {
            parte(b0 + (b1 - b0) * int64_t(k) / int64_t(hilos), b0 + (b1 - b0) * int64_t(k + 1) / int64_t(hilos), k);
        });
        for (size_t k = 0; k < hilos; ++k)
            if (junta(k)) return true;
    }
    return true;
}

inline size_t hilos_para(int64_t n) { return n >= Desde ? Hilos_Disponibles(8) : 1; }

} // namespace busqueda_hilos

// The first i of desde..hasta for which cumple(i) holds; -1 when none does, or when a newer mouse
// move stopped the search.
template <class F>
int32_t Busqueda_Primero(int32_t desde, int32_t hasta, F&& cumple) {
    const int64_t n = int64_t(hasta) - int64_t(desde) + 1;
    if (n <= 0) return -1;
    if (n < busqueda_hilos::Desde) {
        for (int32_t i = desde; i <= hasta; ++i) {
            if (Busqueda_Parada()) return -1;
            if (cumple(i)) return i;
        }
        return -1;
    }
    const size_t hilos = busqueda_hilos::hilos_para(n);
    std::vector<int32_t> hallado(hilos, -1);
    int32_t r = -1;
    const bool entero = busqueda_hilos::recorre(
        desde, hasta, hilos,
        [&](int64_t a, int64_t b, size_t k) {
            hallado[k] = -1;
            for (int64_t i = a; i < b; ++i)
                if (cumple(int32_t(i))) {
                    hallado[k] = int32_t(i);
                    return;
                }
        },
        [&](size_t k) { return (r = hallado[k]) >= 0; });
    return entero ? r : -1;
}

// Of the i of desde..hasta for which cumple(i) holds, the one a walk in index order keeps when it
// takes each over the one it holds only if encima(i, held): the first of those placed highest.
// `encima` compares a key of each (it is asked about any two found, not only in index order).
// -1 when none holds, or when a newer mouse move stopped the search.
template <class F, class E>
int32_t Busqueda_Encima(int32_t desde, int32_t hasta, F&& cumple, E&& encima) {
    const int64_t n = int64_t(hasta) - int64_t(desde) + 1;
    if (n <= 0) return -1;
    int32_t arriba = -1;
    const auto toma = [&](int32_t i) {
        if (arriba < 0 || encima(i, arriba)) arriba = i;
    };
    if (n < busqueda_hilos::Desde) {
        for (int32_t i = desde; i <= hasta; ++i) {
            if (Busqueda_Parada()) return -1;
            if (cumple(i)) toma(i);
        }
        return arriba;
    }
    const size_t hilos = busqueda_hilos::hilos_para(n);
    std::vector<int32_t> hallado(hilos, -1);
    const bool entero = busqueda_hilos::recorre(
        desde, hasta, hilos,
        [&](int64_t a, int64_t b, size_t k) {
            int32_t h = -1;
            for (int64_t i = a; i < b; ++i)
                if (cumple(int32_t(i)) && (h < 0 || encima(int32_t(i), h))) h = int32_t(i);
            hallado[k] = h;
        },
        [&](size_t k) {
            if (hallado[k] >= 0) toma(hallado[k]);
            return false;
        });
    return entero ? arriba : -1;
}

} // namespace qlm
