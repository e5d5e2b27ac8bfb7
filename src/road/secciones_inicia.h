// The start of a run of cross sections along the axis: the run is shown before any section is
// cut (the axis, its stations, the sections that will be cut, their widths, and where the axis
// runs through 3D solids), and the user goes on or cancels.
#pragma once

#include "road/perfil_datos.h"

#include <cstdint>

namespace qlm {

// What the run will do, beside the spans along the axis held in the record.
struct Secciones_Resumen {
    int32_t Eje = 1;
    int32_t Estaciones = 0;     // stations of the axis
    int32_t Secciones = 0;      // stations that get a section
    double PK_Inicio = 0;       // chainage of the first station (the spans are measured from it)
};

// Shows the run: `r` holds the spans of the axis through the solids (NTramos, Tramo_D1/D2 as
// distances along the axis from its first station, Tramo_Capa) and the widths P_Izq and P_Dch.
// Cancelado becomes -1 when the user cancels; otherwise it is left as it was.
void Secciones_Inicia(const Perfil_Datos& r, const Secciones_Resumen& s, int16_t& Cancelado);

} // namespace qlm
