// Closing the program: the save question, the clean-end mark, the settings written at exit, the
// autosave file removed, and the usage statistics.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Close reasons: 0 the user closed the window, 1 the exit command, 2 the session ends.
inline constexpr int Cierre_Usuario = 0, Cierre_Programa = 1, Cierre_Sistema = 2;

// The close request. Returns true to keep the program running (the user cancelled, or the save
// the user asked for failed, so nothing is lost).
bool Cierre_Consulta(int razon);

// The exit work: clean-end mark, window placement, shell settings, components released, the
// autosave file deleted. Returns false when a step failed (the autosave file is then kept).
bool Cerrar_Todo();

// Usage statistics of the run (times in 64-second units), after every command and at close.
void Tiempoo();

// Offers to save a work with changes before something replaces it; always 0.
int Guardar_Antes_de_Perder();

// True when the work holds changes that the close must ask about.
bool Trabajo_Con_Cambios();

} // namespace qlm
