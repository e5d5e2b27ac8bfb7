// The current quick profile sent out: to a DXF file, as one polyline whose X is the distance along
// the profile and whose Y is the terrain elevation, or to the CAD program (the quick profile's
// keys "Cad14" to "Cad18").
#pragma once

namespace qlm {

// Asks for a DXF file name and writes the current quick profile there; nothing for an empty
// profile or when no name is chosen.
void DXF_Exporta_Perfil();

// The quick profile to the CAD program: "No hay perfil" without one; else, once there are points,
// the layer names checked and the operation reported as not available here.
void Cad_Perfil();

} // namespace qlm
