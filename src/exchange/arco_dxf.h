// The arc through three points in the terms of an exchange format.
// Kernel: plain values, no state.
#pragma once

namespace qlm {

// The centre, radius and end angles of the arc through three points, as an exchange format wants
// them: degrees counter-clockwise from east, the arc running counter-clockwise from A1 to A3.
// When the points turn clockwise the angles are handed over swapped, so the same arc is meant.
// Points on one line (or within 0.0001 of one level or one vertical) give R 100000, centre (0, 0)
// and angles 0.
struct Arco_Tres_Puntos {
    double CX = 0, CY = 0, R = 0, A1 = 0, A3 = 0;
};
Arco_Tres_Puntos Arco_DXF_Tres_Puntos(double x1, double y1, double x2, double y2, double x3, double y3);

} // namespace qlm
