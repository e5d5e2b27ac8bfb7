// A new work: one empty plan drawing "Dibujo_1", empty working arrays with the one layer "Puntos",
// no terrain model or contours, a fitted view and an empty undo ring.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The path text a new work is known by until it is saved: "Dibujo_1" in the works folder.
QString Ruta_Trabajo_Nuevo();
// True for that path (the work has never been saved).
bool Es_Trabajo_Nuevo(const QString& ruta);

// Command "new work": asks whether to save when the work holds something (with the lost-data
// wording when `cancela` is -1 on entry). `cancela` comes back -1 when the user cancelled
// or the save that was asked for did not happen (the work is then kept).
void Nuevo_fichero(int16_t& cancela);
// A new work without asking.
void Nuevo_FF();

// The one-drawing table, the caption, the recorded file name and the tree. The working arrays are
// the caller's to clear.
void M_inicia_fichero();
// The one-drawing table and the caption only (for a work found with no drawing at all).
void Dibujos_Inicia();

// The working state of an empty drawing, then extents, layers, view, tree and redraw. With
// `mantiene_capas` -1 and layers present, the layers are kept.
void Dibujo_Nuevo_Limpia(int16_t mantiene_capas);
// As Dibujo_Nuevo_Limpia for a whole new work.
void Dibujo_Nuevo_Limpia2(int16_t mantiene_capas);

} // namespace qlm
