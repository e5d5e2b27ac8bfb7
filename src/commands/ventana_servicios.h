// What the command machinery asks of the main window above it: the rows of the command chain
// that the window, its icon bars and its menus answer, the help opened by F1, and the window's
// first-move step after start-up. The program sets them at start-up (Servicios_Conecta in app/);
// one left unset adds no rows or does nothing.
#pragma once

#include <functional>

namespace qlm {

class Tabla_Filas;

struct Servicios_Ventana_Ordenes {
    // Row groups of the chain, called in their place by Filas_Construye.
    std::function<void(Tabla_Filas&)> Filas_Ventana;  // exit, autosave period, bars, colours, help
    std::function<void(Tabla_Filas&)> Filas_Iconos;   // user icon bars: customisers and pinning
    std::function<void(Tabla_Filas&)> Filas_Menus;    // languages, command windows, help, links
    std::function<void()> Excel_Ayuda;                // the help document
    std::function<void()> Arranque_Primer_Movimiento; // the side panel and hints on the first move
};

Servicios_Ventana_Ordenes& Ventana_Ordenes_Servicios();

} // namespace qlm
