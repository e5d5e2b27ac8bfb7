// Painting order of the terrain triangles and of the faces of 3D solids (polylines of kind -71).
// The painters draw each item over the ones before it, so the order is the picture's depth: by a
// mean coordinate or the plane's height in the plan, by height and distance in the 3D view, and
// by distance and height for the faces of solids. The order is a permutation the painters follow;
// the triangle and polyline arrays of the drawing keep their own order, so nothing indexed by
// triangle or polyline (layers, colours, the selection) is disturbed and saving writes the
// drawing as it was made.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

// ---- Keys (kernels). Triangle t of the spans has the corners t1[t], t2[t], t3[t].

// The mean of a point value over the corners of triangles 0..n.
std::vector<double> Claves_Media(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                 std::span<const int32_t> t3, int32_t n, std::span<const double> valor);
// The height of each triangle's plane at its centroid (the mean of its heights when it has an
// area; a triangle with its corners in line gets 0 unless its centroid is a corner).
std::vector<double> Claves_Plano(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                 std::span<const int32_t> t3, int32_t n, std::span<const double> x,
                                 std::span<const double> y, std::span<const double> z);
// The plan distance from (rx, ry) to each centroid.
std::vector<double> Claves_Distancia(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                     std::span<const int32_t> t3, int32_t n, std::span<const double> x,
                                     std::span<const double> y, double rx, double ry);
// The 3D view's key: mean height × 100000 − d / 100, d the distance in pixels from (px0, py0) to
// the picture position `pixel` gives for the centroid. The mean height decides; between equal
// heights the triangle farther from the reference point comes first.
std::vector<double> Claves_Vista(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                 std::span<const int32_t> t3, int32_t n, std::span<const double> x,
                                 std::span<const double> y, std::span<const double> z, double px0, double py0,
                                 const std::function<void(double, double, double, double&, double&)>& pixel);

// The faces of solids: `huecos` are their polyline slots in increasing index and `claves` their
// keys. Returns the permutation of polylines 0..npol (identity but for the slots): the face with
// the smallest key goes to the lowest slot.
std::vector<int32_t> Orden_Caras(int32_t npol, std::span<const int32_t> huecos, std::span<const double> claves);

// The keys of the model's triangles: the mean of `valor` over the corners, or with `plano` -1 the
// height of each plane (in the 3D view the distance of the plan centroid from the bottom middle
// of the drawing area, taken with the drawing's units as they are).
std::vector<double> Claves_MDT(const Arreglo<double>& valor, int16_t plano);

// ---- The orders in force.

struct Orden_Pintado_Datos {
    std::vector<int32_t> Tri_Planta;       // the plan's triangle order (commands 2657 to 2659)
    std::vector<int32_t> Tri_3D;           // the 3D view's triangle order, redone after each projection
    uint64_t Sello_Planta = 0, Sello_3D = 0; // the triangles each order was made for
    std::vector<int32_t> Rango;            // place of each triangle in the order last asked for
    const std::vector<int32_t>* Rango_De = nullptr;
    std::vector<int32_t> Polilineas;       // polyline painted at each position 0..NPol
    std::vector<int32_t> Huecos;           // the face slots it was made for
    bool Retocado_3D = false;              // the 3D order was put right from the step before's
};
inline Orden_Pintado_Datos Orden_Pintado;
inline const Reinicio_Registrado Orden_Pintado_reinicio{[] { Orden_Pintado = Orden_Pintado_Datos{}; }};

// A mark of the triangle arrays (their count and a sample of corners): an order made for other
// triangles is not used.
uint64_t Sello_Triangulos(const Trabajo& w);

// The triangle order of the view in force (the 3D view's while it is on), or null when the
// triangles are painted in index order.
const std::vector<int32_t>* Triangulos_En_Orden();
// The places of the triangles in that order (for painting a subset in order); null as above.
const std::vector<int32_t>* Triangulos_Rango();
// The polyline order, or null for index order.
const std::vector<int32_t>* Polilineas_En_Orden();

// Sets the triangle order of the view in force (the plan's, or the 3D view's until its next
// projection) by the keys of Claves_MDT. The triangle arrays are not touched.
void MDT_Ordena_Pintado(const Arreglo<double>& valor, int16_t plano);
// The 3D view's triangle order from the current projection; nothing with the view off. From
// En3D_Orden_Hilos_Desde triangles on it is sorted by a few threads, and from
// En3D_Orden_Retoque_Desde on it starts from the order of the last projection when that was made
// for the same triangles; the order is the same either way.
void En3d_Sort();
inline size_t En3D_Orden_Hilos_Desde = 200000;
inline size_t En3D_Orden_Retoque_Desde = 200000;
// Gives back the room the 3D view's order is worked out in (the view closed).
void En3D_Orden_Libera();
// The order of the faces of solids on layers that are on, by the distance of their plan mean
// from the middle of the drawing area times (mean height − lowest height of the drawing + 1).
void En3d_Sort_Solido();

} // namespace qlm
