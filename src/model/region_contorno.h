// The closed region around a point formed by segments that may only cross one another: the
// segments are split at their crossings (and where an end of one lies on another), the pieces
// that bound no area are pruned, the faces of the plane they divide are walked, and the smallest
// face containing the point gives its outline. Kernel: no state, no drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

// A segment between two points (their indices; 0 when the end is no point of the drawing).
struct Tramo_Region {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t a = 0, b = 0;
};

// A vertex of the region: an existing point (punto above 0) or a crossing to make.
struct Nodo_Region {
    double x = 0, y = 0;
    int32_t punto = 0;
};

struct Region_Resultado {
    bool hallada = false;
    std::vector<Nodo_Region> vertices;     // counter-clockwise, not closed
    double area = 0;
};

// The outline of the face around (x, y). Ends and crossings closer than 0.005 in X and Y are one
// vertex; a crossing reuses the point `busca_punto` finds there (0: none).
Region_Resultado Region_Calcula(std::span<const Tramo_Region> tramos, double x, double y,
                                const std::function<int32_t(double, double)>& busca_punto);

// Command 3441, one click: the region around (x, y) among the polylines on layers that are on
// becomes a closed polyline of fill kind -54 on the current layer; crossings that are its vertices
// become points coded "X". Without one it says so and makes nothing.
void Contorno(double x, double y);

} // namespace qlm
