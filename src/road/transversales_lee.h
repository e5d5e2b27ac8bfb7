// Commands "4215" and "4216": terrain sections read from a ".tra" file, one PERFIL drawing per
// section, and a longitudinal profile read from a ".lon" file, one LONGITUDINAL drawing.
#pragma once

#include "road/ficheros_seccion.h"
#include "core/registros.h"

#include <QString>

namespace qlm {

void Transversales_Lee();
void Longitudinal_Lee();

// Kernels: the drawings made of what a file held. A section drawing is named "PK" and the first
// point's offset (2 decimals); its points (offset, elevation, code) are joined in file order by a
// polyline on its layer "Terreno" (green). The longitudinal drawing likewise, named `nombre`.
Dibujo Transversal_Dibujo(const std::vector<Tra_Punto>& seccion);
Dibujo Longitudinal_Lon_Dibujo(const std::vector<std::pair<double, double>>& pares, const QString& nombre);

} // namespace qlm
