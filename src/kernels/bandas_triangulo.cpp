/*
 * Cuts a triangle at the multiples of h and appends the pieces between them to out, each with the
 * height of its band. Corners are sorted by a working height, then the levels are walked from the
 * lowest corner to the middle one and on to the highest, each new level closing the strip that the
 * one before it opened. Cuts use the working heights, while corners are written with their own Z.
 * One template makes both the full pieces and those with only a first corner, so the two lists
 * match piece by piece.
 */
#include "kernels/bandas_triangulo.h"

#include <cmath>
#include <utility>

namespace qlm {

namespace {

struct Punto_Nivel {
    double X = 0, Y = 0, Z = 0;
};

// The point at level l on the side from a to b, on the working heights.
Punto_Nivel en_lado(const Vertice_Banda& a, double za, const Vertice_Banda& b, double zb, double l) {
    // t is the weight of a: level 12 between za = 10 and zb = 15 gives 0.6. The heights must
    // differ, which holds for the levels the loops let through.
    const double t = (l - zb) / (za - zb);
    return {a.X * t + b.X * (1 - t), a.Y * t + b.Y * (1 - t), l};
}

Punto_Nivel de_vertice(const Vertice_Banda& v) { return {v.X, v.Y, v.Z}; }

// A piece of the given corners; with `Primera` only its first corner is written.
template <bool Primera>
void pieza(std::vector<Fragmento_Banda>& out, std::initializer_list<Punto_Nivel> esquinas, double cota,
           bool plano = false) {
    Fragmento_Banda& f = out.emplace_back();
    const int32_t n = int32_t(esquinas.size());
    const Punto_Nivel& p0 = *esquinas.begin();
    if constexpr (Primera) {
        f.X[0] = p0.X, f.Y[0] = p0.Y, f.Z[0] = p0.Z;
    } else {
        int32_t i = 0;
        for (const Punto_Nivel& p : esquinas) {
            f.X[size_t(i)] = p.X;
            f.Y[size_t(i)] = p.Y;
            f.Z[size_t(i)] = p.Z;
            ++i;
        }
        f.X[size_t(n)] = p0.X;
        f.Y[size_t(n)] = p0.Y;
        f.Z[size_t(n)] = p0.Z;
    }
    // N counts the repeated first corner, also when only the first one is written. The largest
    // piece has 5 corners and so needs 6 places.
    f.N = n + 1;
    f.Cota = cota;
    f.Plano = plano;
}

template <bool Primera>
int32_t bandas(std::array<Vertice_Banda, 3> v, double h, double cr, bool borrar, std::vector<Fragmento_Banda>& out);

// Every corner within 0.01 of the reference height.
bool en_referencia(double z0, double z1, double z2, double cr) {
    for (const double z : {z0, z1, z2})
        if (!(z - cr - 0.01 < 0 && z - cr + 0.01 > 0)) return false;
    return true;
}

// A height on a band level (within a thousandth of an interval) raised off it by a millimetre.
double fuera_de_nivel(double z, double h) {
    const double q = z / h;
    return q + 0.001 > std::floor(q) - 0.001 && q - 0.001 < std::floor(q) + 0.001 ? z + 0.001 : z;
}

// A side shorter than 10 pixels; the length is only worked out when the bounds max(|dx|, |dy|)
// <= length <= |dx| + |dy| leave the answer open.
bool corto(double ax, double ay, double bx, double by) {
    const double dx = std::abs(ax - bx), dy = std::abs(ay - by);
    if (!(dx < 10 && dy < 10)) return false;
    // Differences of 7 and 7 add up to 14 but measure about 9.9, so only the root can settle them.
    return dx + dy <= 9.99 || std::hypot(dx, dy) < 10;
}

} // namespace

// Tells beforehand that a triangle will stay whole because it is small on screen, giving the
// lowest corner's index and the mean height that bandas would write. Its tests and their order
// must stay in step with bandas.
bool Banda_Unica(const double* z, const double* px, const double* py, double h, double cr, int& primera, double& cota) {
    if (en_referencia(z[0], z[1], z[2], cr)) return false;
    if (!(corto(px[0], py[0], px[1], py[1]) && corto(px[1], py[1], px[2], py[2]) && corto(px[0], py[0], px[2], py[2])))
        return false;
    // The corners by height as Ordena_Por_Cota leaves them.
    double w[3] = {fuera_de_nivel(z[0], h), fuera_de_nivel(z[1], h), fuera_de_nivel(z[2], h)};
    int o[3] = {0, 1, 2};
    auto cambia = [&](int a, int b) {
        if (w[a] > w[b]) std::swap(w[a], w[b]), std::swap(o[a], o[b]);
    };
    cambia(0, 1);
    cambia(0, 2);
    cambia(1, 2);
    primera = o[0];
    cota = (w[0] + w[1] + w[2]) / 3;
    return true;
}

int32_t Bandas_Triangulo(std::array<Vertice_Banda, 3> v, double h, double cr, bool borrar,
                         std::vector<Fragmento_Banda>& out) {
    return bandas<false>(v, h, cr, borrar, out);
}

int32_t Bandas_Primeras_Esquinas(std::array<Vertice_Banda, 3> v, double h, double cr, bool borrar,
                                 std::vector<Fragmento_Banda>& out) {
    return bandas<true>(v, h, cr, borrar, out);
}

// Heights 100 to 110 in 4 bands give 2.5. Equal heights or n = 0 give 1, and the lower limit of
// 0.03 keeps the step positive for the divisions by h.
double Paso_Bandas(double zmax, double zmin, int32_t n) {
    double p = n != 0 ? std::abs(zmax - zmin) / n : 0;
    if (p == 0 || !std::isfinite(p)) p = 1.0;
    if (p < 0.03) p = 0.03;
    return p;
}

// Each swap moves corner and height together, so v[k] and z[k] stay a pair. Equal heights are not
// swapped.
void Ordena_Por_Cota(std::array<Vertice_Banda, 3>& v, std::array<double, 3>& z) {
    auto cambia = [&](size_t a, size_t b) {
        if (z[a] > z[b]) {
            std::swap(z[a], z[b]);
            std::swap(v[a], v[b]);
        }
    };
    cambia(0, 1);
    cambia(0, 2);
    cambia(1, 2);
}

namespace {

// Returns the number of levels cut, which is 0 for a triangle left whole. Heights 1, 7 and 13 with
// h = 5 are cut at 5 and 10: a tip at the lowest corner with Cota 5, a strip holding the middle
// corner with Cota 10 and a tip at the highest with Cota 15, so three pieces and a result of 2.
template <bool Primera>
int32_t bandas(std::array<Vertice_Banda, 3> v, double h, double cr, bool borrar, std::vector<Fragmento_Banda>& out) {
    auto pieza = [&](std::initializer_list<Punto_Nivel> esquinas, double cota, bool plano = false) {
        qlm::pieza<Primera>(out, esquinas, cota, plano);
    };
    std::array<double, 3> z{v[0].Z, v[1].Z, v[2].Z};
    auto entero = [&]() { pieza({de_vertice(v[0]), de_vertice(v[1]), de_vertice(v[2])}, (z[0] + z[1] + z[2]) / 3); };
    if (borrar) {
        entero();
        return 0;
    }
    // Tested on the corners' own heights, before any of them is raised.
    if (en_referencia(v[0].Z, v[1].Z, v[2].Z, cr)) {
        pieza({de_vertice(v[0]), de_vertice(v[1]), de_vertice(v[2])}, (z[0] + z[1] + z[2]) / 3, true);
        return 0;
    }
    // With h = 5 a corner at 10 works as 10.001, so level 10 passes below it and not through it.
    for (double& zk : z) zk = fuera_de_nivel(zk, h);
    Ordena_Por_Cota(v, z);
    auto corto = [&](size_t a, size_t b) { return qlm::corto(v[a].Px, v[a].Py, v[b].Px, v[b].Py); };
    if (corto(0, 1) && corto(1, 2) && corto(0, 2)) {
        entero();
        return 0;
    }
    const double l0 = std::floor(z[0] / h) * h;
    if (std::abs(l0 - z[1]) / h > 1000) return 0;
    // All corners lie in one band, which takes its upper level: 11, 12 and 13 with h = 5 give 15.
    if (std::floor(z[2] / h) * h == l0) {
        z = {l0 + h, l0 + h, l0 + h};
        pieza({de_vertice(v[0]), de_vertice(v[1]), de_vertice(v[2])}, l0 + h);
        return 0;
    }
    int32_t cuenta = 0;
    bool hay_previo = false, previo_bajo = false, alguno = false, ultimo_alto = false;
    Punto_Nivel p0, p1, q0, q1;
    auto franja = [&](double l, bool bajo) {
        if (hay_previo) {
            // Between a level below the middle corner and one above it the outline bends at that
            // corner, so the strip gets it as a fifth point.
            if (previo_bajo && !bajo) pieza({p0, p1, q1, q0, de_vertice(v[1])}, l);
            else pieza({p0, p1, q1, q0}, l);
        }
        q0 = p0;
        q1 = p1;
        hay_previo = true;
        previo_bajo = bajo;
    };
    double l = l0;
    // The count of turns ends the loop even if h is too small to change l.
    for (int vuelta = 0; l <= z[1] && vuelta < 2100; l += h, ++vuelta) {
        if (!(z[0] <= l && l < z[1])) continue;
        p0 = en_lado(v[0], z[0], v[1], z[1], l);
        // In the loops and the closing tips p0 is the first corner, so p1 is not needed when only
        // that one is written.
        if constexpr (!Primera) p1 = en_lado(v[0], z[0], v[2], z[2], l);
        if (!alguno) pieza({p0, p1, de_vertice(v[0])}, l);
        alguno = true;
        franja(l, true);
        ++cuenta;
    }
    const double l1 = std::floor(z[1] / h) * h;
    if (std::abs(l1 - z[2]) / h > 1000) return cuenta;
    l = l1;
    for (int vuelta = 0; l <= z[2] && vuelta < 2100; l += h, ++vuelta) {
        if (!(z[1] < l && l < z[2])) continue;
        p0 = en_lado(v[1], z[1], v[2], z[2], l);
        if constexpr (!Primera) p1 = en_lado(v[0], z[0], v[2], z[2], l);
        // No level crossed below the middle corner, so the bottom piece holds both lower corners.
        if (!alguno) pieza({p0, p1, de_vertice(v[0]), de_vertice(v[1])}, l);
        alguno = true;
        ultimo_alto = true;
        franja(l, false);
        ++cuenta;
    }
    if (!alguno) {
        entero();
    } else if (l - h < z[2]) {
        // l has passed the last level cut. If that cut lay below the middle corner, the top piece
        // must include this corner as well.
        if (ultimo_alto) pieza({p0, p1, de_vertice(v[2])}, l);
        else pieza({p0, p1, de_vertice(v[2]), de_vertice(v[1])}, l);
    }
    return cuenta;
}

} // namespace

} // namespace qlm
