// Hand edits of the terrain model: a triangle from three points, a point inserted into the
// triangle that holds it, and a polyline draped on the model.
#pragma once

#include <cstdint>

namespace qlm {

// Appends the triangle (a, b, c) after checking that the three are points of the drawing and
// different; switches the triangles and traced contours on. `sin_redibujo` 0 redraws lightly.
void MDT_Crea_Triangulo(int32_t a, int32_t b, int32_t c, int16_t sin_redibujo);

// One more triangle slot (0, 0, 0) at the end of the model (slot 0 when it has no triangle).
void MDT_Tri_Anade();

// Inserts point p into the model, splitting the triangle that holds it into three (or, on a side,
// both triangles of that side into two) and giving the point the model's height there. p below 1
// creates a point at (x, y) (code "I") and receives its index. Nothing at all without a model,
// off the model or at a corner of the triangle found.
void MDT_pto_inserta(int32_t& p, double x, double y);

// Gives each vertex of polyline `pol` that lies on the model the model's height there.
void MDT_Pol_Proyecta(int32_t pol);

} // namespace qlm
