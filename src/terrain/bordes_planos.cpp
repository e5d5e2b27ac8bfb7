#include "terrain/bordes_planos.h"

#include "core/estado.h"
#include "terrain/calcula_mdt.h"
#include "terrain/lado_partido.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

namespace {

uint64_t clave(int32_t a, int32_t b) {
    return (uint64_t(uint32_t(std::min(a, b))) << 32) | uint32_t(std::max(a, b));
}

// A side of no area: triangle t, its side u-v with the third corner on it.
struct Plano {
    int32_t t;
    uint64_t lado;
};

} // namespace

int32_t Quita_Bordes_Planos() {
    Trabajo& w = W;
    const int32_t ntri = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    // Read through the arrays' storage: the triangles are written only at the end.
    const std::span<const int32_t> T1 = std::as_const(w.Tri1).Datos(), T2 = std::as_const(w.Tri2).Datos(),
                                   T3 = std::as_const(w.Tri3).Datos();
    const std::span<const double> X = std::as_const(w.PtoX).Datos(), Y = std::as_const(w.PtoY).Datos();
    const int32_t npuntos = std::max(0, std::min({w.NPuntos, int32_t(X.size()) - 1, int32_t(Y.size()) - 1}));
    const int32_t *t1 = T1.data(), *t2 = T2.data(), *t3 = T3.data();
    const double *x = X.data(), *y = Y.data();
    const auto esquinas = [&](int32_t i) { return std::array<int32_t, 3>{t1[i], t2[i], t3[i]}; };
    const auto en_rango = [&](int32_t a, int32_t b, int32_t d) {
        return uint32_t(a - 1) < uint32_t(npuntos) && uint32_t(b - 1) < uint32_t(npuntos) && uint32_t(d - 1) < uint32_t(npuntos);
    };
    // A corner on its side lies within a millimetre and a half of it (Sobre_Lado): a triangle
    // whose height over its longest side is larger has none.
    constexpr double cerca = 0.0015;
    std::vector<Plano> planos;
    for (int32_t i = 0; i <= ntri; ++i) {
        const int32_t a = t1[i], b = t2[i], d = t3[i];
        if (!en_rango(a, b, d)) continue;
        const double x1 = x[b] - x[a], y1 = y[b] - y[a], x2 = x[d] - x[a], y2 = y[d] - y[a];
        const double c = x1 * y2 - y1 * x2;
        // Against the sum of the squared sides, no less than the longest one's: the test of the
        // sides below decides.
        if (c * c > cerca * cerca * 2 * (x1 * x1 + y1 * y1 + x2 * x2 + y2 * y2 - x1 * x2 - y1 * y2)) continue;
        if (a == b || b == d || a == d) continue;
        const std::array<int32_t, 3> e{a, b, d};
        for (int k = 0; k < 3; ++k) {
            const int32_t u = e[size_t(k)], v = e[size_t((k + 1) % 3)], p = e[size_t((k + 2) % 3)];
            if (Sobre_Lado(p, u, v) >= 0) planos.push_back({i, clave(u, v)});
        }
    }
    if (planos.empty()) return 0;
    // How many triangles use each side of those triangles: one on the border.
    std::vector<uint64_t> lados;
    std::vector<char> marcado(size_t(npuntos) + 1, 0);
    for (const Plano& p : planos) {
        const std::array<int32_t, 3> e = esquinas(p.t);
        for (int k = 0; k < 3; ++k) lados.push_back(clave(e[size_t(k)], e[size_t((k + 1) % 3)]));
        for (const int32_t q : e) marcado[size_t(q)] = 1;
    }
    std::sort(lados.begin(), lados.end());
    lados.erase(std::unique(lados.begin(), lados.end()), lados.end());
    std::vector<int32_t> usos(lados.size(), 0);
    const auto indice = [&](uint64_t k) { return size_t(std::lower_bound(lados.begin(), lados.end(), k) - lados.begin()); };
    for (int32_t i = 0; i <= ntri; ++i) {
        const std::array<int32_t, 3> e = esquinas(i);
        if (!en_rango(e[0], e[1], e[2])) continue;
        for (int k = 0; k < 3; ++k) {
            const int32_t a = e[size_t(k)], b = e[size_t((k + 1) % 3)];
            if (!marcado[size_t(a)] || !marcado[size_t(b)]) continue;
            const size_t j = indice(clave(a, b));
            if (j < lados.size() && lados[j] == clave(a, b)) ++usos[j];
        }
    }
    // Off from the border inwards: a triangle goes when its side of no area is on the border, and
    // the triangles behind it come to the border in turn.
    std::sort(planos.begin(), planos.end(), [](const Plano& a, const Plano& b) { return a.lado < b.lado || (a.lado == b.lado && a.t < b.t); });
    std::vector<char> quitado(size_t(ntri) + 1, 0);
    int32_t quitados = 0;
    std::vector<size_t> pila;
    for (size_t k = 0; k < planos.size(); ++k)
        if (usos[indice(planos[k].lado)] == 1) pila.push_back(k);
    while (!pila.empty()) {
        const Plano p = planos[pila.back()];
        pila.pop_back();
        if (quitado[size_t(p.t)] || usos[indice(p.lado)] != 1) continue;
        quitado[size_t(p.t)] = 1;
        ++quitados;
        const std::array<int32_t, 3> e = esquinas(p.t);
        for (int k = 0; k < 3; ++k) {
            const uint64_t l = clave(e[size_t(k)], e[size_t((k + 1) % 3)]);
            if (--usos[indice(l)] != 1) continue;
            const auto r = std::equal_range(planos.begin(), planos.end(), Plano{0, l},
                                            [](const Plano& a, const Plano& b) { return a.lado < b.lado; });
            for (auto it = r.first; it != r.second; ++it) pila.push_back(size_t(it - planos.begin()));
        }
    }
    if (quitados == 0) return 0;
    for (int32_t t = 0; t <= ntri; ++t)
        if (quitado[size_t(t)]) w.Tri1[t] = w.Tri2[t] = w.Tri3[t] = 0;
    MDT_Limpia_Lista();
    return quitados;
}

} // namespace qlm
