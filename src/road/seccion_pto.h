// A point and a line of a cross section: X the offset from the axis (negative to the left), Z the
// elevation.
#pragma once

#include <vector>

namespace qlm {

struct Pto_Sec {
    double X = 0, Z = 0;
    bool operator==(const Pto_Sec&) const = default;
};
using Linea_Sec = std::vector<Pto_Sec>;

} // namespace qlm
