// The solid spans of a profile: the stretches where a profile line (a quick profile, a cross
// section) or a polyline (the axis of a set of sections) runs through the 3D solids of the active
// drawing, closed polylines of kind -71 on layers that are on.
#pragma once

#include "road/perfil_datos.h"

#include <cstdint>
#include <vector>

namespace qlm {

inline constexpr int32_t Tipo_Solido = -71;

// Spans of the straight line through the solids. With `del_registro` not 0 the line runs from
// (X1, Y1) to (X2, Y2) of the record, which first become the working points; with 0 it runs
// between the working points (Pto1 -> Pto2) the caller set. Distances are measured from the
// line's first point; a solid's spans come from the second point back (D1 >= D2). Without a
// visible solid the record is not touched at all.
void Revit_Perfil_Rapido(Perfil_Datos& r, int16_t del_registro);

// Spans along polyline `pol`, distances from its first vertex (D1 <= D2); they are also copied
// into Tramos_Solidos_Eje. Without a visible solid, or when the polyline is itself a solid, the
// record is not touched (and the copy holds no span in the second case).
void Revit_Perfil_Longitud(int32_t pol, Perfil_Datos& r);

// The same along a plan path given by its vertices (X, Y at 1..n; element 0 unused), with no
// polyline of the work standing for it: distances from its first vertex.
void Revit_Perfil_Recorrido(const std::vector<double>& X, const std::vector<double>& Y, Perfil_Datos& r);

} // namespace qlm
