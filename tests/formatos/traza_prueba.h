// Alignments traced by the tests themselves, apart from the program's own geometry: straights,
// arcs and clothoids (their curvature changing evenly, an egg clothoid between two radii too)
// walked in steps of a centimetre, each step integrated by Simpson's rule, into dense polylines;
// and the largest distance between two such polylines, both ways, through a grid of cells.
#pragma once

#include "kernels/eje_calculo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace qlm::prueba {

struct Traza_P {
    double x = 0, y = 0;
};

// A polyline from its first point, heading `rumbo` (radians counter-clockwise from east).
struct Traza_Densa {
    std::vector<Traza_P> P;
    double rumbo = 0;
    double largo = 0;

    Traza_Densa(double x, double y, double t) : P{{x, y}}, rumbo(t) {}

    // `L` metres with the curvature (positive to the left) changing evenly from k0 to k1.
    void tramo(double L, double k0, double k1) {
        const int n = std::max(1, int(std::ceil(L / 0.01)));
        const double h = L / n;
        const double t0 = rumbo;
        const auto th = [&](double s) { return t0 + k0 * s + (k1 - k0) * s * s / (2 * L); };
        for (int i = 0; i < n; ++i) {
            const double a = i * h, m = a + h / 2, b = a + h;
            const Traza_P q = P.back();
            P.push_back({q.x + h / 6 * (std::cos(th(a)) + 4 * std::cos(th(m)) + std::cos(th(b))),
                         q.y + h / 6 * (std::sin(th(a)) + 4 * std::sin(th(m)) + std::sin(th(b)))});
        }
        rumbo = th(L);
        largo += L;
    }
    void recta(double L) { tramo(L, 0, 0); }
    // `s` +1 turning left; a radius of 0 is a straight's end of a clothoid.
    void arco(double R, double L, int s) { tramo(L, s / R, s / R); }
    void clotoide(double L, double R0, double R1, int s) { tramo(L, R0 > 0 ? s / R0 : 0, R1 > 0 ? s / R1 : 0); }
};

// The axis the program computed, traced from its elements alone (their ends, centres, points of
// intersection, lengths and radii) in the same small steps.
inline Traza_Densa Traza_Del_Eje(const Eje_Resultado& r) {
    const Tabla_Elementos_Datos& el = r.Elementos;
    Traza_Densa t(el.N >= 1 ? el.Fila[1].X_Ini : 0, el.N >= 1 ? el.Fila[1].Y_Ini : 0, 0);
    t.P.clear();
    for (int32_t i = 1; i <= el.N; ++i) {
        const Elemento_Eje& e = el.Fila[i];
        const int s = e.Radio < 0 ? -1 : 1;
        const double R = std::fabs(e.Radio);
        t.P.push_back({e.X_Ini, e.Y_Ini});
        if (e.Tipo == u"Recta") {
            t.rumbo = std::atan2(e.Y_Fin - e.Y_Ini, e.X_Fin - e.X_Ini);
            t.recta(std::hypot(e.X_Fin - e.X_Ini, e.Y_Fin - e.Y_Ini));
        } else if (e.Tipo == u"Arco") {
            t.rumbo = std::atan2(e.Y_Ini - e.Y_Centro, e.X_Ini - e.X_Centro) + s * std::acos(0.0);
            t.arco(R, e.Longitud, s);
        } else {
            t.rumbo = std::atan2(e.Y_PI - e.Y_Ini, e.X_PI - e.X_Ini);
            if (e.Tipo == u"ClotoideE") t.clotoide(e.Longitud, 0, R, s);
            else t.clotoide(e.Longitud, R, 0, s);
        }
    }
    return t;
}

// The largest distance from the points of `a` to the polyline `b`.
inline double Traza_Alejamiento(const std::vector<Traza_P>& a, const std::vector<Traza_P>& b) {
    if (a.empty()) return 0;
    if (b.size() < 2) return std::numeric_limits<double>::infinity();
    constexpr double Celda = 0.25;
    const auto clave = [](int64_t i, int64_t j) { return (i << 32) ^ (j & 0xffffffff); };
    std::unordered_map<int64_t, std::vector<size_t>> celdas;
    for (size_t k = 0; k + 1 < b.size(); ++k) {
        const int64_t i0 = int64_t(std::floor(std::min(b[k].x, b[k + 1].x) / Celda)), i1 = int64_t(std::floor(std::max(b[k].x, b[k + 1].x) / Celda));
        const int64_t j0 = int64_t(std::floor(std::min(b[k].y, b[k + 1].y) / Celda)), j1 = int64_t(std::floor(std::max(b[k].y, b[k + 1].y) / Celda));
        for (int64_t i = i0; i <= i1; ++i)
            for (int64_t j = j0; j <= j1; ++j) celdas[clave(i, j)].push_back(k);
    }
    const auto a_segmento = [&](Traza_P p, size_t k) {
        const double dx = b[k + 1].x - b[k].x, dy = b[k + 1].y - b[k].y, l2 = dx * dx + dy * dy;
        const double u = l2 > 0 ? std::clamp(((p.x - b[k].x) * dx + (p.y - b[k].y) * dy) / l2, 0.0, 1.0) : 0.0;
        return std::hypot(p.x - b[k].x - u * dx, p.y - b[k].y - u * dy);
    };
    double peor = 0;
    for (const Traza_P& p : a) {
        const int64_t ci = int64_t(std::floor(p.x / Celda)), cj = int64_t(std::floor(p.y / Celda));
        double d = std::numeric_limits<double>::infinity();
        // Ring by ring: past ring r every segment lies at least r - 1 cells away.
        constexpr int64_t Anillos = 20;
        for (int64_t r = 0; r <= Anillos && !(r > 0 && d <= (r - 1) * Celda); ++r)
            for (int64_t i = ci - r; i <= ci + r; ++i)
                for (int64_t j = cj - r; j <= cj + r; ++j) {
                    if (std::max(std::abs(i - ci), std::abs(j - cj)) != r) continue;
                    if (const auto it = celdas.find(clave(i, j)); it != celdas.end())
                        for (size_t k : it->second) d = std::min(d, a_segmento(p, k));
                }
        // Farther off (the test fails anyway), the nearest of every hundredth segment, within a metre.
        if (!(d <= Anillos * Celda))
            for (size_t k = 0; k + 1 < b.size(); k += 100) d = std::min(d, a_segmento(p, k));
        peor = std::max(peor, d);
    }
    return peor;
}

// The largest distance between two polylines, both ways.
inline double Traza_Desviacion(const Traza_Densa& a, const Traza_Densa& b) {
    return std::max(Traza_Alejamiento(a.P, b.P), Traza_Alejamiento(b.P, a.P));
}

} // namespace qlm::prueba
