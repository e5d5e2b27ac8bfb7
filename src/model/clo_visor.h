// The work viewer: the works of a program data folder shown with their preview, one chosen.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Offers the .top works of the data folder `carpeta` (installed and the user's) under `titulo`
// and `rotulo`; `ruta` receives the chosen path, "" when cancelled. `indice` and `bandera` are
// the callers' options of the viewer (the list starts at its first work).
void Clo_Visor(const QString& carpeta, int32_t indice, const QString& titulo, const QString& rotulo, QString& ruta,
               int16_t bandera);

// Command "work viewer": a work of the examples folder chosen with its preview, then opened.
void Visor_Top();

} // namespace qlm
