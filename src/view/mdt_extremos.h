// The height range of the terrain model.
#pragma once

#include <cstdint>

namespace qlm {

struct Paso_Puntos;

// Vista_Estado.ZMax and ZMin from the corners of the triangles (both 0 without a model or with
// fewer than 2 points); a triangle with a corner outside the points is passed over and marked for
// repair.
void MaxMin_MDT();

// The range is kept between calls with copies of the heights and the triangles (which share their
// storage: taking them costs nothing) and worked out again once an array is another. An edit that
// writes those arrays in place has the range let go of its copies first (Extremos_MDT_Suelta, so
// that it writes without copying them), tells it each step it applies, and has it take the arrays
// again at its end: a step that leaves the range as it was keeps it, any other has it worked out
// anew when next asked. An edit made of smaller ones that do the same is followed from its start;
// the first end takes the arrays, and the range is trusted again once every edit that let go has
// ended: one left by an error between the two never does, and the range is then worked out anew. Extremos_MDT_Suelta_Copias lets go of the copies alone (an edit that does not
// tell its steps).
void Extremos_MDT_Suelta();
void Extremos_MDT_Suelta_Copias();
void Extremos_MDT_Paso(const Paso_Puntos& p, bool adelante);
void Extremos_MDT_Toma();
// Scans of every triangle so far (tests tell a kept range from one worked out again).
int64_t Extremos_MDT_Escaneos();

} // namespace qlm
