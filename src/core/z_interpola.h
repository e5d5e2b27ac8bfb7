// Height of a plan position over a triangle of three 3D points.
#pragma once

namespace qlm {

// The height at (x, y) over the triangle (x1, y1, z1), (x2, y2, z2), (x3, y3, z3): a corner's own
// height at that corner; otherwise the line from corner 1 through the position is carried to the
// line of corners 2 and 3, the height is taken along that side and then along the line. Inside
// the triangle this is the height of its plane. 0 when the two lines do not meet.
double Z_Interpola_Tramo(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                         double z3, double x, double y);

} // namespace qlm
