// Where the elevation labels of a stored contour line go: labels at its ends, along it at a fixed
// spacing, or where a line drawn by the user crosses it. Each place is a point and a reading
// azimuth (gons); the label itself is made by the placement rule of the labelling procedure.
#pragma once

#include "core/registros.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

struct Lugar_Rotulo {
    double X = 0, Y = 0;
    double Azimut = 0;                     // reading direction, gons
    bool Horizontal = false;               // written level, without the offset of the rule
};

// The length the labelling measures: vertices 1..n (the first segment, 0-1, is left out).
double Rotula_curvado_Longitud(std::span<const Vertice_3D> v, int32_t n);

// The point at arc length d along the line (counted from vertex 0) and its reading azimuth over
// the next w; nothing within 2w of the end (longitud is the labelling's length). `azimut` comes
// in and goes out (kept when no vertex lies w further on).
bool Rotula_curvado_Posicion(std::span<const Vertice_3D> v, int32_t n, double longitud, double d, double w,
                             double& x, double& y, double& azimut);

// The most labels one line gets along it.
inline constexpr size_t Rotulos_Por_Curva_Max = 100000;

// The automatic labels of one line: the two end labels (when the ends are apart), then the
// labels along it every `equidistancia` (at most Rotulos_Por_Curva_Max), or one level label on a
// short line. w is the label's width, altura its height.
std::vector<Lugar_Rotulo> Rotulos_Automaticos(std::span<const Vertice_3D> v, int32_t n, double w, double altura,
                                               double equidistancia);

// The labels where the segment (x1, y1)-(x2, y2) crosses the line, centred on each crossing
// within half a label width hw either side; only where the line is straight enough for the label.
std::vector<Lugar_Rotulo> Rotulos_Alineacion(std::span<const Vertice_3D> v, int32_t n, double x1, double y1,
                                              double x2, double y2, double hw);

// The label height proposed for a view of `escala` drawing units per pixel: a round height (1, 2,
// 2.5 or 5 times a power of ten) that shows about Rotulo_Pixeles_Propuestos pixels high, so the
// labels read at the scale the drawing is seen at; 0.2 when the scale is unknown.
inline constexpr double Rotulo_Pixeles_Propuestos = 12;
double Rotulo_Altura_Propuesta(double escala);

} // namespace qlm
