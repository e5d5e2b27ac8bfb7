// The contour engine: contour lines of a triangulated terrain at whole multiples of an interval.
//
// Every triangle is cut by the levels that pass between its lowest and highest vertex (marching
// through the triangles, each with its own level range); a level cuts a triangle in one segment
// whose ends lie on two of its sides. The ends of the segments of neighbouring triangles sit on
// their shared side and are computed there from the side's own two vertices in one fixed order,
// so both triangles give the same point bit for bit; a hash on (side, level) then chains the
// segments into maximal lines. An open line ends on the border of the model; a closed one repeats
// its first vertex at the end.
//
// A vertex whose height lies within 0.002 of an interval above a level is raised by 0.001 m first,
// as the traced contours are, so no level passes through a vertex and the stored and the traced
// contours coincide.
#pragma once

#include "kernels/niveles_curvas.h"
#include "core/registros.h"
#include "terrain/modelo_tri.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

// The terrain the engine reads.
using Modelo_Curvado = Modelo_Tri;

// One contour line of the engine: its vertices (all at the line's level), the level and whether
// the level is a master one.
struct Linea_Curvado {
    std::vector<Vertice_3D> Vertices;
    double Cota = 0;
    bool Maestra = false;
    bool Cerrada = false;
    // The level number (Cota is Nivel × interval) and the triangle each segment crosses, in the
    // order of the vertices: what an update after a small edit of the model needs.
    int64_t Nivel = 0;
    std::vector<int32_t> Triangulos;
};

// The lines at the fine interval `finas`, masters marked at `maestras`. Lines come ordered by
// level, then by the first triangle they cross. `abortar`, when given, is asked now and then;
// a true answer stops the work and returns no line (and sets *abortado). `avance`, when given, is
// told the share of the work done, in hundredths, as it grows.
std::vector<Linea_Curvado> Curvado_Calcula(const Modelo_Curvado& m, double finas, double maestras,
                                           const std::function<bool()>& abortar = {}, bool* abortado = nullptr,
                                           const std::function<void(int)>& avance = {});

// What a stored line is made of: its level number and the triangle each of its segments crosses.
struct Traza_Curvado {
    int64_t Nivel = 0;
    std::vector<int32_t> Triangulos;
};

// The lines of a model after a small edit, from those of the model before it: the lines traced
// again and the order of all of them, Orden[i] >= 0 naming a line kept (its index among the old
// ones) and -1 - j the new line j.
struct Curvado_Cambio {
    std::vector<Linea_Curvado> Nuevas;
    std::vector<int32_t> Orden;
};

// The lines of model `m` from `trazas`, those of the lines Curvado_Calcula gave (same intervals)
// for a model with the same triangles whose points differ from m's only at the indices
// `cambiados` (points appended since count among them): only the lines that cross a triangle
// using one of those points, or end beside one, are traced again, and the lines are those, in
// the order, Curvado_Calcula gives for m. False when the lines cannot be those of such a model (a
// triangle out of reach, a line without its triangles).
bool Curvado_Actualiza(const Modelo_Curvado& m, double finas, double maestras, std::span<const int32_t> cambiados,
                       std::span<const Traza_Curvado> trazas, Curvado_Cambio& r);

// About how many segments the lines at interval `finas` are made of (the levels that cut each
// triangle as Curvado_Calcula takes them, within one a triangle), worked out without building them.
int64_t Curvado_Segmentos(const Modelo_Curvado& m, double finas);

// The most segments a set recomputed unasked (opening a work) may have for a model of `ntri`
// triangles: four a triangle and a million more, far above what a surveyed terrain gives at any
// interval a screen can show, far below what a damaged interval gives.
constexpr int64_t Curvado_Segmentos_Tope(int32_t ntri) { return 4 * (int64_t(ntri) + 1) + 1000000; }

// The lines as the drawing keeps them: NCurvas, lines 1..NCurvas (element 0 empty), each with
// NVertices the index of its last vertex and Maestra -1 or 0.
void Curvado_A_Datos(const std::vector<Linea_Curvado>& lineas, Curvado_Datos& d);
// One line as the drawing keeps it.
void Curvado_Linea_A_Curva(const Linea_Curvado& l, Curva_Nivel& c);

} // namespace qlm
