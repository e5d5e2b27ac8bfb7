// Colours of the terrain display: the uniform green, the height classes of a triangle, the slope
// legend rows, the shading by a triangle's orientation, the red shade of a contour height and
// the colour of a hypsometric band piece by scheme.
#pragma once

#include "view/en3d_sombra.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The middle of the range of three heights: (largest + smallest) / 2.
double Tri_Cota_Media(double a, double b, double c);
// The uniform green of the triangles (65280); the argument is not used.
int32_t Color_Verde(int32_t);
// Legend row of a slope class: "de  <min>  a  <max>" (5 decimals) and the green of the lower bound.
void Rango_Texto(double pendiente_min, double pendiente_max, QString& texto, int32_t& color);

// Height class colour of triangle i counted from the highest ground: entry
// CLng(|mid-range - ZMax| / w) of the ramp, w = |ZMax - ZMin| / NColores_Z (1 when 0).
int32_t Tri_Cota_Color(int32_t i);

// The colour shaded by the triangle's flatness: each component times |nz| / |n| of the normal
// with the height differences multiplied by the exaggeration (1 when 0) and the factor (1 below
// 1). A colour of 0 counts as 255; a triangle without area gives black.
int32_t Sombra_Color(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                     double z3, int32_t color, double exageracion, double factor);
// The two halves of Sombra_Color: the flatness |nz| / |n| of the triangle (0 without area) and the
// colour shaded by it; a painter that shades several pieces of one triangle computes it once.
double Sombra_Llanura(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                      double z3, double exageracion, double factor);
inline int32_t Sombra_Aplica(int32_t color, double llanura) { return Sombra_Tinte(color, float(llanura)); }
// The same for triangle i of the model with the 3D view's exaggeration (0 beyond NTri).
int32_t Tri_Color_Sombra(int32_t i, int32_t color, double factor);
// The flatness of triangle i with the 3D view's exaggeration; in the 3D view from its true
// coordinates, otherwise from the corners given (those of points Tri1..Tri3 of i).
double Tri_Llanura(int32_t i, const double* x, const double* y, const double* z, double factor);
// The same for a triangle of corners v (points), without reading the triangle arrays.
double Tri_Llanura(const int32_t* v, const double* x, const double* y, const double* z, double factor);

// The red shade of a contour height: red = CLng((z - zmax) / paso × 23 + 10), 50 when 0 or below,
// capped at 255; 255 when zmin equals zmax.
int32_t Curva_Rojo(double paso, double z, double zmax, double zmin);

// Colour of a band piece at height `cota`, by scheme (1 the drawing's ramp centred on the
// reference height cr, 2 the default ramp between zmax and zmin, 3 a red shade repeating within
// every master interval em, other schemes white); a piece on the reference plane is dark green.
int32_t Color_Banda(int32_t esquema, double cota, bool plano, double cr, double zmax, double zmin, double em);

} // namespace qlm
