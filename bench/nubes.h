// Point layouts of a million-point survey for the benchmarks, in metres inside a 10 km square:
// uniform (drone or laser), survey profiles (sections 10 m apart, a point every metre, every
// section on one line of equal X) and an exact grid (10 m).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace nubes {

enum class Disposicion { Uniforme, Perfiles, Malla };

inline const char* Nombre(Disposicion d) {
    return d == Disposicion::Uniforme ? "uniforme" : d == Disposicion::Perfiles ? "perfiles" : "malla";
}

struct Punto {
    double x, y, z;
};

// n points (a square number for the grid), in an order that is not spatial.
inline std::vector<Punto> Genera(Disposicion d, int n, uint32_t semilla = 42) {
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> u(0, 10000), z(100, 140);
    std::vector<Punto> p;
    p.reserve(size_t(n));
    if (d == Disposicion::Uniforme) {
        for (int i = 0; i < n; ++i) p.push_back({u(rng), u(rng), z(rng)});
    } else if (d == Disposicion::Perfiles) {
        const int por_perfil = 1000;
        for (int i = 0; i < n; ++i) {
            const int perfil = i / por_perfil, k = i % por_perfil;
            p.push_back({perfil * 10.0, k * 1.0 + (perfil % 7) * 1000.0, z(rng)});
        }
    } else {
        const int lado = int(std::lround(std::sqrt(double(n))));
        for (int i = 0; i < lado * lado; ++i) p.push_back({(i % lado) * 10.0, (i / lado) * 10.0, z(rng)});
    }
    std::shuffle(p.begin(), p.end(), rng);
    return p;
}

} // namespace nubes
