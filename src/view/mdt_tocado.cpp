#include "view/mdt_tocado.h"
#include "view/triangulos_indice.h"

#include "view/busqueda.h"
#include "view/busqueda_hilos.h"
#include "kernels/sel_impacto.h"
#include "work/sel_indices.h"
#include "core/estado.h"
#include "work/mdt_estado.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// Above this many triangles the search goes through the triangle grid.
constexpr int32_t Umbral_Indice = 5000;

} // namespace

int32_t MDT_tocado_Recorre(double x, double y, int32_t inicio) {
    const Trabajo& w = W;
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    const auto T1 = w.Tri1.Datos(), T2 = w.Tri2.Datos(), T3 = w.Tri3.Datos();
    const uint32_t puntos = uint32_t(std::min(X.size(), Y.size()));
    if (puntos < 2) return -1;
    return Busqueda_Primero(std::max(inicio, 0), n, [&](int32_t t) {
        const uint32_t a = uint32_t(T1[size_t(t)]), b = uint32_t(T2[size_t(t)]), c = uint32_t(T3[size_t(t)]);
        // Point 0 is no point; a corner beyond the arrays holds nothing either.
        if (a - 1 >= puntos - 1 || b - 1 >= puntos - 1 || c - 1 >= puntos - 1) return false;
        return Triangulo_Contiene(x, y, X[a], Y[a], X[b], Y[b], X[c], Y[c]);
    });
}

int32_t MDT_tocado(double x, double y, int32_t inicio) {
    const Trabajo& w = W;
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    if (n < 0) return -1;
    if (n >= Umbral_Indice) {
        // A search for the pointer does not wait for a grid being built aside (after a new model,
        // a second or more at a million triangles): it scans, and gives way to a newer move.
        Cache_Triangulos* g = Triangulos_Indice_Si_Listo();
        // The grid holds the triangles where they are drawn: in the 3D view that is not where
        // they lie, and the scan below tests every one.
        if (g && g->X.Comparte_Con(w.PtoX) && g->Y.Comparte_Con(w.PtoY) && g->cajas.Consulta(x, y, x, y, g->candidatos)) {
            const std::vector<int32_t> candidatos = g->candidatos;
            const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
            const uint32_t puntos = uint32_t(std::max<size_t>(std::min(X.size(), Y.size()), 1));
            for (int32_t t : candidatos) {
                if (Busqueda_Parada()) return -1;
                if (t < inicio || t > n) continue;
                const uint32_t a = uint32_t(w.Tri1[t]), b = uint32_t(w.Tri2[t]), c = uint32_t(w.Tri3[t]);
                if (a - 1 >= puntos - 1 || b - 1 >= puntos - 1 || c - 1 >= puntos - 1) continue;
                if (Triangulo_Contiene(x, y, X[a], Y[a], X[b], Y[b], X[c], Y[c])) return t;
            }
            return -1;
        }
    }
    // A search for the pointer gives way to a newer mouse move: it then finds nothing.
    return MDT_tocado_Recorre(x, y, inicio);
}

} // namespace qlm

#include "core/z_interpola.h"

namespace qlm {

int16_t Punto_en_Triangulo0(int32_t a, int32_t b, int32_t c) {
    const Trabajo& w = W;
    const int32_t ub = std::min(w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior());
    if (a < 0 || b < 0 || c < 0 || a > ub || b > ub || c > ub) return 0;
    const double v = (w.PtoX[c] - w.PtoX[b]) * (w.PtoY[a] - w.PtoY[b]) - (w.PtoX[a] - w.PtoX[b]) * (w.PtoY[c] - w.PtoY[b]);
    return v > 0 ? -1 : v < 0 ? 1 : 0;
}

bool Punto_en_Triangulo(int32_t p, int32_t a, int32_t b, int32_t c) {
    // Inside or on a side: never on the far side of any of the three directed sides. A point on
    // the line through a side but beyond its ends is outside.
    const int16_t s1 = Punto_en_Triangulo0(p, a, b), s2 = Punto_en_Triangulo0(p, b, c), s3 = Punto_en_Triangulo0(p, c, a);
    const bool neg = s1 < 0 || s2 < 0 || s3 < 0, pos = s1 > 0 || s2 > 0 || s3 > 0;
    if (neg && pos) return false;
    if (neg || pos) return true;
    // All three zero: a triangle without area; inside only within its box.
    const Trabajo& w = W;
    const double x = w.PtoX[p], y = w.PtoY[p];
    return x >= std::min({w.PtoX[a], w.PtoX[b], w.PtoX[c]}) && x <= std::max({w.PtoX[a], w.PtoX[b], w.PtoX[c]}) &&
           y >= std::min({w.PtoY[a], w.PtoY[b], w.PtoY[c]}) && y <= std::max({w.PtoY[a], w.PtoY[b], w.PtoY[c]});
}

double MDT_Cota_Punto(double x, double y, int16_t& sin_triangulo) {
    const int32_t k = MDT_tocado(x, y, 0);
    if (k < 0) {
        sin_triangulo = -1;
        return 0;
    }
    const Trabajo& w = W;
    const int32_t a = w.Tri1[k], b = w.Tri2[k], c = w.Tri3[k];
    return Z_Interpola_Tramo(w.PtoX[a], w.PtoY[a], w.PtoZ[a], w.PtoX[b], w.PtoY[b], w.PtoZ[b], w.PtoX[c], w.PtoY[c], w.PtoZ[c], x, y);
}

} // namespace qlm
