// Shapes made from clicked points: the two-point line, rectangles, regular polygons, circles and
// arcs, and the fixed zoom window. Corners reuse existing points on layers that are on, or
// append new points (height 0) on the current layer.
#pragma once

#include "core/estado.h"
#include "work/ventana_fija.h"

#include <array>
#include <cstdint>

namespace qlm {


// Two-point line between the pair Pto1-Pto2 of the pending command, on the current layer.
void Crea_Pol_2P();

// Closed rectangle with sides parallel to the axes: corners (X1,Y1), (X1,Y2), (X2,Y2), (X2,Y1).
void Crea_Rectangulo(double X1, double Y1, double X2, double Y2, int16_t& capa);
// Command step: rectangle on the pair, then redraw.
void crea_Pol_rectangulo();

// Closed four-corner polyline P1, P2, P3, P4, P1 (x, y of each corner in turn).
void Crea_RectanguloGirado(const std::array<double, 8>& esquinas);

// The most sides a regular polygon takes (each vertex is a point of the work).
inline constexpr int32_t Poligono_Lados_Max = 10000;

// Closed regular polygon of n sides about (Xc, Yc) with (Xv, Yv) as first vertex, clockwise.
// Nothing is made for more than Poligono_Lados_Max sides or a position that is not a number.
void Crea_Poligono(double Xc, double Yc, double Xv, double Yv, int16_t& capa, int32_t n);
// Command step: polygon with the first point of the pair as centre and the second as vertex.
void crea_Pol_Poligono(int32_t n);

// The fixed zoom window from two corners; `bandera` becomes -1 when it was switched on.
void Crea_RectanguloV(double X1, double Y1, double X2, double Y2, int16_t& bandera);
// Command step of "RectanguloV".
void Pol_Rectangulo_Cmd();

// Two-vertex circle polyline of kind 2 (centre and point) or 4 (ends of a diameter).
void Crea_circulo_CR(double X1, double Y1, double X2, double Y2, int16_t& capa, int16_t tipo);
void crea_Pol_circulo_CR(int16_t tipo);
// Three-vertex polyline of kind 5 (circle) or 3 (arc) through three positions.
void Crea_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, int16_t& capa, int16_t tipo);
// Command step: the three clicks of a three-point shape, ends ordered by azimuth.
void crea_Pol_circulo_3P(int16_t tipo);
// Arc (kind 3) through existing points a, b, c.
void Crea_Circulo_3P_Numero(int32_t a, int32_t b, int32_t c, int16_t capa);

} // namespace qlm
