// What the redraws paint of the linear work and bring up to date before painting it: the work's
// panel, the road regenerated after a change, the axis's stake-out labels, a typical section's
// slopes and axis mark, a grade line's vertical curves and the marks it projects on the sections,
// all kept by road/ above the view. Servicios_Conecta (app/servicios.cpp) connects every entry; the
// seams' test names any left unset.
#pragma once

#include <cstdint>
#include "core/servicio.h"

namespace qlm {

class Picture;

struct Servicios_Obra_Vista {
    // The panel of the work shown as the drawing needs it; a full redraw asks its prompt for a
    // missing typical section or grade line again.
    Entrada<void(bool redibujo_entero)> Panel_Obra_Pon{"Servicios_Obra_Vista", "Panel_Obra_Pon"};
    Entrada<void()> Clo_CREAR{"Servicios_Obra_Vista", "Clo_CREAR"};                          // the road regenerated after a change
    Entrada<bool()> Clo_Rasante_Hay{"Servicios_Obra_Vista", "Clo_Rasante_Hay"};              // the axis has what its design needs
    Entrada<bool(int32_t)> Clo_Pol_Es_Replanteo{"Servicios_Obra_Vista", "Clo_Pol_Es_Replanteo"};  // the drawing is the axis's stake-out
    Entrada<void()> Replanteo_Eje_Dibuja{"Servicios_Obra_Vista", "Replanteo_Eje_Dibuja"};    // the stake-out labels of the axis
    // A typical section drawn: its slopes loaded and its grade's ends placed on them, its axis
    // mark, and the steepest grade of the section shown.
    Entrada<void()> Seccion_Tipo_Prepara{"Servicios_Obra_Vista", "Seccion_Tipo_Prepara"};
    Entrada<void(Picture&, int32_t)> Secc_Tipo_eje_Bloque{"Servicios_Obra_Vista", "Secc_Tipo_eje_Bloque"};  // the axis mark of a typical section drawn as a block
    Entrada<void(Picture&, int32_t)> Taludes_Dibuja{"Servicios_Obra_Vista", "Taludes_Dibuja"};  // the slopes of a typical-section grade
    // A grade line with Kv codes drawn with its vertical curves (picture, polyline, sampling step in
    // metres), and the marks a grade line projects on the cross sections of its axis.
    Entrada<void(Picture&, int32_t, double)> Ajustar_Kv_Pinta{"Servicios_Obra_Vista", "Ajustar_Kv_Pinta"};
    Entrada<void(Picture&, int32_t)> Perfil_Proyecta_Marcas{"Servicios_Obra_Vista", "Perfil_Proyecta_Marcas"};
    // Before a full redraw: grade lines take the Kv they are drawn with into their codes, and the
    // sections of a longitudinal drawing's axis take its grade line as it is now.
    Entrada<void()> Rasantes_Al_Dia{"Servicios_Obra_Vista", "Rasantes_Al_Dia"};
};

Servicios_Obra_Vista& Obra_Vista_Servicios();

} // namespace qlm
