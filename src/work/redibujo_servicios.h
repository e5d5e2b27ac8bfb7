// Asking for the view again: the work's procedures change the work in memory and then ask for it
// drawn, framed or turned into the 3D view again, which the view above them does. Servicios_Conecta
// (app/servicios.cpp) connects every entry; the seams' test names any left unset.
#pragma once

#include <cstdint>
#include "core/servicio.h"

namespace qlm {

struct Vista_Estado;

struct Servicios_Redibujo {
    Entrada<void(int16_t primero, int16_t conserva)> Dibuja{"Servicios_Redibujo", "Dibuja"};  // full redraw
    Entrada<void(int16_t conserva)> Dibuja_1{"Servicios_Redibujo", "Dibuja_1"};               // light redraw
    Entrada<void()> Dibuja_Si_Se_Ve{"Servicios_Redibujo", "Dibuja_Si_Se_Ve"};                 // full redraw while the window shows
    Entrada<void()> Vista_Refresca{"Servicios_Redibujo", "Vista_Refresca"};                   // refit and redraw
    Entrada<void()> Zoom_Todo{"Servicios_Redibujo", "Zoom_Todo"};                             // zoom to all
    Entrada<void(int, int16_t)> Zoom_dibuja{"Servicios_Redibujo", "Zoom_dibuja"};             // zoom by mode
    Entrada<void(int16_t)> MaximosyMinimos{"Servicios_Redibujo", "MaximosyMinimos"};          // extents of what is visible
    Entrada<void(int16_t)> Vision_3D{"Servicios_Redibujo", "Vision_3D"};                      // opens or closes the 3D view
    Entrada<void(const Vista_Estado&)> En3D_Dibujo_Desempaquetado{"Servicios_Redibujo", "En3D_Dibujo_Desempaquetado"};  // the 3D view after an unpack
};

Servicios_Redibujo& Redibujo_Servicios();

} // namespace qlm
