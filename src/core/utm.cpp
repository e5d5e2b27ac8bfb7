#include "core/utm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qlm {

namespace {

// WGS84 and the UTM scale on the central meridian.
constexpr double kA = 6378137;
constexpr double kF = 1 / 298.257223563;
constexpr double kK0 = 0.9996;
constexpr double kGrado = std::numbers::pi / 180;

// Krüger's series of the transverse Mercator in the third flattening n, to n^6: the rectifying
// radius and the coefficients of the forward (alfa) and inverse (beta) trigonometric series. Their
// truncation error stays below a micrometre within 4000 km of the central meridian.
struct Serie {
    double e, e2, radio;
    std::array<double, 6> alfa, beta;
};

Serie serie() {
    const double n = kF / (2 - kF), n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    Serie s;
    s.e2 = kF * (2 - kF);
    s.e = std::sqrt(s.e2);
    s.radio = kA / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
    s.alfa = {n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
              13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
              61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
              49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
              34729 * n5 / 80640 - 3418889 * n6 / 1995840,
              212378941 * n6 / 319334400};
    s.beta = {n / 2 - 2 * n2 / 3 + 37 * n3 / 96 - n4 / 360 - 81 * n5 / 512 + 96199 * n6 / 604800,
              n2 / 48 + n3 / 15 - 437 * n4 / 1440 + 46 * n5 / 105 - 1118711 * n6 / 3870720,
              17 * n3 / 480 - 37 * n4 / 840 - 209 * n5 / 4480 + 5569 * n6 / 90720,
              4397 * n4 / 161280 - 11 * n5 / 504 - 830251 * n6 / 7257600,
              4583 * n5 / 161280 - 108847 * n6 / 3991680,
              20648693 * n6 / 638668800};
    return s;
}

const Serie& S() {
    static const Serie s = serie();
    return s;
}

// A step that fails (a division by zero at 90 degrees from the meridian) leaves its value at 0.
double paso(double v) { return std::isfinite(v) ? v : 0.0; }

// The tangent of the conformal latitude from that of the geographic one.
double tau_conforme(double tau, const Serie& s) {
    const double sigma = std::sinh(s.e * std::atanh(s.e * tau / std::hypot(1.0, tau)));
    return tau * std::hypot(1.0, sigma) - sigma * std::hypot(1.0, tau);
}

// Its inverse, by Newton's method (two or three steps reach the last bit).
double tau_geografica(double taup, const Serie& s) {
    double tau = taup;
    for (int i = 0; i < 8; ++i) {
        const double tp = tau_conforme(tau, s);
        const double d = (taup - tp) / std::hypot(1.0, tp) * (1 + (1 - s.e2) * tau * tau) / ((1 - s.e2) * std::hypot(1.0, tau));
        tau += d;
        if (!(std::fabs(d) > 1e-15 * std::max(1.0, std::fabs(tau)))) break;
    }
    return tau;
}

} // namespace

int16_t Huso_de_Longitud(double longitud) {
    const double z = std::floor(longitud / 6 + 31);
    return int16_t(std::clamp(z, 1.0, 60.0));
}

void UTM_a_Geo(double X, double Y, double& longitud, double& latitud, int16_t huso) {
    const Serie& s = S();
    int z = huso;
    if (z < 0) {
        Y -= 10000000;
        z = -z;
    }
    const double lambda0 = z * 6.0 - 183;
    const double xi = Y / (kK0 * s.radio), eta = (X - 500000) / (kK0 * s.radio);
    double xip = xi, etap = eta;
    for (int j = 1; j <= 6; ++j) {
        xip -= s.beta[size_t(j - 1)] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
        etap -= s.beta[size_t(j - 1)] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
    }
    const double taup = paso(std::sin(xip) / std::hypot(std::sinh(etap), std::cos(xip)));
    longitud = std::atan2(std::sinh(etap), std::cos(xip)) / kGrado + lambda0;
    latitud = std::atan(tau_geografica(taup, s)) / kGrado;
}

void Geo_a_UTM(double longitud, double latitud, double& X, double& Y, int16_t huso) {
    const Serie& s = S();
    const bool sur = latitud < 0;
    const double phi = std::fabs(latitud) * kGrado;
    const int z = huso != 0 ? std::abs(int(huso)) : Huso_de_Longitud(longitud);
    const double dl = (longitud - (z * 6.0 - 183)) * kGrado;
    const double taup = tau_conforme(std::tan(phi), s);
    const double xip = std::atan2(taup, std::cos(dl));
    const double etap = paso(std::asinh(std::sin(dl) / std::hypot(taup, std::cos(dl))));
    double xi = xip, eta = etap;
    for (int j = 1; j <= 6; ++j) {
        xi += s.alfa[size_t(j - 1)] * std::sin(2 * j * xip) * std::cosh(2 * j * etap);
        eta += s.alfa[size_t(j - 1)] * std::cos(2 * j * xip) * std::sinh(2 * j * etap);
    }
    X = kK0 * s.radio * eta + 500000;
    Y = kK0 * s.radio * xi;
    if (sur) Y = 10000000 - Y;
}

} // namespace qlm
