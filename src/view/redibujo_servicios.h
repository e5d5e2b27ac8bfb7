// Services of other subsystems that the redraws and the view call: terrain display and contours,
// terrain tools, the linear work, the 3D view, the photo, panels, sheets and the pending
// command's rubber bands. The program connects each entry whose routine is built at start-up
// (app/redibujo_servicios.cpp); the others stay empty and are passed over. They are wiring, not
// state: a reset of the work leaves them.
#pragma once

#include "work/trabajo_servicios.h"

#include <QString>
#include <cstdint>
#include "core/servicio.h"
#include <vector>

namespace qlm {

class Picture;

struct Servicios_Redibujo_Datos {
    // Terrain display and contours.
    // Terrain tools.
    // The linear work.
    // The panel of the work shown as the drawing needs it; a full redraw asks its prompt for a
    // missing typical section or grade line again.
    Entrada<void(bool redibujo_entero)> Panel_Obra_Pon{"Servicios_Redibujo", "Panel_Obra_Pon"};
    Entrada<void()> Clo_CREAR{"Servicios_Redibujo", "Clo_CREAR"};
    Entrada<bool()> Clo_Rasante_Hay{"Servicios_Redibujo", "Clo_Rasante_Hay"};
    Entrada<bool(int32_t)> Clo_Pol_Es_Replanteo{"Servicios_Redibujo", "Clo_Pol_Es_Replanteo"};
    Entrada<void()> Replanteo_Eje_Dibuja{"Servicios_Redibujo", "Replanteo_Eje_Dibuja"};
    // A typical section drawn: its slopes loaded and its grade's ends placed on them, its axis
    // mark, and the steepest grade of the section shown.
    Entrada<void()> Seccion_Tipo_Prepara{"Servicios_Redibujo", "Seccion_Tipo_Prepara"};
    Entrada<void()> Taludes_Edita{"Servicios_Redibujo", "Taludes_Edita"};               // the slopes dialog of the typical sections
    Entrada<void(Picture&, int32_t)> Secc_Tipo_eje_Bloque{"Servicios_Redibujo", "Secc_Tipo_eje_Bloque"};  // the axis mark of a typical section drawn as a block
    Entrada<void(Picture&, int32_t)> Taludes_Dibuja{"Servicios_Redibujo", "Taludes_Dibuja"};  // the slopes of a typical-section grade
    // The superelevation shown on the typical section; `solo_aplicado`: only while it is applied.
    Entrada<void(bool solo_aplicado)> Peralte_Demo{"Servicios_Redibujo", "Peralte_Demo"};
    // A grade line with Kv codes drawn with its vertical curves (picture, polyline, sampling step in
    // metres), and the marks a grade line projects on the cross sections of its axis.
    Entrada<void(Picture&, int32_t, double)> Ajustar_Kv_Pinta{"Servicios_Redibujo", "Ajustar_Kv_Pinta"};
    Entrada<void(Picture&, int32_t)> Perfil_Proyecta_Marcas{"Servicios_Redibujo", "Perfil_Proyecta_Marcas"};
    // Before a full redraw: grade lines take the Kv they are drawn with into their codes, and the
    // sections of a longitudinal drawing's axis take its grade line as it is now.
    Entrada<void()> Rasantes_Al_Dia{"Servicios_Redibujo", "Rasantes_Al_Dia"};
    // The 3D view.
    // The work tree, the layer table and its list.
    Entrada<std::vector<int32_t>()> Arbol_Dibujos_En_Orden{"Servicios_Redibujo", "Arbol_Dibujos_En_Orden"};  // drawings in the tree's order
    Entrada<void(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                       int16_t grosor, int16_t buscar, int16_t reemplazar)> Capas_crea{"Servicios_Redibujo", "Capas_crea"};
    // The terrain height at a plan point (see MDT_Cota_Punto).
    // The icon bars: the vertical bar loaded again, and the horizontal menu bar locked for the 3D
    // view while it is kept fixed.
    // Photo, panels, selection, sheets.
    Entrada<void()> Foto_Dibuja{"Servicios_Redibujo", "Foto_Dibuja"};
    Entrada<QString(const char*)> Lateral_Titulo{"Servicios_Redibujo", "Lateral_Titulo"};  // the side column's caption of a text code
    Entrada<void()> Vertices_Total_Muestra{"Servicios_Redibujo", "Vertices_Total_Muestra"};
    Entrada<void(Picture&)> Dibuja_Cuadricula{"Servicios_Redibujo", "Dibuja_Cuadricula"};
    // The pending command.
    Entrada<void()> Banda_Redibuja{"Servicios_Redibujo", "Banda_Redibuja"};  // the pending command's rubber band drawn again, when it has one
    Entrada<void(int, int)> Form_KeyDown{"Servicios_Redibujo", "Form_KeyDown"};        // the window's key handler (key, shift)
};

// Empty until the program connects them at start-up (Servicios_Redibujo_Conecta, app/); a few
// entries are set by the subsystems that draw them.
inline Servicios_Redibujo_Datos Servicios_Redibujo;

} // namespace qlm
