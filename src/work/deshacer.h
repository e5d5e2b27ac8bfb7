// Undo and redo: a ring of 20 snapshots of the active drawing.
//
// A snapshot is the undo pack of the drawing (no contour lines). Its arrays are shared with the
// working arrays until one side writes, so taking one costs almost nothing. Each snapshot is
// tagged with the drawing it was taken from and is never restored into another drawing.
//
// After a small edit of a large survey (a few points deleted) the snapshot taken before it is left
// hollow: it keeps everything but its point and triangle arrays, and the step between it and the
// snapshot after the edit stands for them. Undo and redo apply such a step in place on the arrays
// of the snapshot beside it, which then is the hollow one, so neither the edit nor its undo copies
// the arrays of a million points.
#pragma once

#include "core/estado.h"
#include "work/deshacer_paso.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace qlm {

struct Deshacer_Estado_Datos {
    static constexpr int32_t kNiveles = 20;
    std::array<Dibujo, kNiveles + 1> Anillo;          // slots 1..20; slot 0 unused
    std::array<int32_t, kNiveles + 1> Dibujo_De{};    // drawing of each slot; 0 = blank slot
    int32_t Pos = 0;                                  // slot the ring stands at; 0 after a reset
    int32_t Max = 1;                                  // highest slot redo may reach
    bool Ver_Deshacer = false;                        // undo button (50) shown
    bool Ver_Rehacer = false;                         // redo button (49) shown
    std::array<bool, kNiveles + 1> Hueco{};           // the slot's point and triangle arrays are left out
    // Paso[p] turns the arrays of slot p into those of slot p + 1 (null: no step between them).
    std::array<std::shared_ptr<const Paso_Puntos>, kNiveles + 1> Paso{};
    std::shared_ptr<const Paso_Puntos> Pendiente;     // the step of an edit, for the snapshot after it
    // Whether the drawing held contour lines when the slot was taken (a snapshot keeps none):
    // restoring the slot brings them back, worked out for its model (Deshacer_Curvado_Repone).
    std::array<bool, kNiveles + 1> Curvas{};
    // The slot the ring stands at is the snapshot an edit took of what it made: a record asked for
    // while the work is still that is not taken again (one undo then takes the edit back).
    bool Tras_Paso = false;
    // That snapshot may still take in the next small edit (the moves of one drag, the points one
    // command puts in): its step grows instead of a snapshot being added. Any record, undo or redo
    // closes it.
    bool Abierto = false;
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

// The repairs made to the work at a command's start (a layer of width 0, say) taken into the
// snapshot the ring stands at, which held the work as it was just before them: an undo back to
// it then gives the repaired work instead of the damaged value again, which the next command
// would mend again and the redraw after that undo would take for a change of the layers. Nothing
// happens when the points, triangles or polylines differ from the snapshot's.
void Deshacer_Toma_Reparaciones();

// Before a command's record: when the snapshot the ring stands at is the one an edit took of what
// it made and only the view has moved since, the snapshot takes in that view, so that undoing the
// next edit comes back to the view it was made in (and repaints its area alone) instead of the
// view of the edit before.
void Deshacer_Toma_Vista();

// The work saved, known in the ring: when the work holds no change to save and the snapshot the
// ring stands at holds it (a command's start, just after its snapshot), that snapshot becomes the
// one that holds the work as saved (Fichero_Estado.Ranura_Guardada).
void Deshacer_Marca_Guardado();

// Whether the active drawing's entities are those of the snapshot that holds the work as saved:
// a command that took back what it did, or an undo back to that snapshot. False when the ring
// cannot tell (no such snapshot, another drawing, a document drawing, a step between that changes
// something).
bool Deshacer_Como_Guardado();

// Counts a change found in the active drawing's entities (a pack that finds them changed, an undo,
// a redo): one that Deshacer_Como_Guardado can see taken back when the drawing is the one of the
// saved snapshot.
void Trabajo_Cambiado_Dibujo();

// True when the points, triangles or polylines of the working arrays differ from those of the
// record (with the packing code, beside Trabajo_Difiere_De).
bool Puntos_Difieren_De(const Dibujo& d);

// A small edit of the point and triangle arrays about to be made in place. When the snapshot the
// ring stands at holds these arrays as they are, it lets go of them (and so do the active
// drawing's record and its copy), so that the edit writes in place instead of copying them, and
// true is returned: Deshacer_Paso_Termina must follow with the step made.
bool Deshacer_Paso_Empieza();
// After the edit: the step is kept between that snapshot and a record of the work as it is now.
// `abierto`: the step stays open to the next small edit (see Abierto). A step that changes
// nothing gives the snapshot its arrays back and records nothing.
void Deshacer_Paso_Termina(bool empezado, std::shared_ptr<const Paso_Puntos> paso, bool abierto = false);

// The same for an edit that joins the open step: begun when there is one and the snapshot after
// it holds the arrays as they are (it lets go of them); ended with the edit's own step, which the
// open one takes in, and the snapshot takes the work as it is now.
bool Deshacer_Paso_Junta_Empieza();
void Deshacer_Paso_Junta_Termina(std::shared_ptr<const Paso_Puntos> paso);

// Runs `f`, an edit that joins the step the ring stands after (see Deshacer_Paso_Junta_Empieza),
// even when a record closed that step since: the record of the next command, taken while the work
// was still as the step left it. The step is closed again afterwards when it was closed.
void Deshacer_Paso_Retoma(const std::function<void()>& f);

} // namespace qlm
