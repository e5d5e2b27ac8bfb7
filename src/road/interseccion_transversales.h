// Command "4218": where a plan polyline (a pipe, a boundary, a road edge) crosses the section
// lines of the current axis, each section drawing gets a point "INTERS.", a small circle and a
// leader label with the offset and the elevation of the crossing.
#pragma once

#include "core/registros.h"

#include <cstdint>
#include <vector>

namespace qlm {

// A crossing in a section drawing's own coordinates: offset (negative to the left) and elevation.
struct Cruce_Seccion {
    double Desvio = 0, Cota = 0;
};

// Kernel: the crossings of a plan polyline (vertices X, Y, Z, 0-based) with the section line a
// section drawing's block records (left end, axis point, right end as its six trailing values).
// The elevation is the polyline's own, interpolated on the crossed segment, when `en_3d`; else
// the section's terrain elevation at the axis. A crossing at the axis point counts once.
std::vector<Cruce_Seccion> Cruces_Con_Seccion(const Perfil_Bloque& b, const std::vector<double>& X,
                                              const std::vector<double>& Y, const std::vector<double>& Z, bool en_3d);

// The command after the pick of polyline `pol` in a plan; `pol` becomes -1 when no section was
// there to mark (or a section lacks its plan position).
void Pol_Interseccion_Transversales(int32_t& pol);

} // namespace qlm
