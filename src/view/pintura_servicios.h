// The painters above the view that a redraw calls in their place: the background photo, the
// coordinate grid of the plan, and the pending command's rubber band drawn again over a new
// picture. Servicios_Conecta (app/servicios.cpp) connects every entry; the seams' test names any
// left unset.
#pragma once

#include "core/servicio.h"

namespace qlm {

class Picture;

struct Servicios_Pintura {
    Entrada<void()> Foto_Dibuja{"Servicios_Pintura", "Foto_Dibuja"};
    Entrada<void(Picture&)> Dibuja_Cuadricula{"Servicios_Pintura", "Dibuja_Cuadricula"};
    Entrada<void()> Banda_Redibuja{"Servicios_Pintura", "Banda_Redibuja"};  // the pending command's rubber band, when it has one
};

Servicios_Pintura& Pintura_Servicios();

} // namespace qlm
