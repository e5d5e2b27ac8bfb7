// The repaint of the areas of the drawing an edit touched (a few points deleted, moved, edited or
// added, the triangles around them): the next full redraw paints the pixels of those areas alone,
// every layer in its order, and puts only them on screen, instead of painting the whole picture.
// The picture left is the one a full redraw would leave, pixel for pixel; wherever that cannot be
// told (something shown whose extent is not bounded, a view or a setting changed since the last
// full redraw, anything painted over the picture since), the redraw paints the whole picture as
// ever.
#pragma once

#include "platform/picture.h"
#include "work/deshacer_paso.h"

#include <QRect>
#include <cstdint>
#include <memory>

namespace qlm {

// Polylines and texts added, changed or deleted with nothing marked (a drawing command's edit) are
// found by the redraw itself, by comparing them with those it painted last.
//
// Marks a box of the work (world coordinates) that an edit changed: what is drawn of the entities
// there (points, triangles, polylines) is all that differs from the last full redraw. Marks add up
// until the next full redraw, which takes them.
void Redibujo_Zona_Marca(double x0, double y0, double x1, double y1);
// Marks what an undo step changes: the points it deletes, moves, edits or appends, the triangles
// it removes, rewrites or appends, those around the points it moves, the polylines through those
// points. `antes` true: the working arrays are now those before the step (it is about to be
// applied forward); false: it is about to be applied back.
void Redibujo_Zona_Marca_Paso(const std::shared_ptr<const Paso_Puntos>& paso, bool antes);
// The same for a step the arrays were just taken through forward (an edit made in place).
void Redibujo_Zona_Marca_Hecho(const std::shared_ptr<const Paso_Puntos>& paso);
// Keeps the picture as the last full redraw left it, if it still is, before something draws over
// it on its own (a drag's preview) ahead of an edit that will be marked.
void Redibujo_Zona_Guarda();
// The same before selection marks are painted over it: once the selection is dropped with nothing
// else changed, the next redraw puts that picture back instead of painting the whole one.
void Redibujo_Zona_Guarda_Marcas();
// Before code that knows where it draws writes into block `area` of the picture the last redraw
// left (or left by such writes since): keeps the block's pixels, so that the next redraw puts
// them back instead of keeping the whole picture. False when the picture is not the one the
// redraw knows; the caller then keeps the whole (Redibujo_Zona_Guarda).
bool Redibujo_Zona_Aparta(const Picture& pic, const QRect& area);
// After that write: the picture as it is now is the one the kept blocks give back.
void Redibujo_Zona_Apartado(const Picture& pic);
// The block of the picture that what hangs on a dragged point (Mover: its triangles, the segments
// of long polylines through it, its symbol and labels) is painted into with the point where it is
// now; empty when that cannot be bounded (whole polylines, blocks, slope arrows, the 3D view).
QRect Redibujo_Zona_Arrastre(const Picture& pic);
// Puts the block kept last back into the picture (what the last such write drew goes); false
// when none is kept or the picture was written otherwise since.
bool Redibujo_Zona_Devuelve(Picture& pic);
// Whether marks are pending that the next redraw may repaint by areas (as far as can be told
// before it runs).
bool Redibujo_Zona_Pendiente();
// Forgets the marks (the picture is painted whole at the next redraw).
void Redibujo_Zona_Olvida();
// Before an edit writes the point or triangle arrays in place: the copies of them kept to tell
// that they are still those painted are let go of (the edit marks what it changes).
void Redibujo_Zona_Suelta();

// For the full redraw, at its painting: when marks are pending and the repaint of their area can
// be told to give the picture a full redraw gives, paints that area of `pic`, asks the window to
// show it (and the marks over the picture, which went, when `todo_en_pantalla`) and returns
// true; otherwise false and nothing changed. The marks are taken either way.
bool Redibujo_Zona_Pinta(Picture& pic, bool todo_en_pantalla);
// For the full redraw, once it painted the whole picture: notes what it was painted from.
void Redibujo_Zona_Pintado(const Picture& pic);
// For a redraw that left the picture other than a full one (stopped, relieved, cleared).
void Redibujo_Zona_Invalida();

// How the last redraw went (tests, benchmarks): whether it painted areas alone, the rectangle
// around them, and how many separate areas.
bool Redibujo_Zona_Ultima(QRect* zona = nullptr);
int Redibujo_Zona_Areas();
// Whether the last redraw painted areas alone and took their terrain from the terrain's kept
// picture, the edits having changed nothing it is painted from there.
bool Redibujo_Zona_Terreno_Guardado();
// Why the last redraw after a mark painted the whole picture: 1 the picture or the entities are not
// those of the last redraw, 2 a view or display setting changed, 3 no scale, 4 the labels cannot be
// bounded, 5 a mark is no place, 6 the areas are too large together, 71.. something shown cannot be repainted
// by areas or lies over the area, 8 the painting found a change of the whole (the height range),
// 9 a mark found the entities changed since the last redraw, 10 a polyline changed whose drawing
// cannot be bounded; 0 none.
int Redibujo_Zona_Motivo();

} // namespace qlm
