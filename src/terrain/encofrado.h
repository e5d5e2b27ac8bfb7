// Formwork take-off of a slab outlined by a polyline: prop lines every metre of X across the
// outline, alternately main props (sopandas) and intermediate props (intermedias), each line
// covered by 4 m props and one shorter piece for the rest, and 1 m battens every 1.5 m between
// neighbouring lines. The kernel lays the pieces out as a list of points and two-point lines on
// ten layers; the command writes them into the drawing and shows the counts.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The ten layers, by their position after the layers the drawing already has (1..10).
namespace encofrado_capa {
inline constexpr int Sopa_4 = 1, Inter_4 = 5, Regleta = 9, Madera = 10;
} // namespace encofrado_capa

struct Encofrado_Capa {
    const char* nombre;
    int32_t color; // red + 256 green + 65536 blue
};
// Names and colours of the ten layers, in the order they are appended.
std::span<const Encofrado_Capa> Encofrado_Capas();

struct Encofrado_Opciones {
    bool uno = true, dos = true, tres = true; // pieces of 1, 2 and 3 m allowed
    double inicio = 0;                        // X the sweep is reckoned from (the outline's smallest X)
};

// One thing to create, in order: a point (on `capa`, 1..10), or a two-point line joining the two
// newest points.
struct Encofrado_Paso {
    bool linea = false;
    QString nombre;
    double x = 0, y = 0;
    int capa = 0;
    bool operator==(const Encofrado_Paso&) const = default;
};

struct Encofrado_Resultado {
    int32_t S[5] = {0, 0, 0, 0, 0}; // main props by length (index 1..4)
    int32_t I[5] = {0, 0, 0, 0, 0}; // intermediate props by length
    int32_t regletas = 0;
    double longitud = 0;            // covered length of all lines
    std::vector<Encofrado_Paso> pasos;
};

// Puts a and b in ascending order.
void Encofrado_Intercambia(double& a, double& b);
// Widens [bajo, alto] to hold v.
void Encofrado_Reparto(double& bajo, double& alto, double v);

// The take-off over the outline X, Y (1..n, entry 0 unused; sides join k-1 to k for k = 2..n).
Encofrado_Resultado Encofrado_Calcula(std::span<const double> X, std::span<const double> Y, int32_t n,
                                      const Encofrado_Opciones& o);

// The sixteen-line listing: lines joined by CR LF, the last one ending in LF alone.
QString Encofrado_Listado(int32_t pol, double area, double perimetro, const Encofrado_Resultado& r);

} // namespace qlm
