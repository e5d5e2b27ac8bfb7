// The quick profile to a DXF file: one polyline whose X is the distance along the profile and
// whose Y is the terrain elevation.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Kernel: the text of an ASCII DXF (R12 sections) holding one 2D polyline through (D(i), Z(i)),
// i = 1..n, on layer "PERFIL". Lines end with CRLF.
QString Dxf_Perfil_Texto(int32_t n, const Arreglo<double>& D, const Arreglo<double>& Z);

// Asks for a DXF file name and writes the current quick profile there; nothing for an empty
// profile or when no name is chosen. A file that cannot be written is reported.
void DXF_Exporta_Perfil();

} // namespace qlm
