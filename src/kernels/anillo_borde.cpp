#include "kernels/anillo_borde.h"

#include <unordered_map>

namespace qlm {

namespace {

uint64_t clave(int32_t a, int32_t b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }

} // namespace

Anillo_Borde Anillo_De_Lados(const std::vector<std::pair<int32_t, int32_t>>& lados,
                             const std::function<void(size_t)>& en_par,
                             const std::function<bool(int, int32_t, int32_t)>& pausa) {
    Anillo_Borde r;
    const size_t w = lados.size();
    r.emparejado.assign(w, 0);
    // Pairing: an unpaired side meets the first later unpaired occurrence of itself.
    std::unordered_map<uint64_t, size_t> abierto; // side -> the occurrence waiting for its twin
    abierto.reserve(w);
    for (size_t i = 0; i < w; ++i) {
        if (pausa && pausa(1, int32_t(i + 1), int32_t(w))) {
            r.abortado = true;
            return r;
        }
        const uint64_t k = clave(lados[i].first, lados[i].second);
        auto it = abierto.find(k);
        if (it == abierto.end()) {
            abierto.emplace(k, i);
        } else {
            r.emparejado[it->second] = r.emparejado[i] = 1;
            if (en_par) en_par(it->second);
            abierto.erase(it);
        }
    }
    std::vector<std::pair<int32_t, int32_t>> borde;
    for (size_t i = 0; i < w; ++i)
        if (!r.emparejado[i]) borde.push_back(lados[i]);
    const int32_t m = int32_t(borde.size());
    if (m == 0) return r;
    // Per point, the boundary sides touching it in list order (a side touching it at both ends
    // is listed once).
    std::unordered_map<int32_t, std::vector<int32_t>> toca;
    for (int32_t k = 0; k < m; ++k) {
        toca[borde[size_t(k)].first].push_back(k);
        if (borde[size_t(k)].second != borde[size_t(k)].first) toca[borde[size_t(k)].second].push_back(k);
    }
    std::unordered_map<int32_t, size_t> desde; // first entry of a point's list not known to be used
    std::vector<char> usado(size_t(m), 0);
    int32_t actual = borde[0].second;
    for (int32_t t = 1; t <= m; ++t) {
        if (pausa && pausa(2, t, m)) {
            r.abortado = true;
            return r;
        }
        auto it = toca.find(actual);
        if (it == toca.end()) continue;
        size_t& p = desde[actual];
        const std::vector<int32_t>& l = it->second;
        while (p < l.size() && usado[size_t(l[p])]) ++p;
        if (p == l.size()) continue;
        const int32_t k = l[p];
        usado[size_t(k)] = 1;
        actual = borde[size_t(k)].first == actual ? borde[size_t(k)].second : borde[size_t(k)].first;
        r.anillo.push_back(actual);
    }
    if (!r.anillo.empty()) r.anillo.push_back(r.anillo.front());
    return r;
}

} // namespace qlm
