// The stored contour set of the active drawing: computing it with the contour engine (command
// 2711, and silently when a drawing that holds one is unpacked), deleting it (2721), the engine's
// parameter dialog and the contour properties dialog (2743).
#pragma once

#include <cstdint>

namespace qlm {

// -1: the user asked for contours (the parameters are shown); 0: a silent recomputation with the
// current settings. The result is kept with a stamp of the model and intervals it came from, so
// unpacking the same drawing again does not compute it anew.
void Calcula_Curvado(int16_t bandera);
void Curvado_Calcula_Orden();
// Asks, then deletes every stored contour line.
void Curvado_Elimina();
// A silent computation without redraw or display changes (the argument is the engine's own).
void Curvado_Calcula_y_Dibuja(int32_t argumento);
// The engine's parameter dialog for the current height range (nothing comes back).
void Mdt_Parametros_Curvado();

// Unpacking: nothing of the drawing drawn yet, and the set recomputed when the drawing held one.
void Curvado_Al_Cargar(int32_t ncurvas_registro);

// After an undo or redo back to a drawing that held contour lines (its snapshot keeps none): the
// lines worked out again for the model restored, with no dialog, progress or redraw. The set kept
// from before the edit serves as it is or brought up to date, so an undo of a small edit costs
// next to nothing.
void Curvado_Repone();

// Forgets the stamp (tests).
void Curvado_Cache_Vacia();
// Before an edit in place of the points or triangles: the kept set lets go of its copies of the
// arrays, so that the edit writes where they are; it is brought up to date when next asked for.
void Curvado_Cache_Suelta();

} // namespace qlm
