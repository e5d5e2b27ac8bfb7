// The repaint of one area of the drawing after an edit that touched only that area of the work (a
// few points deleted, moved or added, the triangles around them): the next full redraw paints the
// pixels of that area alone, every layer in its order, and puts only them on screen, instead of
// painting the whole picture. The picture left is the one a full redraw would leave, pixel for
// pixel; wherever that cannot be told (something shown whose extent is not bounded, a view or a
// setting changed since the last full redraw, anything painted over the picture since), the redraw
// paints the whole picture as ever.
#pragma once

#include "platform/picture.h"
#include "work/deshacer_paso.h"

#include <QRect>
#include <cstdint>
#include <memory>

namespace qlm {

// Marks a box of the work (world coordinates) that an edit changed: what is drawn of the entities
// there (points, triangles, polylines) is all that differs from the last full redraw. Marks add up
// until the next full redraw, which takes them.
void Redibujo_Zona_Marca(double x0, double y0, double x1, double y1);
// Marks what an undo step changes: the points it deletes, the triangles it removes and the
// polylines through those points. `antes` true: the working arrays are now those before the step
// (it is about to be applied forward); false: they will be at the next redraw (it is being applied
// back), and the box is worked out then.
void Redibujo_Zona_Marca_Paso(const std::shared_ptr<const Paso_Puntos>& paso, bool antes);
// Forgets the marks (the picture is painted whole at the next redraw).
void Redibujo_Zona_Olvida();

// For the full redraw, at its painting: when marks are pending and the repaint of their area can
// be told to give the picture a full redraw gives, paints that area of `pic`, asks the window to
// show it (the whole drawing area when `todo_en_pantalla`) and returns true; otherwise false and
// nothing changed. The marks are taken either way.
bool Redibujo_Zona_Pinta(Picture& pic, bool todo_en_pantalla);
// For the full redraw, once it painted the whole picture: notes what it was painted from.
void Redibujo_Zona_Pintado(const Picture& pic);
// For a redraw that left the picture other than a full one (stopped, relieved, cleared).
void Redibujo_Zona_Invalida();

// How the last redraw went (tests, benchmarks): whether it painted an area alone, and which.
bool Redibujo_Zona_Ultima(QRect* zona = nullptr);
// Why the last redraw after a mark painted the whole picture: 1 the picture or the entities are not
// those of the last redraw, 2 a view or display setting changed, 3 no scale, 4 the labels cannot be
// bounded, 5 a mark is no place, 6 the area is too large, 71.. something shown cannot be repainted
// by areas or lies over the area, 8 the painting found a change of the whole (the height range),
// 9 a mark found the entities changed since the last redraw; 0 none.
int Redibujo_Zona_Motivo();

} // namespace qlm
