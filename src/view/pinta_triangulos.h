// Contour segments traced on the spot through one triangle of an overlaid terrain.
#pragma once

#include <QPointF>
#include <vector>

namespace qlm::pinta {

struct Vertice_Tril {
    double X = 0, Y = 0, Z = 0;
};

struct Segmento_Curva {
    QPointF A, B;                          // world coordinates
    double Cota = 0;
    bool Maestra = false;
};

// The contour segments of levels that are multiples of e crossing the triangle (heights nudged
// by 0.001 off a level, at most 1000 levels per half); a level that is a multiple of m is a
// master contour.
std::vector<Segmento_Curva> Curvas_Triangulo(Vertice_Tril v1, Vertice_Tril v2, Vertice_Tril v3, double e, double m);

// The base colour (0 taken as red) shaded by the triangle's plane (Sombra_Coseno), with heights
// multiplied by the exaggeration (0 taken as 1) and the factor (at least 1); black without area.
int32_t Color_Normal(const Vertice_Tril& a, const Vertice_Tril& b, const Vertice_Tril& c, int32_t base, double factor,
                     double exageracion);

} // namespace qlm::pinta
