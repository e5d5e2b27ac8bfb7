// Marks of the polyline editing commands straight on the drawing picture: the dotted guide ray
// through a segment, and the small circles on the points a command computes. The next redraw
// removes them.
#pragma once

#include <cstdint>

namespace qlm {

// The dotted prolongation of segment a-b beyond both ends (three times the drawing's extent), in
// white, with small circles on a and b; a = b = 0 draws the guide ray of the extend commands.
void Dibuja_Rayo(int32_t a, int32_t b);

// A circle of `radio` pixels around the world point (x, y); colour -1 is the picture's pen.
void Marca_Circulo(double x, double y, double radio, int32_t color = -1);

} // namespace qlm
