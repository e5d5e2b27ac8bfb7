// Measures of one polyline: the enclosed area, the horizontal and the geometric (3D) lengths, and
// the vertex listing with partial and running distances and azimuths. Nothing is changed.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>
#include <span>

namespace qlm {

struct Poli_Medida {
    double area = 0;                       // m2
    double largo = 0;                      // horizontal length
    double largo_3d = 0;                   // geometric length
};

// Kernel over the vertices v[1..n] (point indices into X, Y, Z). The area is the polygon's (its
// closing side included) when the polyline closes: the same point at both ends, or ends sharing X
// or Y; otherwise 0. `listado`, when not null, receives the TAB-separated vertex listing, with the
// point number texts from `nombres`.
Poli_Medida Poli_Mide(std::span<const double> X, std::span<const double> Y, std::span<const double> Z,
                      std::span<const int32_t> v, int32_t n, Textos_Vista nombres, QString* listado);

// Whether a polyline's ends close it for its area: the same point, or the same X or the same Y.
bool Poli_Cierre_Area(std::span<const double> X, std::span<const double> Y, int32_t a, int32_t b);

// The measures of polyline p of the active drawing; with `listado` -1 the listing replaces
// `texto`. Nothing for p below 1 (the outputs are left as they were).
void Polili_Superfic_y_long1(int32_t p, double& area, double& largo, double& largo_3d, QString& texto,
                             int16_t listado);
// The same, the outputs set to 0 first; in the 3D view it measures the true coordinates.
void Poli_superficie_perimetro(int32_t p, double& area, double& largo, double& largo_3d, QString& texto,
                               int16_t listado);
// The horizontal length (0 for p below 1).
double Poli_Longt(int32_t p);
// The area (0 for p below 1); with `aviso` -1 an area of 0 says "La polilínea no está cerrada".
double Poli_Cerrada(int32_t p, int16_t aviso);

} // namespace qlm
