#include "core/utm.h"

#include <cmath>

namespace qlm {

namespace {

constexpr double kA = 6378137;          // semi-major axis
constexpr double kB = 6356752.314245;   // semi-minor axis
constexpr double kPi = 3.141592654;     // the program's pi for degrees and radians
constexpr double kK0 = 0.9996;          // scale on the central meridian

// A step that fails (a logarithm of 0, a division by zero) leaves its value at 0.
double paso(double v) { return std::isfinite(v) ? v : 0.0; }

struct Elipsoide {
    double e2, c;
};
Elipsoide elipsoide() {
    const double ep = std::pow(kA * kA - kB * kB, 0.5) / kB;
    return {ep * ep, kA * kA / kB};
}

// The meridian arc of the formulas (Bphi) for latitude phi.
double arco(double phi, const Elipsoide& e) {
    const double c2 = std::cos(phi) * std::cos(phi);
    const double A1 = std::sin(2 * phi), A2 = A1 * c2;
    const double J2 = phi + A1 / 2, J4 = (3 * J2 + A2) / 4, J6 = (5 * J4 + A2 * c2) / 3;
    const double alfa = 3.0 / 4.0 * e.e2, beta = 5.0 / 3.0 * alfa * alfa, gamma = 35.0 / 27.0 * alfa * alfa * alfa;
    return kK0 * e.c * (phi - alfa * J2 + beta * J4 - gamma * J6);
}

} // namespace

int16_t Huso_de_Longitud(double longitud) {
    const double z = std::floor(longitud / 6 + 31);
    return int16_t(std::clamp(z, 1.0, 60.0));
}

void UTM_a_Geo(double X, double Y, double& longitud, double& latitud, int16_t huso) {
    const Elipsoide e = elipsoide();
    int z = huso;
    if (z < 0) {
        Y -= 10000000;
        z = -z;
    }
    const double lambda0 = z * 6.0 - 183;
    const double fi = paso(Y / (6366197.724 * kK0));
    const double c2 = std::cos(fi) * std::cos(fi);
    const double nu = paso(e.c / std::pow(1 + e.e2 * c2, 0.5) * kK0);
    const double A = paso((X - 500000) / nu);
    const double B = paso((Y - arco(fi, e)) / nu);
    const double zeta = e.e2 * A * A / 2 * c2;
    const double xi = (1 - zeta / 3) * A;
    const double eta = (1 - zeta) * B + fi;
    const double senh = (std::exp(xi) - std::exp(-xi)) / 2;
    const double dl = paso(std::atan(senh / std::cos(eta)));
    const double tau = paso(std::atan(std::cos(dl) * std::tan(eta)));
    const double phi = fi + (1 + e.e2 * c2 - 1.5 * e.e2 * std::sin(fi) * std::cos(fi) * (tau - fi)) * (tau - fi);
    longitud = dl / kPi * 180 + lambda0;
    latitud = phi / kPi * 180;
}

void Geo_a_UTM(double longitud, double latitud, double& X, double& Y, int16_t huso) {
    const Elipsoide e = elipsoide();
    const bool sur = latitud < 0;
    const double lam = longitud * kPi / 180, phi = std::fabs(latitud) * kPi / 180;
    const int z = huso != 0 ? std::abs(int(huso)) : Huso_de_Longitud(longitud);
    const double dl = lam - (z * 6.0 - 183) * kPi / 180;
    const double c2 = std::cos(phi) * std::cos(phi);
    const double A = std::cos(phi) * std::sin(dl);
    const double xi = paso(0.5 * std::log((1 + A) / (1 - A)));
    const double eta = paso(std::atan(std::tan(phi) / std::cos(dl)) - phi);
    const double nu = paso(e.c / std::pow(1 + e.e2 * c2, 0.5) * kK0);
    const double zeta = e.e2 / 2 * xi * xi * c2;
    X = xi * nu * (1 + zeta / 3) + 500000;
    Y = eta * nu * (1 + zeta) + arco(phi, e);
    if (sur) Y = 10000000 - Y;
}

} // namespace qlm
