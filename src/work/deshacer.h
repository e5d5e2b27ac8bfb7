// Undo and redo: a ring of 20 snapshots of the active drawing.
//
// A snapshot is the undo pack of the drawing (no contour lines). Its arrays are shared with the
// working arrays until one side writes, so taking one costs almost nothing. Each snapshot is
// tagged with the drawing it was taken from and is never restored into another drawing.
#pragma once

#include "core/estado.h"

#include <array>
#include <cstdint>

namespace qlm {

struct Deshacer_Estado_Datos {
    static constexpr int32_t kNiveles = 20;
    std::array<Dibujo, kNiveles + 1> Anillo;          // slots 1..20; slot 0 unused
    std::array<int32_t, kNiveles + 1> Dibujo_De{};    // drawing of each slot; 0 = blank slot
    int32_t Pos = 0;                                  // slot the ring stands at; 0 after a reset
    int32_t Max = 1;                                  // highest slot redo may reach
    bool Ver_Deshacer = false;                        // undo button (50) shown
    bool Ver_Rehacer = false;                         // redo button (49) shown
};
inline Deshacer_Estado_Datos Deshacer_Estado;
inline const Reinicio_Registrado Deshacer_Estado_reinicio{[] { Deshacer_Estado = Deshacer_Estado_Datos{}; }};

// Modes: 0 records a snapshot, 1 undoes, 2 redoes, -1 resets the ring, whatever the size of the
// drawing. Nothing happens while the 3D view is on (the point arrays hold view coordinates).
int16_t Deshacer(int16_t modo);

// Whether the snapshot the ring stands at was taken from the active drawing and holds its
// entities as they are now (the view and display switches aside).
bool Deshacer_Al_Dia();

// Records a snapshot (mode 0) unless the one the ring stands at already holds the points,
// triangles and polylines as they are: for the point edits that record before they change
// anything, when the dispatcher has just recorded before their command (its start may touch
// the layers' counts or a scratch entry, which are no step of their own), so that one undo takes
// the edit back and one redo brings it again.
void Deshacer_Si_Cambia();

// True when the points, triangles or polylines of the working arrays differ from those of the
// record (with the packing code, beside Trabajo_Difiere_De).
bool Puntos_Difieren_De(const Dibujo& d);

} // namespace qlm
