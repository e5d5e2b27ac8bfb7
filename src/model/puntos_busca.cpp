/*
 * Looks up existing points by position, comparing X and Y separately against a tolerance, so the
 * zone that matches is a square. The plain look-ups scan the point arrays on every call; the
 * functor builds a grid once, at construction, and consults it on each call, which pays off over
 * many look-ups. Both check the layer of a candidate, and 0 means no match because points count
 * from 1.
 */
#include "model/puntos_busca.h"

#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "core/estado.h"

#include <cmath>

namespace qlm {

bool Pto_En_Capa_Activa(int32_t i) {
    const int32_t c = W.PtoCapa[i];
    return c >= 0 && c <= W.Capa_Datos.Limite_Superior() && W.Capa_Datos[c].Activa == -1;
}

namespace {
int32_t busca(double x, double y, double tol) {
    const auto px = W.PtoX.Datos(), py = W.PtoY.Datos();
    // Slot 0 is not a point, so the last usable index is the shorter array's size less one: with
    // arrays of 11 and NPuntos 12, n is 10.
    const int32_t n = std::min<int32_t>(W.NPuntos, int32_t(std::min(px.size(), py.size())) - 1);
    for (int32_t i = 1; i <= n; ++i) {
        if (std::abs(px[size_t(i)] - x) < tol && std::abs(py[size_t(i)] - y) < tol && Pto_En_Capa_Activa(i)) return i;
    }
    return 0;
}
} // namespace

int32_t Pto_Busca_XY_Activo(double x, double y) { return busca(x, y, 0.005); }

Busca_XY_Activo::Busca_XY_Activo() : n_(W.NPuntos) { Rejilla_De_Puntos(rejilla_, W.PtoX.Datos(), W.PtoY.Datos(), n_); }

int32_t Busca_XY_Activo::operator()(double x, double y) {
    constexpr double t = 0.005;
    const Trabajo& w = W;
    const auto vale = [&](int32_t i) {
        return i >= 1 && i <= w.NPuntos && std::abs(w.PtoX[i] - x) < t && std::abs(w.PtoY[i] - y) < t &&
               Pto_En_Capa_Activa(i);
    };
    // The first candidate that holds is the answer: those after it are never gathered, so many
    // points at one place cost a look-up what one does.
    if (int32_t i; rejilla_.Primero(x - t, y - t, x + t, y + t, [&](int32_t k) { return k <= n_ && vale(k); }, i)) {
        if (i > 0) return i;
    } else {
        // Without an answer from the grid, the same points are tested one by one.
        for (int32_t i = 1; i <= n_; ++i)
            if (vale(i)) return i;
    }
    for (int32_t i = n_ + 1; i <= w.NPuntos; ++i)
        if (vale(i)) return i;
    return 0;
}

int32_t Pto_Busca_Coordenadas(double x, double y) {
    if (Captura.Cercano_Activo != -1) return 0;
    return busca(x, y, 0.0005);
}

} // namespace qlm
