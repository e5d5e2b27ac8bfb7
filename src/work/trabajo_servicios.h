// What the work's procedures ask of the layers above them once the work in memory changed: the
// view drawn or framed again, the 3D view closed or kept, the work tree and the layer list filled
// again, and what the contours, the linear work and the sheet formats take up when a drawing or a
// work is loaded. The program sets them at start-up (Servicios_Conecta in app/); one left unset
// is passed over.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace qlm {

struct Dibujo;
struct Vista_Estado;

struct Servicios_Trabajo {
    // The view.
    std::function<void(int16_t primero, int16_t conserva)> Dibuja;  // full redraw
    std::function<void(int16_t conserva)> Dibuja_1;                 // light redraw
    std::function<void()> Dibuja_Si_Se_Ve;                          // full redraw while the window shows
    std::function<void(int16_t)> Dibuja_Orden;                      // redraw of the draw command
    std::function<void()> Dibujo_Picture_Limpia;                    // the drawing area cleared
    std::function<void()> Vista_Refresca;                           // refit and redraw
    std::function<void()> Zoom_Todo;                                // zoom to all
    std::function<void(int, int16_t)> Zoom_dibuja;                  // zoom by mode
    std::function<void(int16_t)> MaximosyMinimos;                   // extents of what is visible
    std::function<void(int16_t)> Vision_3D;                         // opens or closes the 3D view
    std::function<void(const Vista_Estado&)> En3D_Dibujo_Desempaquetado;  // the 3D view after an unpack
    // The work tree and the layers.
    std::function<void()> Arbol_de_Trabajo;
    std::function<void()> LISTA_DE_CAPAS;
    std::function<int16_t(int16_t)> CAPAS_ACTUALIZA;
    std::function<void()> Capa_Crear_Dialogo;                       // asks for a first layer
    // Contours, the linear work and the sheets.
    std::function<void(int32_t)> Curvado_Al_Cargar;                 // a loaded drawing's contours
    std::function<void()> Eje_Trabajo_Abierto;                      // the axes of a work just opened
    std::function<void()> Perfil_Barra_Oculta;                      // the profile bar hidden
    std::function<void()> Formatos_Extension_Todos;                 // the sheet formats of the work
    std::function<void(Dibujo&, double)> Peralte_Suma;              // a drawing's superelevation added
};

Servicios_Trabajo& Trabajo_Servicios();

// Runs a service when it is there.
template <class F, class... A>
inline void Servicio(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

} // namespace qlm
