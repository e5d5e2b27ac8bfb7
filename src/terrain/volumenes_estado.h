// What the volume commands keep between runs: the totals of the last volume between two terrain
// models (the platform balancing reads them) and the comparison plane of the volume against a
// plane, offered again at the next run.
#pragma once

#include "core/estado.h"
#include "terrain/volumen_mdt.h"

namespace qlm {

struct Volumenes_Datos {
    Volumen_Totales Totales;               // Volumen_Terraplen, Volumen_Desmonte, Superficie_*
    double Plano_Comparacion = 0;
};
inline Volumenes_Datos Volumenes;
inline const Reinicio_Registrado Volumenes_reinicio{[] { Volumenes = Volumenes_Datos{}; }};

} // namespace qlm
