// Whether a point lies on a side between its ends: within half a millimetre of the side's line,
// the decision that splits a breakline at a survey point and takes a flat triangle off a model's
// border. It is taken on the coordinates themselves, so a point that far off either side of the
// line counts the same whatever the decimals of the three points.
#pragma once

namespace qlm {

// How far from a side's line a point between its ends may lie and still lie on it (metres): half
// the millimetre the coordinates are taken to.
inline constexpr double Rotura_Sobre_Lado = 0.0005;

// Where the point (px, py) lies on the side a-b: its place along the side (0 at a, 1 at b) when
// its foot on the line falls strictly between a and b and it lies within Rotura_Sobre_Lado of the
// line; -1 otherwise (a side of no length included). The binary rounding of the coordinates (a
// few nanometres at survey coordinates) does not count against the window: a point typed half a
// millimetre off the line lies on it.
double Lugar_Sobre_Lado(double px, double py, double ax, double ay, double bx, double by);

} // namespace qlm
