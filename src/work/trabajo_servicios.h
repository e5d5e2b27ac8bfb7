// What the work's procedures ask of the layers above them once the work in memory changed: the
// view drawn or framed again, the 3D view closed or kept, the work tree and the layer list filled
// again, and what the contours, the linear work and the sheet formats take up when a drawing or a
// work is loaded. The program sets them at start-up (Servicios_Conecta in app/); one left unset
// is passed over.
#pragma once

#include <cstdint>
#include "core/servicio.h"

namespace qlm {

struct Dibujo;
struct Vista_Estado;

struct Servicios_Trabajo {
    // The view.
    Entrada<void(int16_t primero, int16_t conserva)> Dibuja{"Servicios_Trabajo", "Dibuja"};  // full redraw
    Entrada<void(int16_t conserva)> Dibuja_1{"Servicios_Trabajo", "Dibuja_1"};                 // light redraw
    Entrada<void()> Dibuja_Si_Se_Ve{"Servicios_Trabajo", "Dibuja_Si_Se_Ve"};                          // full redraw while the window shows
    Entrada<void()> Vista_Refresca{"Servicios_Trabajo", "Vista_Refresca"};                           // refit and redraw
    Entrada<void()> Zoom_Todo{"Servicios_Trabajo", "Zoom_Todo"};                                // zoom to all
    Entrada<void(int, int16_t)> Zoom_dibuja{"Servicios_Trabajo", "Zoom_dibuja"};                  // zoom by mode
    Entrada<void(int16_t)> MaximosyMinimos{"Servicios_Trabajo", "MaximosyMinimos"};                   // extents of what is visible
    Entrada<void(int16_t)> Vision_3D{"Servicios_Trabajo", "Vision_3D"};                         // opens or closes the 3D view
    Entrada<void(const Vista_Estado&)> En3D_Dibujo_Desempaquetado{"Servicios_Trabajo", "En3D_Dibujo_Desempaquetado"};  // the 3D view after an unpack
    // The work tree and the layers.
    Entrada<void()> Arbol_de_Trabajo{"Servicios_Trabajo", "Arbol_de_Trabajo"};
    Entrada<void()> LISTA_DE_CAPAS{"Servicios_Trabajo", "LISTA_DE_CAPAS"};
    Entrada<int16_t(int16_t)> CAPAS_ACTUALIZA{"Servicios_Trabajo", "CAPAS_ACTUALIZA"};
    Entrada<void()> Capa_Crear_Dialogo{"Servicios_Trabajo", "Capa_Crear_Dialogo"};                       // asks for a first layer
    // Contours, the linear work and the sheets.
    Entrada<void(int32_t)> Curvado_Al_Cargar{"Servicios_Trabajo", "Curvado_Al_Cargar"};                 // a loaded drawing's contours
    Entrada<void()> Eje_Trabajo_Abierto{"Servicios_Trabajo", "Eje_Trabajo_Abierto"};                      // the axes of a work just opened
    Entrada<void()> Perfil_Barra_Oculta{"Servicios_Trabajo", "Perfil_Barra_Oculta"};                      // the profile bar hidden
    Entrada<void()> Formatos_Extension_Todos{"Servicios_Trabajo", "Formatos_Extension_Todos"};                 // the sheet formats of the work
    // Undo: the pictures and caches that keep copies of the point and triangle arrays let go of
    // them before a step is applied in place (their contents are stale after it); after a slot
    // taken while the drawing held contour lines is restored, the lines are worked out again.
    Entrada<void()> Copias_Suelta{"Servicios_Trabajo", "Copias_Suelta"};
    Entrada<void()> Curvado_Repone{"Servicios_Trabajo", "Curvado_Repone"};
    Entrada<void(Dibujo&, double)> Peralte_Suma{"Servicios_Trabajo", "Peralte_Suma"};              // a drawing's superelevation added
};

Servicios_Trabajo& Trabajo_Servicios();

} // namespace qlm
