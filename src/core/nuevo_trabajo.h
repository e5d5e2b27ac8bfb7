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
