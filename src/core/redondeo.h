// Rounding to the nearest whole number with ties to even, as std::nearbyint gives it in the
// default rounding mode, without a call into the maths library: the painters round several
// numbers for every piece they fill.
#pragma once

#include <cmath>

namespace qlm {

inline double Redondeo_Par(double x) {
    // Below 2^52 adding 2^52 leaves no fraction bit, so the addition itself rounds.
    constexpr double dos52 = 4503599627370496.0;
    const double a = std::abs(x);
    if (!(a < dos52)) return std::nearbyint(x);
    return std::copysign((a + dos52) - dos52, x);
}

} // namespace qlm
