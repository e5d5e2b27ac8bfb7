// How a triangle side meets a breakline segment.
#pragma once

#include <cstdint>

namespace qlm {

// Segment P1-P2 (the triangle side) against P3-P4 (the breakline), exact comparisons: 3 the same
// segment, 2 they share an end point, 0 they cross or touch, 1 anything else (a degenerate
// segment, parallel segments, segments apart). A vertical or horizontal first segment is tested
// with P1 moved by 1 mm, so that the straddle tests never meet a zero-length direction.
int32_t Segmentos_Cruce_Tipo(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

} // namespace qlm
