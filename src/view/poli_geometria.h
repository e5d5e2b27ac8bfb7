// Plane geometry of the polyline shape commands: offsets of a vertex chain, the rounded line of
// a fillet polyline, and the positions that divide a segment. Kernels: inputs as arguments,
// results returned; no state, no dialogs. Angles in gons, azimuths from +Y clockwise.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

struct Punto_Plano {
    double X = 0, Y = 0;
};

// One vertex of an offset chain: its position and the source vertex (0-based) whose height it
// takes.
struct Vertice_Paralelo {
    double X = 0, Y = 0;
    int32_t Origen = 0;
};

// The offset of the chain X[0..n-1], Y[0..n-1] at the signed distance D (positive to the right
// of the direction of travel). Each corner is where the offset lines of its two sides meet; two
// sides in the same direction (within 0.001 gon) or in opposite ones take the end of the first
// offset side instead. An open chain gives n positions (start, corners, end); a closed one
// (last vertex on the first) gives n - 1: the corners at vertices 2..n-1 and then the corner at
// the first vertex. Two vertices give the two ends of the offset segment; fewer give nothing.
std::vector<Vertice_Paralelo> Paralela_Cadena(std::span<const double> X, std::span<const double> Y, bool cerrada,
                                              double D);

// Plan length of a chain of positions, closed on its first position when asked.
double Perimetro_Cadena(const std::vector<Vertice_Paralelo>& v, bool cerrar);

// The line drawn for a fillet polyline: every inner corner rounded by an arc of the given
// radius (radio[k] > 0, "R=" on the vertex) or of 0.99 of the largest radius whose tangent points
// fit on the half of the shorter side. Arc points are 2 m of arc apart, at most 5000 per arc.
// `marcas` receives the first and last computed point of each arc.
struct Linea_Acuerdo {
    std::vector<Punto_Plano> Puntos;
    std::vector<Punto_Plano> Marcas;
};
Linea_Acuerdo Acuerdo_Vertices(std::span<const double> X, std::span<const double> Y, std::span<const double> radio,
                               bool cerrada);

// Positions of the points that divide the segment 1-2: `partes` equal parts (modo 0), a fixed
// spacing (modo 1) or the distance of the clicked point (modo 2). Heights run from Z1 to Z2 along
// the segment. Empty when the parts are fewer than 2 or the spacing is not less than the length.
// A zero spacing raises run-time error 11.
struct Punto_Division {
    double X = 0, Y = 0, Z = 0;
};
std::vector<Punto_Division> Divide_Segmento_Puntos(double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                                                   int modo, double valor, double XC, double YC);

} // namespace qlm
