// Shaded colours of filled triangles and faces: the base colour times the absolute cosine of the
// angle between the face's normal and the vertical, with the heights stretched by the 3D view's
// exaggeration (and a factor) first. A level face keeps its colour, an upright one turns black,
// and neither the view direction nor the side facing up changes the result. Every intermediate
// value is kept in single precision, so the shades are the same wherever they are computed.
#pragma once

#include <cstdint>

namespace qlm {

// The cosine of the face (x1..z3) with the height differences multiplied by `estira`: |Nz| / |N|
// of the normal of the differences to the third corner. `plano` is false when the three corners
// are in line (the cosine is then 0).
float Sombra_Coseno(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                    double z3, double estira, bool* plano = nullptr);

// Each of the red, green and blue parts of `color` times `s`, rounded half to even; bits 24 and
// above play no part. A colour of 0 stands for pure red: `color` becomes 255.
int32_t Sombra_Tinte(int32_t& color, float s);

// The filled-face painter of the 3D view: the corners as it passes them, the exaggeration as it
// stands (0 leaves every face with a plan area in its full colour) and no factor. Three corners
// in line raise the division error to the caller.
int32_t Color_Sombra_Normal(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                            double z3, int32_t& color);

// Nine coordinates given. `factor` below 1 becomes 1 and an exaggeration of 0 becomes 1, both
// written back; corners in line give black.
int32_t En3D_Color_Normal(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, int32_t& color, double& factor);

// Polyline `pol` of the active drawing (En3D_colorr_Pol2) or of the drawing loaded for painting
// blocks (En3D_colorr_Pol), shaded by the plane of its first three vertices. With fewer than
// three vertices the colour comes back as it was passed, even 0. The guards on the factor and the
// exaggeration run first, as above.
int32_t En3D_colorr_Pol(int32_t pol, int32_t& color, double& factor);
int32_t En3D_colorr_Pol2(int32_t pol, int32_t& color, double& factor);

} // namespace qlm
