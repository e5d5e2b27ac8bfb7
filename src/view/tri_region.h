// Terrain coloured by closed polylines: which closed polylines make colour zones and in what
// order they apply (larger first, so a nested zone wins over the one around it), and for each
// triangle the layer of the zone that holds its test point (the point halfway between its first
// vertex and the middle of the opposite side).
//
// The inside test works on whole centimetres measured from the polyline's first vertex, with the
// winding rule (loops of a self-crossing polyline are inside too); a test point exactly on the
// outline counts as inside.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// A polygon of whole coordinates with its edges bucketed by rows, for many inside tests.
class Poligono_Entero {
public:
    Poligono_Entero(std::vector<int64_t> x, std::vector<int64_t> y);
    bool Vacio() const { return x_.size() < 3; }
    // Winding test; a point on an edge is inside.
    bool Contiene(int64_t px, int64_t py) const;
    int64_t XMin() const { return x0_; }
    int64_t XMax() const { return x1_; }
    int64_t YMin() const { return y0_; }
    int64_t YMax() const { return y1_; }

private:
    std::vector<int64_t> x_, y_;
    int64_t x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
    int64_t alto_fila_ = 1;
    std::vector<std::vector<int32_t>> filas_;   // edges (by start vertex) spanning each row
};

// Whole hundredths of the offset from an origin, halves to even.
int64_t Centimetros(double valor, double origen);

// -1 when the polyline's first and last vertices have exactly the same X, Y and Z (the true
// coordinates in the 3D view), 0 otherwise; a polyline of one vertex is closed, one of none not.
int16_t Pol_Cerrada_XYZ(int32_t i);

// The zone polylines of the active plan drawing in the order they apply: polylines on layers that
// are on, of more than 2 vertices, closed, not terrain perimeters (kind -200) and of some area,
// by decreasing area key (plan area × 1000, whole), equal keys the higher index first. The
// drawing's own polyline order is left as it is.
std::vector<int32_t> MDT_Colores_Por_Pol();

// Marks with polyline `pol`'s layer (in `capas`, 0..NTri) every triangle whose test point lies
// inside the polyline; other entries are left alone.
void Tri_Region(int32_t pol, Arreglo<int32_t>& capas);

// The zone list and the per-triangle layers, rebuilt (Pol_Orden_Area, Tri_Capa). Returns the
// number of zones.
int32_t Tri_Capa_Reconstruye();

struct Zonas_MDT_Datos {
    std::vector<int32_t> Pol_Orden_Area;   // zone polylines in the order they apply
};
inline Zonas_MDT_Datos Zonas_MDT;
inline const Reinicio_Registrado Zonas_MDT_reinicio{[] { Zonas_MDT = Zonas_MDT_Datos{}; }};

} // namespace qlm
