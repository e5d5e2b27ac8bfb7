// Plane geometry in gons: azimuths from north (+Y) clockwise, 400 to a full turn, with the
// program's own conversion constants (not exact pi), so that every command measures alike.
// Plain arithmetic kernels: no state, no allocation. Outputs are written into the caller's
// variables; yes/no answers are -1/0.
#pragma once

#include <cstdint>

namespace qlm {

inline constexpr double Gon_a_Radian = 0.01570796327;  // gons to radians: multiply
inline constexpr double Dos_Pi = 6.283185308;          // radians to gons: x 400 / this

// Azimuth (gons, [0, 400)) and distance from point 1 to point 2; 0 and 0 for one point.
void Azimut_Distancia(double X1, double Y1, double X2, double Y2, double& azimut, double& distancia);
inline void Azimut_Distancia0(double X1, double Y1, double X2, double Y2, double& azimut, double& distancia) {
    Azimut_Distancia(X1, Y1, X2, Y2, azimut, distancia);
}
double Azimut_Puntos(double X1, double Y1, double X2, double Y2);
double Distancia_Puntos(double X1, double Y1, double X2, double Y2);

// The point at a bearing and distance (negative distances go the opposite way).
void Punto_Polar(double X0, double Y0, double azimut, double distancia, double& X, double& Y);
// The point at a distance from point 1 towards point 2.
void Punto_Prolonga(double X1, double Y1, double X2, double Y2, double distancia, double& X, double& Y);
// The point of segment 1-2 where a value interpolated from V1 (at 1) to V2 (at 2) equals V, on
// the same line beyond the ends when V lies outside. V1 = V2 raises run-time error 11.
void Punto_Polar_Relativo(double X1, double Y1, double V1, double X2, double Y2, double V2, double& X, double& Y,
                          double V);
// Both ends moved sideways by the offset: positive to the right looking from 1 to 2.
void Paralela_Puntos(double X1, double Y1, double X2, double Y2, double& X1p, double& Y1p, double& X2p, double& Y2p,
                     double desplazamiento);
// Clockwise angle (gons, 0 <= a < 400) from the ray towards (x1, y1) to the ray towards (x2, y2)
// at the vertex, and the azimuth that halves it.
void Bisectriz(double x1, double y1, double xv, double yv, double x2, double y2, double& angulo, double& bisectriz);
// Distance from P to the segment AB (to the nearer end beyond its ends).
double Dist_Punto_Recta(double XP, double YP, double XA, double YA, double XB, double YB);
// -1 when P lies within the tolerance of the segment AB.
int16_t Punto_en_Segmento(double XP, double YP, double XA, double YA, double XB, double YB, double tolerancia);
// Whether the path from A through B to C turns straight back at B, B the tip of a spike no wider
// than `ancho`: the shorter arm's far end within `ancho` of the longer arm's line. False when
// either arm has no length.
bool Punta_Sin_Ancho(double XA, double YA, double XB, double YB, double XC, double YC, double ancho);
// The width under which the section lines take such a turn for none: a line that comes back along
// itself within the rounding of a slope cast (about 1e-9 m) encloses nothing.
inline constexpr double Ancho_Espiga = 1e-6;
// Slope of a terrain triangle in percent (0 for a flat or degenerate one).
double Triangulo_Pendiente(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                           double Z3);

// Division that raises run-time error 11 on a zero divisor, as the program's arithmetic does.
double Divide(double a, double b);

} // namespace qlm
