#include "terrain/lado_partido.h"

#include "core/estado.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// A coordinate in whole millimetres, as the classic engine takes it.
int64_t mm(double v) { return int64_t(std::nearbyint(v * 1000)); }

} // namespace

__int128 Sobre_Lado(int32_t p, int32_t u, int32_t v) {
    const Trabajo& w = W;
    const int64_t ux = mm(w.PtoX[u]), uy = mm(w.PtoY[u]);
    const __int128 dx = mm(w.PtoX[v]) - ux, dy = mm(w.PtoY[v]) - uy;
    const __int128 px = mm(w.PtoX[p]) - ux, py = mm(w.PtoY[p]) - uy;
    const __int128 t = px * dx + py * dy;
    if (t <= 0 || t >= dx * dx + dy * dy) return -1;
    if (dx * py - dy * px == 0) return t;
    const double ex = w.PtoX[v] - w.PtoX[u], ey = w.PtoY[v] - w.PtoY[u];
    const double qx = w.PtoX[p] - w.PtoX[u], qy = w.PtoY[p] - w.PtoY[u];
    const double c = ex * qy - ey * qx;
    return c * c <= Rotura_Sobre_Lado * Rotura_Sobre_Lado * (ex * ex + ey * ey) ? t : -1;
}

Puntos_Por_Celdas Puntos_Para_Partir(const std::vector<int32_t>& puntos) {
    const Trabajo& w = W;
    return Puntos_Por_Celdas(w.PtoX.Datos(), w.PtoY.Datos(), puntos);
}

void Lado_Partido(int32_t a, int32_t b, const Puntos_Por_Celdas& puntos, std::vector<std::pair<int32_t, int32_t>>& piezas) {
    const Trabajo& w = W;
    // A point on the side at the millimetre lies within a millimetre and a half of it (each of
    // the three points rounds by up to 0.7 mm); one within Rotura_Sobre_Lado, nearer.
    constexpr double margen = 0.0015;
    std::vector<std::pair<__int128, int32_t>> en_lado;
    const double ax = w.PtoX[a], ay = w.PtoY[a], ex = w.PtoX[b] - ax, ey = w.PtoY[b] - ay;
    const double tope = margen * margen * (ex * ex + ey * ey);
    puntos.Junto_Al_Segmento(ax, ay, w.PtoX[b], w.PtoY[b], margen, [&](int32_t o) {
        if (o == a || o == b) return;
        // Farther from the line than the margin: not on the side (the exact test is dearer).
        const double c = ex * (w.PtoY[o] - ay) - ey * (w.PtoX[o] - ax);
        if (c * c > tope) return;
        const __int128 t = Sobre_Lado(o, a, b);
        if (t >= 0) en_lado.push_back({t, o});
    });
    std::sort(en_lado.begin(), en_lado.end());
    int32_t desde = a;
    __int128 ultimo = 0;
    for (const auto& [t, o] : en_lado) {
        if (t == ultimo) continue;  // two points at one place along the side: the first one splits
        piezas.push_back({desde, o});
        desde = o;
        ultimo = t;
    }
    piezas.push_back({desde, b});
}

} // namespace qlm
