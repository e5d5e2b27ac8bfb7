// Intersections of lines and segments, crossings, perpendicular feet, heights interpolated along
// a segment or inside a triangle, and the circle through three points. Each routine keeps its own
// tolerances and its own answer for degenerate input, which callers rely on.
// Kernels: no state; outputs are written into the caller's variables; yes/no answers are -1/0.
// Polyline vertices come as arrays indexed from 1 (element 0 unused).
#pragma once

#include "core/arreglo.h"

#include <cstdint>
#include <span>

namespace qlm {

// Intersection of the two infinite lines 1-2 and 3-4 (inverse slopes); parallel -1 when found
// parallel (then X, Y are left as they were, but for two horizontal lines Y = Y4).
void Interseccion_Rectas_Coef(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                              double& X, double& Y, int16_t& paralelas);
// Intersection of the lines with flags: on both segments (0.005 allowed beyond each end) and near
// the ends.
void Interseccion_Rectas0(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                          double& X, double& Y, int16_t& en_ambos, int16_t& en_extremo);
int16_t Interseccion_Rectas(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                            double& X, double& Y);
// -1 when the segments cross or touch.
int16_t Cruce_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);
// -1 with the crossing point (snapped to an end within 0.01) when the segments cross.
int16_t Interseccion_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                               double& X, double& Y);
// Intersection of two infinite lines by slope and intercept: -1 when they meet, 0 when parallel
// or when line 1 is a single point.
int16_t Interseccion_Lineas_Pendiente(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                                      double Y4, double& X, double& Y);
// First crossing of the line 1-2 with the polyline; when none, the line meets the vertical through
// the last vertex and `salto` is the vertical gap there.
void Interseccion_Poli_Recta(double X1, double Y1, double X2, double Y2, int32_t n, std::span<const double> VX,
                             std::span<const double> VY, int16_t& encontrado, double& X, double& Y, double& salto);
// Every crossing of the segment with the polyline, ordered along the segment from point 1, points
// closer than 0.001 in X and in Y to the last kept one dropped. Outputs 0..k (element 0 = 0).
void Cruces_Segmento_Poli(double X1, double Y1, double X2, double Y2, int32_t n, std::span<const double> VX,
                          std::span<const double> VY, int32_t& k, Arreglo<double>& XS, Arreglo<double>& YS);
// Foot F of the perpendicular from P onto AB, its height along AB, and where it falls: 0 on the
// segment, 1 beyond A, 2 beyond B.
void Perpendicular_Punto(double XP, double YP, double XA, double YA, double ZA, double XB, double YB, double ZB,
                         double& XF, double& YF, double& ZF, int32_t& posicion);
// Height at P (taken to lie on the segment) interpolated along 1-2.
double Cota_en_Segmento(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double XP, double YP);
// Height at P inside the triangle; 0 on failure.
double Cota_en_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                         double Z3, double XP, double YP);
// Centre and radius of the circle through three points; R 100000 and centre (0,0) when they are
// (nearly) on one horizontal or vertical line or collinear.
void Circulo_Tres_Puntos(double& XC, double& YC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double& R);
// -1 when P belongs to the arc 1-2-3 (not inside the circle by more than the tolerance, and seen
// from the centre through chord 1-2 (cuerda 0) or chord 3-2 (cuerda 1)).
int16_t Circulo_Tres_Puntos_Prueba(double XP, double YP, double& XC, double& YC, double X1, double Y1, double X2,
                                   double Y2, double X3, double Y3, int32_t& cuerda, double& R, double tolerancia);

} // namespace qlm
