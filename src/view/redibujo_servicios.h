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
    Entrada<void()> FRA_Pdef{"Servicios_Redibujo", "FRA_Pdef"};
    Entrada<void()> Vista_Pendiente_Vacia{"Servicios_Redibujo", "Vista_Pendiente_Vacia"};       // empties the panel's pending view text
    Entrada<void()> Clo_CREAR{"Servicios_Redibujo", "Clo_CREAR"};
    Entrada<bool()> Clo_Rasante_Hay{"Servicios_Redibujo", "Clo_Rasante_Hay"};
    Entrada<bool(int32_t)> Clo_Pol_Es_Replanteo{"Servicios_Redibujo", "Clo_Pol_Es_Replanteo"};
    Entrada<void()> Replanteo_Eje_Dibuja{"Servicios_Redibujo", "Replanteo_Eje_Dibuja"};
    Entrada<void(const QString&)> Codigo_Actual_Pon{"Servicios_Redibujo", "Codigo_Actual_Pon"};
    Entrada<void()> Taludes_Propiedades{"Servicios_Redibujo", "Taludes_Propiedades"};
    Entrada<void()> Taludes_Edita{"Servicios_Redibujo", "Taludes_Edita"};               // the slopes dialog of the typical sections
    Entrada<void()> Secc_Tipo_eje{"Servicios_Redibujo", "Secc_Tipo_eje"};
    Entrada<void(Picture&, int32_t)> Secc_Tipo_eje_Bloque{"Servicios_Redibujo", "Secc_Tipo_eje_Bloque"};  // the axis mark of a typical section drawn as a block
    Entrada<void(Picture&, int32_t)> Taludes_Dibuja{"Servicios_Redibujo", "Taludes_Dibuja"};  // the slopes of a typical-section grade
    Entrada<void()> Clo_Pte_Maxima{"Servicios_Redibujo", "Clo_Pte_Maxima"};
    // The superelevation shown on the typical section; `solo_aplicado`: only while it is applied.
    Entrada<void(bool solo_aplicado)> Peralte_Demo{"Servicios_Redibujo", "Peralte_Demo"};
    // A grade line with Kv codes drawn with its vertical curves (picture, polyline, sampling step in
    // metres), and the marks a grade line projects on the cross sections of its axis.
    Entrada<void(Picture&, int32_t, double)> Ajustar_Kv_Pinta{"Servicios_Redibujo", "Ajustar_Kv_Pinta"};
    Entrada<void(Picture&, int32_t)> Perfil_Proyecta_Marcas{"Servicios_Redibujo", "Perfil_Proyecta_Marcas"};
    // Before a full redraw: grade lines take the Kv they are drawn with into their codes, and the
    // sections of a longitudinal drawing's axis take its grade line as it is now.
    Entrada<void()> Rasante_Acuerdos_Actualiza{"Servicios_Redibujo", "Rasante_Acuerdos_Actualiza"};
    Entrada<void()> Perfil_Proyecta_Actualiza{"Servicios_Redibujo", "Perfil_Proyecta_Actualiza"};
    // The 3D view.
    // The work tree, the layer table and its list.
    Entrada<void()> Arbol_de_Trabajo{"Servicios_Redibujo", "Arbol_de_Trabajo"};            // fills the work tree again
    Entrada<std::vector<int32_t>()> Arbol_Dibujos_En_Orden{"Servicios_Redibujo", "Arbol_Dibujos_En_Orden"};  // drawings in the tree's order
    Entrada<int16_t(int16_t)> CAPAS_ACTUALIZA{"Servicios_Redibujo", "CAPAS_ACTUALIZA"};   // counts and shows the layers again
    Entrada<void()> LISTA_DE_CAPAS{"Servicios_Redibujo", "LISTA_DE_CAPAS"};              // marks the layer list out of date
    Entrada<void(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                       int16_t grosor, int16_t buscar, int16_t reemplazar)> Capas_crea{"Servicios_Redibujo", "Capas_crea"};
    // The terrain height at a plan point (see MDT_Cota_Punto).
    // The icon bars: the vertical bar loaded again, and the horizontal menu bar locked for the 3D
    // view while it is kept fixed.
    Entrada<void()> Carga_IcoV{"Servicios_Redibujo", "Carga_IcoV"};
    Entrada<void()> Menu_Bloqueo_3D{"Servicios_Redibujo", "Menu_Bloqueo_3D"};
    // Photo, panels, selection, sheets.
    Entrada<void()> Foto_Dibuja{"Servicios_Redibujo", "Foto_Dibuja"};
    Entrada<QString(const char*)> Lateral_Titulo{"Servicios_Redibujo", "Lateral_Titulo"};  // the side column's caption of a text code
    Entrada<void()> Perfil_Barra_Oculta{"Servicios_Redibujo", "Perfil_Barra_Oculta"};         // the quick profile's window out of the way
    Entrada<void()> Vertices_Total_Muestra{"Servicios_Redibujo", "Vertices_Total_Muestra"};
    Entrada<void(Picture&)> Dibuja_Cuadricula{"Servicios_Redibujo", "Dibuja_Cuadricula"};
    // The pending command.
    Entrada<bool()> Banda_Pendiente{"Servicios_Redibujo", "Banda_Pendiente"};             // clicks taken and the first point given
    Entrada<void()> Banda_Redibuja{"Servicios_Redibujo", "Banda_Redibuja"};              // draws the pending rubber band again
    Entrada<void(int, int)> Form_KeyDown{"Servicios_Redibujo", "Form_KeyDown"};        // the window's key handler (key, shift)
    Entrada<void()> Orden_Termina{"Servicios_Redibujo", "Orden_Termina"};
};

// Empty until the program connects them at start-up (Servicios_Redibujo_Conecta, app/); a few
// entries are set by the subsystems that draw them.
inline Servicios_Redibujo_Datos Servicios_Redibujo;

} // namespace qlm
