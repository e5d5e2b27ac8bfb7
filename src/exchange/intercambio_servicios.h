// What the exchange formats ask of the subsystems above them: the axes and the contour lines put
// into the drawing before a CAD export, the terrain model of one polyline for its 3D faces, and
// the help document shown after an empty drawing read. The program sets them at start-up
// (Servicios_Conecta in app/); one left unset is passed over.
#pragma once

#include <cstdint>
#include <functional>

namespace qlm {

struct Servicios_Intercambio {
    std::function<void()> Ejes_A_Dibujo;                                   // axes as points, polylines and texts
    std::function<void(int16_t)> Curvado_Calcula;                           // the contour lines of the model
    std::function<void(int32_t, int16_t, int32_t, int32_t)> MDT_Polilinea;  // a polyline's own model
    std::function<void()> Ayuda_Dwg;                                        // the help on reading DWG drawings
};

Servicios_Intercambio& Intercambio_Servicios();

} // namespace qlm
