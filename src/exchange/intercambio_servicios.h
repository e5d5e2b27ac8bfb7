// What the exchange formats ask of the subsystems above them: the axes and the contour lines put
// into the drawing before a CAD export, the terrain model of one polyline for its 3D faces, and
// the help document shown after an empty drawing read. The program sets them at start-up
// (Servicios_Conecta in app/); one left unset is passed over.
#pragma once

#include <cstdint>
#include "core/servicio.h"

namespace qlm {

struct Servicios_Intercambio {
    Entrada<void()> Ejes_A_Dibujo{"Servicios_Intercambio", "Ejes_A_Dibujo"};                                   // axes as points, polylines and texts
    Entrada<void(int16_t)> Curvado_Calcula{"Servicios_Intercambio", "Curvado_Calcula"};                           // the contour lines of the model
    Entrada<void(int32_t, int16_t, int32_t, int32_t)> MDT_Polilinea{"Servicios_Intercambio", "MDT_Polilinea"};  // a polyline's own model
    Entrada<void()> Ayuda_Dwg{"Servicios_Intercambio", "Ayuda_Dwg"};                                        // the help on reading DWG drawings
};

Servicios_Intercambio& Intercambio_Servicios();

} // namespace qlm
