#include "terrain/bordes_planos.h"

#include "core/estado.h"
#include "kernels/sobre_lado.h"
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
    const Trabajo& w = W;
    const int32_t ntri = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    // Read through the arrays' storage: the list is compacted only where triangles go.
    const int32_t *t1 = w.Tri1.Datos().data(), *t2 = w.Tri2.Datos().data(), *t3 = w.Tri3.Datos().data();
    const std::span<const double> X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    const int32_t npuntos = std::max(0, std::min({w.NPuntos, int32_t(X.size()) - 1, int32_t(Y.size()) - 1}));
    const double *x = X.data(), *y = Y.data();
    const auto esquinas = [&](int32_t i) { return std::array<int32_t, 3>{t1[i], t2[i], t3[i]}; };
    const auto en_rango = [&](int32_t a, int32_t b, int32_t d) {
        const uint32_t n = uint32_t(npuntos);
        return (uint32_t(a) - 1 < n) & (uint32_t(b) - 1 < n) & (uint32_t(d) - 1 < n);
    };
    // A corner on its side lies within half a millimetre of it (Sobre_Lado, a few nanometres more
    // for the decimals): a triangle whose height over its longest side is three times that has none.
    constexpr double cerca = 3 * Rotura_Sobre_Lado;
    std::vector<Plano> planos;
    // The places with a corner 0 go with the triangles taken off, as the list's clean-up
    // (MDT_Limpia_Lista) would drop them.
    std::vector<int32_t> vacios;
    for (int32_t i = 0; i <= ntri; ++i) {
        const int32_t a = t1[i], b = t2[i], d = t3[i];
        if (!en_rango(a, b, d)) {
            if (a == 0 || b == 0 || d == 0) vacios.push_back(i);
            continue;
        }
        const double x1 = x[b] - x[a], y1 = y[b] - y[a], x2 = x[d] - x[a], y2 = y[d] - y[a];
        const double c = x1 * y2 - y1 * x2;
        // Against twice the squares of two sides, no less than the longest side's square (the
        // third side is at most their sum): the test of the sides below decides.
        if (c * c > cerca * cerca * 2 * (x1 * x1 + y1 * y1 + x2 * x2 + y2 * y2)) continue;
        if (a == b || b == d || a == d) continue;
        const std::array<int32_t, 3> e{a, b, d};
        for (int k = 0; k < 3; ++k) {
            const int32_t u = e[size_t(k)], v = e[size_t((k + 1) % 3)], p = e[size_t((k + 2) % 3)];
            if (Sobre_Lado(p, u, v) >= 0) planos.push_back({i, clave(u, v)});
        }
    }
    if (planos.empty()) return 0;
    // Those triangles in ascending order (as they were found), each with its mark once taken off.
    std::vector<int32_t> triangulos;
    for (const Plano& p : planos)
        if (triangulos.empty() || triangulos.back() != p.t) triangulos.push_back(p.t);
    std::vector<char> quitado(triangulos.size(), 0);
    const auto quitado_de = [&](int32_t t) -> char& {
        return quitado[size_t(std::lower_bound(triangulos.begin(), triangulos.end(), t) - triangulos.begin())];
    };
    // How many triangles use each side of those triangles: one on the border.
    std::vector<uint64_t> lados;
    // Marked: the corners of those triangles; the last place stands for every corner out of range.
    std::vector<uint8_t> marcado(size_t(npuntos) + 2, 0);
    for (const Plano& p : planos) {
        const std::array<int32_t, 3> e = esquinas(p.t);
        for (int k = 0; k < 3; ++k) lados.push_back(clave(e[size_t(k)], e[size_t((k + 1) % 3)]));
        for (const int32_t q : e) marcado[size_t(q)] = 1;
    }
    std::sort(lados.begin(), lados.end());
    lados.erase(std::unique(lados.begin(), lados.end()), lados.end());
    std::vector<int32_t> usos(lados.size(), 0);
    const auto indice = [&](uint64_t k) { return size_t(std::lower_bound(lados.begin(), lados.end(), k) - lados.begin()); };
    const uint32_t fuera = uint32_t(npuntos) + 1;
    const auto marca = [&](int32_t q) { return marcado[std::min(uint32_t(q), fuera)]; };
    for (int32_t i = 0; i <= ntri; ++i) {
        // Only a triangle with two marked corners can use one of those sides: its first or second
        // corner among them.
        if (!(marca(t1[i]) | marca(t2[i])) || marca(t1[i]) + marca(t2[i]) + marca(t3[i]) < 2) continue;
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
    std::vector<int32_t> quitados;
    std::vector<size_t> pila;
    for (size_t k = 0; k < planos.size(); ++k)
        if (usos[indice(planos[k].lado)] == 1) pila.push_back(k);
    while (!pila.empty()) {
        const Plano p = planos[pila.back()];
        pila.pop_back();
        if (quitado_de(p.t) || usos[indice(p.lado)] != 1) continue;
        quitado_de(p.t) = 1;
        quitados.push_back(p.t);
        const std::array<int32_t, 3> e = esquinas(p.t);
        for (int k = 0; k < 3; ++k) {
            const uint64_t l = clave(e[size_t(k)], e[size_t((k + 1) % 3)]);
            if (--usos[indice(l)] != 1) continue;
            const auto r = std::equal_range(planos.begin(), planos.end(), Plano{0, l},
                                            [](const Plano& a, const Plano& b) { return a.lado < b.lado; });
            for (auto it = r.first; it != r.second; ++it) pila.push_back(size_t(it - planos.begin()));
        }
    }
    if (quitados.empty()) return 0;
    const int32_t n = int32_t(quitados.size());
    quitados.insert(quitados.end(), vacios.begin(), vacios.end());
    std::sort(quitados.begin(), quitados.end());
    MDT_Quita_Triangulos(quitados);
    return n;
}

} // namespace qlm
