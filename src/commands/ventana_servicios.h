// What the command machinery asks of the main window above it: the rows of the command chain
// that the window, its icon bars and its menus answer, the help opened by F1, and the window's
// first-move step after start-up. The program sets them at start-up (Servicios_Conecta in app/);
// one left unset adds no rows or does nothing.
#pragma once

#include "core/servicio.h"

namespace qlm {

class Tabla_Filas;

struct Servicios_Ventana_Ordenes {
    // Row groups of the chain, called in their place by Filas_Construye.
    Entrada<void(Tabla_Filas&)> Filas_Ventana{"Servicios_Ventana_Ordenes", "Filas_Ventana"};  // exit, autosave period, bars, colours, help
    Entrada<void(Tabla_Filas&)> Filas_Iconos{"Servicios_Ventana_Ordenes", "Filas_Iconos"};   // user icon bars: customisers and pinning
    Entrada<void(Tabla_Filas&)> Filas_Menus{"Servicios_Ventana_Ordenes", "Filas_Menus"};    // languages, command windows, help, links
    Entrada<void()> Excel_Ayuda{"Servicios_Ventana_Ordenes", "Excel_Ayuda"};                // the help document
    Entrada<void()> Arranque_Primer_Movimiento{"Servicios_Ventana_Ordenes", "Arranque_Primer_Movimiento"}; // the side panel and hints on the first move
};

Servicios_Ventana_Ordenes& Ventana_Ordenes_Servicios();

} // namespace qlm
