// Cutting polylines at a closed boundary and keeping what lies outside it: every crossing becomes
// a vertex (an existing point reused, or a new point coded "Rec"), the runs outside survive as
// polylines, the runs inside are dropped. The state of one whole operation (boundary, crossing
// marks, new crossing points, pending pieces) lives in a Recorte_Contorno, never in the points'
// own texts or codes.
#pragma once

#include "work/sel_indices.h"
#include "core/registros.h"
#include "model/puntos_busca.h"

#include <memory>

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// Point in polygon on the centimetre lattice: every coordinate and the point scaled by 100 and
// rounded (halves to even), the polygon made of the first m-1 coordinates (a closed boundary
// repeats its first one), winding rule.
bool Pto_en_Poligono(std::span<const double> BX, std::span<const double> BY, int32_t m, double x, double y);

// One emptying operation at a closed boundary.
struct Recorte_Contorno {
    int32_t borde = 0;
    bool en3d = false;                     // crossings take the boundary's heights
    std::vector<double> BX, BY, BZ;        // boundary coordinates 1..m (entry 0 unused)
    int32_t m = 0;
    Rejilla_Cajas rejilla;                 // the boundary's edges (id = the edge's first index)
    int32_t puntos_inicio = 0;             // NPuntos when the operation started
    std::vector<char> cruce;               // per point index: a crossing of this operation
    std::vector<int32_t> nuevos;           // crossing points made by the operation, in order
    std::vector<qlm::Poli_Datos> pendientes; // pieces to append at the end

    // Takes the boundary polyline's coordinates (consecutive repeats left out).
    void Prepara(int32_t borde, bool en3d);
    // The crossings of segment (x1, y1)-(x2, y2) with the boundary, nearest its start first; with
    // heights along the boundary in 3D.
    struct Cruce {
        double x, y, z;
    };
    std::vector<Cruce> Cruces(double x1, double y1, double x2, double y2) const;
    bool Dentro(double x, double y) const { return Pto_en_Poligono(BX, BY, m, x, y); }
    void Marca_Cruce(int32_t punto);
    // The point reuse search (Pto_Busca_XY_Activo) through a grid.
    std::unique_ptr<Busca_XY_Activo> Busca_Punto;
};

// Cuts polyline p at the boundary (plane: new crossings take the polyline's height; 3D: the
// boundary's, and a segment's own ends within 0.005 are reused as crossings). False when the
// user stopped the process; the polyline is then as it was.
bool Recorta_Pol(Recorte_Contorno& r, int32_t p);

// Splits the working vertex list v[1..n] (v[0] the kind) of polyline p into its pieces outside
// the boundary: the first replaces the polyline, the others go to the pending list as plain
// polylines on its layer. Pieces of fewer than 2 vertices are dropped; with none left the
// polyline keeps its vertices.
void Recorta_Segmento(Recorte_Contorno& r, int32_t p, const std::vector<int32_t>& v);

} // namespace qlm
