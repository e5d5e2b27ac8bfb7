/*
 * Walks the segments adding up their lengths; on each one it first calls back with the regular
 * stations up to its end vertex, then with the complementary one there.
 */
#include "kernels/estaciones_seccion.h"

#include <cmath>

namespace qlm {

void Estaciones_Recorre(const std::vector<double>& largos, double intervalo, Regla_Estaciones regla,
                        const std::vector<char>& arroba, bool complementarias,
                        const std::function<bool(double S, int32_t v)>& seccion) {
    if (!(intervalo > 0) || !std::isfinite(intervalo)) return;
    const int32_t n = int32_t(largos.size()) + 1;
    const bool estricta = regla == Regla_Estaciones::Dos_Modelos;
    const bool fin_de_poli = regla != Regla_Estaciones::Dos_Modelos;
    const bool con_arroba = complementarias && regla != Regla_Estaciones::Desde_Distancia;
    // The stations are base + k·paso: a product, so that many steps add no rounding drift. The
    // end rule starts a new base where it shortens the step.
    double paso = intervalo;
    // The first station is k = 1, so a base one interval back puts it at 0: with interval 20,
    // stations 0, 20, 40 rather than 20, 40.
    double base = regla == Regla_Estaciones::Desde_Distancia ? 0 : -intervalo;
    int64_t k = 0;
    auto siguiente = [&](int64_t j) { return base + double(j) * paso; };
    double L = 0;
    // NaN differs from any L, so the first "@" vertex is not skipped.
    double ultima = std::nan("");
    for (int32_t v = 2; v <= n; ++v) {
        L += largos[size_t(v - 2)];
        for (;;) {
            const double D = siguiente(k + 1);
            if (estricta ? !(D < L) : !(D <= L)) break;
            ++k;
            ultima = D;
            if (seccion(D, v)) return;
            // With length 50 and interval 20, after 40 the base becomes 40 and the step 10, giving
            // 50; there L - D is 0 and the walk ends.
            if (fin_de_poli && v == n && siguiente(k + 1) > L && L - D > 0) {
                base = D;
                k = 0;
                paso = L - D;
            }
        }
        if (con_arroba && v < int32_t(arroba.size()) && arroba[size_t(v)] && ultima != L) {
            ultima = L;
            if (seccion(L, v)) return;
        }
    }
}

} // namespace qlm
