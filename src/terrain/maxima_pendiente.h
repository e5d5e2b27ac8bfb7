// Command 2754: a line of maximum slope between two clicks, as a 3D polyline. Between two model
// vertices it is the straight line through five interpolated points, forced into the model;
// otherwise it runs through the places where the drawn segment crosses polyline sides that join
// model vertices, each at the height of the side there.
#pragma once

#include <cstdint>

namespace qlm {

// True when point i is a corner of some triangle of the active model.
bool Punto_en_MDT(int32_t i);
// The first model vertex (triangles in order, corners 1, 2, 3) standing exactly at (x, y); 0 when
// none does.
int32_t MDT_Vertice_en_XY(double x, double y);

// The command's step at the second click: p and q are the points picked at the two clicks (0 when
// none), (x1, y1) and (x2, y2) the clicks.
void Crea_MaximaPte(int32_t p, int32_t q, double x1, double y1, double x2, double y2);
// The crossing branch alone.
void Crea_MaximaPte_Paso(double x1, double y1, double x2, double y2);

} // namespace qlm
