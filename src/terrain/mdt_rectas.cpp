/*
 * Reduces the triangles to their distinct sides. Each side is packed into one 64-bit key that is
 * the same whichever way a triangle runs along it, the keys are radix sorted so that equal ones
 * become adjacent, and repeats are dropped. The wrapper feeds in the arrays of W and leaves the
 * result both with its caller and in MDT_Rectas.
 */
#include "terrain/mdt_rectas.h"

#include "core/error_vb.h"
#include "work/proceso.h"

#include <algorithm>
#include <vector>

namespace qlm {

void Aristas_Unicas(std::span<const double> X, int32_t ntri, std::span<const int32_t> T1,
                    std::span<const int32_t> T2, std::span<const int32_t> T3, std::vector<int32_t>& A,
                    std::vector<int32_t>& B) {
    A.clear(), B.clear();
    const int32_t np = int32_t(X.size()) - 1;
    const int32_t n = std::min<int32_t>({ntri + 1, int32_t(T1.size()), int32_t(T2.size()), int32_t(T3.size())});
    if (n <= 0 || np < 1) return;
    // Each side as the key (smaller index, larger index).
    std::vector<uint64_t> claves;
    claves.reserve(size_t(n) * 3);
    for (int32_t t = 0; t < n; ++t) {
        const int32_t v[3] = {T1[size_t(t)], T2[size_t(t)], T3[size_t(t)]};
        for (int s = 0; s < 3; ++s) {
            int32_t a = v[s], b = v[(s + 1) % 3];
            if (a > b) std::swap(a, b);
            // After the swap a is the smaller, so testing a from below and b from above covers
            // both ends.
            if (a >= 1 && b <= np && a != b) claves.push_back(uint64_t(uint32_t(a)) << 32 | uint32_t(b));
        }
    }
    // Sorted by digits of 11 bits from the lowest: each pass streams the keys once.
    int bits = 1;
    while ((int64_t(1) << bits) <= np) ++bits;
    std::vector<uint64_t> otro(claves.size());
    const auto pasada = [&](int desplazamiento) {
        size_t cuenta[2049] = {};
        // Counting one place higher makes cuenta[d], after the running sums, the first output
        // position of digit d. Equal digits keep their order, which the later passes rely on.
        for (uint64_t k : claves) ++cuenta[((k >> desplazamiento) & 2047) + 1];
        for (int i = 1; i <= 2048; ++i) cuenta[i] += cuenta[i - 1];
        for (uint64_t k : claves) otro[cuenta[(k >> desplazamiento) & 2047]++] = k;
        claves.swap(otro);
    };
    for (int d = 0; d < bits; d += 11) pasada(d);
    // The larger index was sorted first, so the smaller one, in the high half, ends up as the main
    // order. With np = 5000, bits is 13 and each half takes two passes.
    for (int d = 32; d < 32 + bits; d += 11) pasada(d);
    otro = {};
    A.reserve(claves.size() / 2 + 8), B.reserve(claves.size() / 2 + 8);
    for (size_t i = 0; i < claves.size(); ++i) {
        if (i > 0 && claves[i] == claves[i - 1]) continue;
        const int32_t p = int32_t(claves[i] >> 32), q = int32_t(claves[i] & 0xffffffffu);
        // From the end of smaller X; of equal X, from the smaller index.
        if (X[size_t(q)] < X[size_t(p)]) A.push_back(q), B.push_back(p);
        else A.push_back(p), B.push_back(q);
    }
}

void MDT_Rectas_Optimizadas(int32_t& n, Arreglo<int32_t>& A, Arreglo<int32_t>& B, int16_t progreso) {
    Guarda_Procedimiento(QStringLiteral("MDT_Rectas_Optimizadas"), [&] {
        if (progreso == -1) Inicia_Barra_Progreso(-1);
        std::vector<int32_t> a, b;
        Aristas_Unicas(W.PtoX.Datos().first(size_t(std::clamp(W.NPuntos + 1, 0, W.PtoX.Tamano()))), W.NTri,
                       W.Tri1.Datos(), W.Tri2.Datos(), W.Tri3.Datos(), a, b);
        n = int32_t(a.size());
        A.Redim(n);
        B.Redim(n);
        // The lists count from 1, so slot 0 is skipped; with no sides nothing is copied.
        std::copy(a.begin(), a.end(), A.Datos_Escritura().begin() + 1);
        std::copy(b.begin(), b.end(), B.Datos_Escritura().begin() + 1);
        MDT_Rectas.NRectas = n;
        MDT_Rectas.Recta1 = A;
        MDT_Rectas.Recta2 = B;
        if (progreso == -1) Inicia_Barra_Progreso(0);
    });
}

} // namespace qlm
