#include "terrain/lado_partido.h"

#include "core/estado.h"

#include <algorithm>

namespace qlm {

double Sobre_Lado(int32_t p, int32_t u, int32_t v) {
    const Trabajo& w = W;
    return Lugar_Sobre_Lado(w.PtoX[p], w.PtoY[p], w.PtoX[u], w.PtoY[u], w.PtoX[v], w.PtoY[v]);
}

Puntos_Por_Celdas Puntos_Para_Partir(const std::vector<int32_t>& puntos) {
    const Trabajo& w = W;
    return Puntos_Por_Celdas(w.PtoX.Datos(), w.PtoY.Datos(), puntos);
}

void Lado_Partido(int32_t a, int32_t b, const Puntos_Por_Celdas& puntos, std::vector<std::pair<int32_t, int32_t>>& piezas) {
    const Trabajo& w = W;
    // The cells along the side hand over the points near it, a few farther ones too.
    std::vector<std::pair<double, int32_t>> en_lado;
    puntos.Junto_Al_Segmento(w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], 2 * Rotura_Sobre_Lado, [&](int32_t o) {
        if (o == a || o == b) return;
        const double t = Sobre_Lado(o, a, b);
        if (t >= 0) en_lado.push_back({t, o});
    });
    std::sort(en_lado.begin(), en_lado.end());
    int32_t desde = a;
    double ultimo = 0;
    for (const auto& [t, o] : en_lado) {
        if (t == ultimo) continue;  // two points at one place along the side: the first one splits
        piezas.push_back({desde, o});
        desde = o;
        ultimo = t;
    }
    piezas.push_back({desde, b});
}

} // namespace qlm
