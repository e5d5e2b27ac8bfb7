// The regions between two lines of a cross section, each bounded by the two lines alone, and the
// points where two segments of them meet, decided with exact predicates: no distance tolerance
// anywhere, so that a vertex a micrometre or 1e-12 off the other line is off it, and one on it is
// on it.
//
// Both lines run with X (offset) not decreasing and Y the elevation; a run of vertices at one
// offset is a vertical step. A line that turns back is taken, to find where the pieces part, as
// standing vertically where it does, at the offset it had reached; the rings keep its vertices.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// A corner of a piece: a vertex of the first line or of the second (its position in the line,
// from 0), or a new point where the lines cross or where a line is cut by the vertical at the end
// of the stretch both lines cover. X and Y are those of the new point.
struct Esquina_Pieza {
    enum class Origen : uint8_t { Primera, Segunda, Nueva };
    Origen origen = Origen::Nueva;
    int32_t k = -1;
    double x = 0, y = 0;
    bool operator==(const Esquina_Pieza& o) const {
        return origen == o.origen && (origen == Origen::Nueva ? x == o.x && y == o.y : k == o.k);
    }
};

// One region where the first line lies above the second (signo +1) or below it (-1): its ring,
// along the first line from left to right (positions 0..fin_primera), then back along the second
// line; open, without its first corner repeated. Repeated corners and spikes of no width are not
// in it: a step that goes beyond where it ends and back adds nothing.
struct Pieza_Lineas {
    int signo = 0;
    std::vector<Esquina_Pieza> anillo;
    int32_t fin_primera = 0;
};

// The regions between the two lines over the stretch both cover, left to right: they meet where
// the lines cross or touch (at a crossing, a vertex of one on the other, or where the lines part
// at a vertical step), and close with the vertical between the lines at the ends of the stretch
// (a line beginning or ending with a vertical step, at its foot). Two regions of one kind that
// touch only at a point are two pieces. Where the lines lie together there is none; none either
// for a line with a coordinate that is not a number.
std::vector<Pieza_Lineas> Piezas_Entre_Lineas(std::span<const double> x1, std::span<const double> y1,
                                              std::span<const double> x2, std::span<const double> y2);

// Where the closed segments q1-q2 (of the second line) and p1-p2 (of the first) meet: no point,
// one point (a vertex lying on the other segment keeps its own coordinates; otherwise the crossing
// of the two, as the pieces above take it), or the two ends of the stretch they share, in the
// order of p1-p2.
struct Encuentro_Segmentos {
    int n = 0;
    double x[2] = {0, 0}, y[2] = {0, 0};
};
Encuentro_Segmentos Encuentro_Exacto(double qx1, double qy1, double qx2, double qy2, double px1, double py1, double px2,
                                     double py2);

} // namespace qlm
