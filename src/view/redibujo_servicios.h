// Services of other subsystems that the redraws and the view call: terrain display and contours,
// terrain tools, the linear work, the 3D view, the photo, panels, sheets and the pending
// command's rubber bands. The program connects each entry whose routine is built at start-up
// (app/redibujo_servicios.cpp); the others stay empty and are passed over. They are wiring, not
// state: a reset of the work leaves them.
#pragma once

#include "work/trabajo_servicios.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

class Picture;

struct Servicios_Redibujo_Datos {
    // Terrain display and contours.
    std::function<void(Picture&, int, int)> Dibuja_Triangulos;
    std::function<void(Picture&, int)> Dibuja_Triangulos2;
    std::function<void(Picture&, int)> Curvado_Directo_Dibuja;
    std::function<void(Picture&)> Curvado_Dibuja_Lineas;
    std::function<void(Picture&, int)> Dibujo_Curvado_Color1;
    std::function<void()> Curvado_Numero_Vertices;
    std::function<void()> Escala_Color;
    std::function<void()> Escala_Color_Pon;
    std::function<void()> Escala_Pon_iconos;
    // Terrain tools.
    std::function<void(Picture&, int)> MDT_Flechas_Pendiente;
    std::function<int32_t(int32_t)> Color_de_Indice;   // colour of a ramp index
    std::function<int32_t()> Colores_Z_Numero;         // colours in the current ramp
    // The linear work.
    std::function<void()> FRA_Pdef;
    std::function<void()> Vista_Pendiente_Vacia;       // empties the panel's pending view text
    std::function<void()> Clo_CREAR;
    std::function<bool()> Clo_Rasante_Hay;
    std::function<bool(int32_t)> Clo_Pol_Es_Replanteo;
    std::function<void()> Replanteo_Eje_Dibuja;
    std::function<void(const QString&)> Codigo_Actual_Pon;
    std::function<void()> Taludes_Propiedades;
    std::function<void()> Taludes_Edita;               // the slopes dialog of the typical sections
    std::function<void()> Secc_Tipo_eje;
    std::function<void(Picture&, int32_t)> Secc_Tipo_eje_Bloque;  // the axis mark of a typical section drawn as a block
    std::function<void(Picture&, int32_t)> Taludes_Dibuja;  // the slopes of a typical-section grade
    std::function<void()> Clo_Pte_Maxima;
    // The superelevation shown on the typical section; `solo_aplicado`: only while it is applied.
    std::function<void(bool solo_aplicado)> Peralte_Demo;
    // A grade line with Kv codes drawn with its vertical curves (picture, polyline, sampling step in
    // metres), and the marks a grade line projects on the cross sections of its axis.
    std::function<void(Picture&, int32_t, double)> Ajustar_Kv_Pinta;
    std::function<void(Picture&, int32_t)> Perfil_Proyecta_Marcas;
    // Before a full redraw: grade lines take the Kv they are drawn with into their codes, and the
    // sections of a longitudinal drawing's axis take its grade line as it is now.
    std::function<void()> Rasante_Acuerdos_Actualiza;
    std::function<void()> Perfil_Proyecta_Actualiza;
    // The 3D view.
    std::function<void()> En3d_Sort;
    std::function<void()> En3d_Sort_Solido;
    std::function<void(int)> Vista3D_Caja_Dibuja;
    std::function<void()> Vista3D_Base_Dibuja;
    std::function<void()> Ejes_3D;
    std::function<void()> En3D_Coloca_Controles;
    std::function<void(int)> Ver_Ejes;
    // The work tree, the layer table and its list.
    std::function<void()> Arbol_de_Trabajo;            // fills the work tree again
    std::function<std::vector<int32_t>()> Arbol_Dibujos_En_Orden;  // drawings in the tree's order
    std::function<int16_t(int16_t)> CAPAS_ACTUALIZA;   // counts and shows the layers again
    std::function<void()> LISTA_DE_CAPAS;              // marks the layer list out of date
    std::function<void(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                       int16_t grosor, int16_t buscar, int16_t reemplazar)> Capas_crea;
    // The terrain height at a plan point (see MDT_Cota_Punto).
    std::function<double(double, double, int16_t&)> MDT_Cota_Punto;
    // The icon bars: the vertical bar loaded again, and the horizontal menu bar locked for the 3D
    // view while it is kept fixed.
    std::function<void()> Carga_IcoV;
    std::function<void()> Menu_Bloqueo_3D;
    // Photo, panels, selection, sheets.
    std::function<void()> Foto_Dibuja;
    std::function<void()> MOSTRAR_PROPIEDADES;
    std::function<void(const QString&)> Lateral_Actualiza;
    std::function<QString(const char*)> Lateral_Titulo;  // the side column's caption of a text code
    std::function<void()> Perfil_Barra_Oculta;         // the quick profile's window out of the way
    std::function<void()> Vertices_Total_Muestra;
    std::function<void(Picture&)> Dibuja_Cuadricula;
    std::function<bool()> Cercana_Activa;              // the nearest-point marker stays shown
    std::function<bool()> Cercano_Activo;              // snap to existing points
    std::function<void()> Polilinea_Resaltada_Olvida;  // forgets the highlighted polyline
    // The pending command.
    std::function<bool()> Banda_Pendiente;             // clicks taken and the first point given
    std::function<void()> Banda_Redibuja;              // draws the pending rubber band again
    std::function<void()> Banda_No_Dibujada;           // marks the rubber bands as not on screen
    std::function<void()> Dibuja_Rayo;
    std::function<QString()> Orden_Actual;
    std::function<void(int, int)> Form_KeyDown;        // the window's key handler (key, shift)
    std::function<void(int)> Menu011_Clic;             // menu tab chosen by the wheel
    std::function<void()> Orden_Termina;
};

// Empty until the program connects them at start-up (Servicios_Redibujo_Conecta, app/); a few
// entries are set by the subsystems that draw them.
inline Servicios_Redibujo_Datos Servicios_Redibujo;

} // namespace qlm
