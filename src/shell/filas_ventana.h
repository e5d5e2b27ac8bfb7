// The row groups of the command chain that the main window, its icon bars and its menus answer.
// The program hands them to the command machinery at start-up (Ventana_Ordenes_Servicios).
#pragma once

namespace qlm {

class Tabla_Filas;

void Filas_Ventana(Tabla_Filas& t);  // the main window: exit, autosave period, bars, colours
void Filas_Iconos(Tabla_Filas& t);   // user icon bars: customisers and pinning
void Filas_Menus(Tabla_Filas& t);    // languages, sub-item bars, command windows, help, examples, links

} // namespace qlm
