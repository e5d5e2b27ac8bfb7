// Opening, saving and reopening works (.top files).
#pragma once

#include "core/fichero_top.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Command "1201": offers to save unsaved work, asks for a file and loads it.
void Fichero_Abrir();

// Loads the work at `ruta` (q = -1: no window work and no redraw, as the recovery does). A file
// that is missing, empty, not a work, of an unsupported version or damaged changes nothing: the
// open work, the caption and the recent list stay as they were. -1 when the work was loaded.
int16_t Fichero_Carga(const QString& ruta, int16_t q);

// Commands "1202" (rapido -1: to the current file when it has one) and "1203" (0: always ask).
// True when the work was written; a failed or refused save leaves the previous file whole.
bool Guarda_Fichero(int16_t rapido);

// Commands "1702".."1704": reopens recent file n (1..3) after offering to save.
void Leer_ultimo_fichero(int n);

// Asks "¿Quieres guardar los cambios?" when the work holds unsaved changes and saves on Yes.
// False when the caller must stop (Cancel, or a save that did not happen).
bool Guardar_Si_Hay_Cambios(const QString& titulo, int16_t rapido);

// The old single-drawing record converted into the working arrays. -1 done, 0 failed.
int16_t Quiloma_Lee(const Dibujo_Antiguo& a);

} // namespace qlm
