// What a drawing or a work just loaded hands to the subsystems above the work that keep state of
// their own: the contours of a drawing read, the axes of a work opened, the quick profile's window
// put away when another drawing shows, the sheet formats of the work, a drawing's superelevation
// added, and the background photo taken out of a stored work. Servicios_Conecta
// (app/servicios.cpp) connects every entry; the seams' test names any left unset.
#pragma once

#include <cstdint>
#include "core/servicio.h"

namespace qlm {

struct Dibujo;

struct Servicios_Carga {
    Entrada<void(int32_t)> Curvado_Al_Cargar{"Servicios_Carga", "Curvado_Al_Cargar"};         // a loaded drawing's contours
    Entrada<void()> Eje_Trabajo_Abierto{"Servicios_Carga", "Eje_Trabajo_Abierto"};            // the axes of a work just opened
    Entrada<void()> Perfil_Barra_Oculta{"Servicios_Carga", "Perfil_Barra_Oculta"};            // the quick profile's window out of the way
    Entrada<void()> Formatos_Extension_Todos{"Servicios_Carga", "Formatos_Extension_Todos"};  // the sheet formats of the work
    Entrada<void(Dibujo&, double)> Peralte_Suma{"Servicios_Carga", "Peralte_Suma"};           // a drawing's superelevation added
    Entrada<void()> Foto_Desempaqueta{"Servicios_Carga", "Foto_Desempaqueta"};                // the photo out of a stored work
};

Servicios_Carga& Carga_Servicios();

} // namespace qlm
