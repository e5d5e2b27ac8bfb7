// The grade line of a road is drawn on the ground of its stations: its longitudinal drawing
// ("Rasante Eje n") counts X from a chainage origin, and records which (a drawing saved before
// records none: it is taken as drawn for the origin its work had when it was first met). When the
// origin the work's stations are counted from is another, the whole drawing (terrain line, grade
// line, the grade alignment the user kept, labels, view) moves along the stations by the
// difference, so that the grade line stays on the ground it was designed for, as the table of
// typical sections by station does. A new origin moves the drawings of the linear works at once;
// a drawing that was not moved then (its work deleted and made again at another origin) is moved
// when the work's longitudinal drawing is made again or boxed, and the readers of the line take
// it where its origin puts it.
#pragma once

#include "core/registros.h"

#include <cstdint>

namespace qlm {

// The origin the stations of drawing `d` are counted from, when it records one.
bool Rasante_Origen_Lee(const Dibujo& d, double& origen);
// Drawing `d` records `origen` as the one its stations are counted from.
void Rasante_Origen_Pon(Dibujo& d, double origen);
// How far the stations of drawing `d` lie from those of origin `origen`: the origin it records
// minus `origen`, 0 when it records none.
double Rasante_Desfase(const Dibujo& d, double origen);
// Moves drawing `d` (points, texts, view) from the stations of the origin it records to those of
// `origen`, which it records; one that records none is taken as drawn for `origen`.
void Rasante_Al_Origen(Dibujo& d, double origen);

// The grade-line drawing of axis `eje` (each one so named) moved to the stations of `origen`, as
// Rasante_Al_Origen: before it is boxed on.
void Rasante_Eje_Al_Origen(int32_t eje, double origen);

// Every grade-line drawing that records no origin takes `origen`, the one its stations are
// counted from now (a work about to be deleted, or an origin about to change).
void Rasantes_Origen_Anota(double origen);

// The origin is one setting of the work and counts the stations of all its linear works: moves
// the grade-line drawing of every linear work ("Rasante Eje n" for each axis n whose polyline a
// plan drawing holds, each drawing once) from the stations of the origin it records (`antes` when
// it records none) to those of origin `ahora`, so that an axis boxed later, after its sections
// are cut again, is boxed on its own ground. A grade-line drawing left by a deleted work stays
// where it is, recording the origin it was drawn for. Nothing moves for equal origins.
void Rasante_Sigue_Origen(double antes, double ahora);

} // namespace qlm
