// Consistency repairs of the working arrays and clearing of the active drawing.
//
// Commands write the working arrays directly, so counts, bounds and cross-references may drift
// after a failed or partial command. The program repairs rather than prevents: whoever meets an
// index out of range marks the kind in Limpieza_Pendiente and carries on, and the repairs below
// run before every command and wherever the requests are served. They never ask anything.
#pragma once

namespace qlm {

// Positions of Limpieza_Pendiente (1-based, as stored).
namespace limpieza {
inline constexpr int Puntos = 1;
inline constexpr int Polilineas = 2;
inline constexpr int Textos = 3;
inline constexpr int Triangulos = 4;
inline constexpr int Seleccion = 5;
inline constexpr int Capas = 6;
} // namespace limpieza

// Writes '1' (pedida) or '0' at one position of Limpieza_Pendiente ("00000000" when empty).
void Limpieza_Marca(int posicion, bool pedida = true);
// True when the position holds '1'.
bool Limpieza_Pedida(int posicion);

void Limpia_Puntos();   // point count against the arrays; point layers in range
void Limpia_Polis();    // polyline count; drops broken polylines, filters their vertices
void Limpia_Textos();   // text count; text layers in range; drops empty texts
void Limpia_MDT();      // triangle count; drops bad triangles and compacts the list
void Limpia_Sel();      // selection counts; repairs the selected entities
void Limpia_Capas();    // at least one layer; widths; layer count

// The repairs run before every command: polylines, triangles, points, layers. The polylines, the
// triangles and the points' layers are read through once, then again only once their arrays were
// written (or, for the polylines, the points became fewer): what was found sound is kept as copies
// sharing the arrays' storage (which cost nothing while nothing writes), and an array written since
// no longer shares it.
void Limpieza_Antes_De_Orden();
// An edit about to write the point or triangle arrays in place: the copies kept above of those
// arrays let go of them, so that the edit writes where the arrays are instead of copying them
// whole. The polylines' copy stays (such edits write no polyline).
void Limpieza_Suelta_Copias();

struct Paso_Puntos;
// For an edit kept as an undo step, or such a step taken again by an undo or a redo: before it
// (Limpieza_Sana), whether the triangles and the points' layers were found sound and not written
// since; after it, the entries its step rewrote, appended or put back are read, and when they are
// sound too the whole is taken as sound again without reading the rest (nothing is repaired here).
// Deleting points and the triangles that used them keeps sound arrays sound: the corners left are
// renumbered one to one.
struct Limpieza_Estado {
    bool triangulos = false, capas = false, polilineas = false;
};
Limpieza_Estado Limpieza_Sana();
void Limpieza_Sigue_Paso(const Limpieza_Estado& antes, const Paso_Puntos& paso, bool adelante = true);
// Serves the requests of Limpieza_Pendiente in the order layers, points, polylines, texts,
// triangles, selection (end of every command, full redraw).
void Limpieza_Atiende();

// Recreates a broken drawings table (one blank drawing), keeping NDibujos in line with it.
void Dibujos_Corrige_Error();
// Removes surplus DATOS1 drawings and empty unnamed drawings; the table keeps NDibujos+1 records.
void Limpia_Dibujos();

// Clears the whole active drawing and its display state.
void Borra_Todo();
// Clears the contour set: no contours, the contour-line array holds element 0 only.
void Borra_Curvado();
// Clears the triangle set: NTri = -1, the triangle arrays hold element 0 only (value 0).
void Borra_MDT();

} // namespace qlm
