// Which segment of a line of stations holds a given station, answered by bisection with the
// answer a scan of the segments in vertex order would give. The grade line and the
// superelevation diagram are such lines; where vertical curves or run-outs overlap their
// stations go back and forth, so a scan in order decides between the segments that hold a
// station.
//
// The segments are cut into runs of one direction (stations never falling, or never rising). In
// a run the segments holding a station are consecutive, so bisection finds the first or the last
// of them; the runs are then tried in order. There are as many runs as changes of direction,
// which a grade line or a diagram has only where curves overlap.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

class Tramos_Indice {
public:
    Tramos_Indice() = default;
    // Stations X[1..n] (element 0 unused); segment i runs from point i - 1 to point i.
    explicit Tramos_Indice(std::span<const double> X);

    // The first segment i (2..n) running left to right with X[i-1] <= x <= X[i]; a segment of
    // zero length is passed over. 0 when none.
    int32_t Primero_Creciente(double x) const;
    // The last segment i (2..n) whose station range holds x, either way, passing over vertical
    // ones (X[i-1] = X[i]). 0 when none.
    int32_t Ultimo_No_Vertical(double x) const;

    int32_t Puntos() const { return int32_t(x_.size()) - 1; }
    int32_t Tramos_Direccion() const { return int32_t(tramos_.size()); }

private:
    struct Tramo {
        int32_t a = 0, b = 0;              // segments a..b
        bool creciente = true;
    };
    std::vector<double> x_;                // X[0..n]
    std::vector<Tramo> tramos_;
};

} // namespace qlm
