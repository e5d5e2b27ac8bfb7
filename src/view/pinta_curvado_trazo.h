// The contours of one triangle as the traced-contour painter draws them, and what a band pass
// traces of them on its way for the contour pass over the same picture that follows it.
#pragma once

#include "core/estado.h"
#include "view/pinta_mdt_marco.h"

#include <QImage>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm::mdt {

// The picture corners x, y of a triangle of corners v and their heights as cota(z) shifts them:
// false when a corner is not a point (of the nz heights) with a position.
template <class C>
bool Curvas_Esquinas(const Posiciones& p, size_t nz, const int32_t* v, C&& cota, double* x, double* y, double* zz) {
    for (int m = 0; m < 3; ++m) {
        const size_t a = size_t(v[m]);
        if (v[m] < 1 || a >= p.E.size() || a >= nz) return false;
        const Esquina& e = p.E[a];
        x[m] = p.Px(e, a), y[m] = p.Py(e, a);
        if (std::isnan(x[m])) return false;
        zz[m] = cota(e.Z);
    }
    return true;
}

// The contour pieces of a triangle of picture corners x, y and heights zz (shifted as
// Cota_Desplazada shifts them for interval ef): linea(px, py, qx, qy, maestra) for each segment,
// its ends rounded to whole pixels (maestra as es_maestra(level) says), and relleno(x, y) when more levels cross it than it has
// pixels across (its lines would cover every pixel of it, so it is filled once instead: an
// interval far below what the view shows would otherwise trace thousands of lines a triangle).
template <class M, class Linea, class Relleno>
void Curvas_Triangulo(const double* x, const double* y, const double* zz, double ef, M&& es_maestra, Linea&& linea,
                      Relleno&& relleno) {
    // Lowest, middle, highest, the picture positions going along.
    int o[3] = {0, 1, 2};
    if (zz[o[0]] > zz[o[1]]) std::swap(o[0], o[1]);
    if (zz[o[0]] > zz[o[2]]) std::swap(o[0], o[2]);
    if (zz[o[1]] > zz[o[2]]) std::swap(o[1], o[2]);
    const double z1 = zz[o[0]], z2 = zz[o[1]], z3 = zz[o[2]];
    auto punto = [&](int a, int b, double lev, double& px, double& py) {
        const double f = (lev - zz[b]) / (zz[a] - zz[b]);
        px = std::nearbyint(x[b] + (x[a] - x[b]) * f);
        py = std::nearbyint(y[b] + (y[a] - y[b]) * f);
    };
    auto segmento = [&](int a1, int b1, int a2, int b2, double lev) {
        double px, py, qx, qy;
        punto(a1, b1, lev, px, py);
        punto(a2, b2, lev, qx, qy);
        linea(px, py, qx, qy, es_maestra(lev));
    };
    const double L = std::floor(z1 / ef) * ef;
    if (!(std::abs(L - z2) / ef <= 1000)) return;
    const double lado = std::max({std::fabs(x[0] - x[1]), std::fabs(x[1] - x[2]), std::fabs(x[2] - x[0]),
                                  std::fabs(y[0] - y[1]), std::fabs(y[1] - y[2]), std::fabs(y[2] - y[0])});
    if (std::floor(z3 / ef) - std::floor(z1 / ef) > 2 * lado + 2) {
        relleno(x, y);
        return;
    }
    // A level that no longer grows ends the loop.
    for (double lev = L, previo = -INFINITY; lev <= z2 && lev > previo; previo = lev, lev += ef)
        if (z1 <= lev && lev < z2) segmento(o[1], o[0], o[2], o[0], lev);
    const double L2 = std::floor(z2 / ef) * ef;
    if (!(std::abs(L2 - z3) / ef <= 1000)) return;
    for (double lev = L2, previo = -INFINITY; lev <= z3 && lev > previo; previo = lev, lev += ef)
        if (z2 <= lev && lev < z3) segmento(o[2], o[1], o[2], o[0], lev);
}

// What a band pass of the whole picture traced of the contours in one colour over it (the traced
// method over the coloured model), while it had each triangle's corners at hand: the thin lines,
// points and fills on a layer of their own (0 where nothing was traced), the master lines to be
// drawn two pixels wide, and the segments counted. The contour pass that follows on the same
// picture, for the same view and model, puts the layer over it and draws the masters instead of
// fetching every corner again. `Clave` says what it was traced for.
struct Curvas_Con_Bandas {
    struct Clave {
        int32_t Redibujo = 0;
        const void* Bits = nullptr;
        int Ancho = 0, Alto = 0;
        double X0 = 0, Y0 = 0, Escala = 0, K = 0, Alto_Pantalla = 0, Desplaza_X = 0, Desplaza_Y = 0;
        double Finas = 0, Maestras = 0;
        int32_t NPuntos = 0, NTri = 0;
        const void* Z = nullptr;
        const void* T1 = nullptr;
        bool operator==(const Clave&) const = default;
    };
    bool Lista = false;
    Clave Para;
    QImage Capa;
    std::vector<std::vector<QLineF>> Maestras;
    int64_t Segmentos = 0;
};

// Whether a band pass traces the contours on its way when it can (tests turn it off to compare).
inline bool Curvas_Con_Bandas_Activa = true;
inline Curvas_Con_Bandas Curvas_Con_Bandas_Hechas;
inline const Reinicio_Registrado Curvas_Con_Bandas_reinicio{[] { Curvas_Con_Bandas_Hechas = Curvas_Con_Bandas{}; }};

} // namespace qlm::mdt
