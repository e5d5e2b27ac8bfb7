// What the commands ask of the main window above them: the rows of the command chain that the
// window, its icon bars and its menus answer, a help document opened (the guide on F1, the guide
// on reading DWG drawings after a DXF read that found nothing), and the window's first-move step
// after start-up. Servicios_Conecta (app/) sets every entry; the entries test names any left unset.
#pragma once

#include "core/servicio.h"

namespace qlm {

class Tabla_Filas;

enum class Ayuda { Guia, Dwg };

struct Servicios_Ventana_Ordenes {
    // Row groups of the chain, called in their place by Filas_Construye.
    Entrada<void(Tabla_Filas&)> Filas_Ventana{"Servicios_Ventana_Ordenes", "Filas_Ventana"};  // exit, autosave period, bars, colours, help
    Entrada<void(Tabla_Filas&)> Filas_Iconos{"Servicios_Ventana_Ordenes", "Filas_Iconos"};   // user icon bars: customisers and pinning
    Entrada<void(Tabla_Filas&)> Filas_Menus{"Servicios_Ventana_Ordenes", "Filas_Menus"};    // languages, command windows, help, links
    Entrada<void(Ayuda)> Ayuda_Abre{"Servicios_Ventana_Ordenes", "Ayuda_Abre"};             // a help document shown
    Entrada<void()> Arranque_Primer_Movimiento{"Servicios_Ventana_Ordenes", "Arranque_Primer_Movimiento"}; // the side panel and hints on the first move
};

Servicios_Ventana_Ordenes& Ventana_Ordenes_Servicios();

} // namespace qlm
