#include "view/pinta_geometria.h"

#include <cmath>

namespace qlm::pinta {

int64_t CLng(double x) { return int64_t(std::nearbyint(x)); }

void Azimut_Distancia(double x1, double y1, double x2, double y2, double& az, double& dist) {
    double dx = x2 - x1, dy = y2 - y1;
    dist = std::sqrt(dx * dx + dy * dy);
    if (dist == 0) {
        az = 0;
        return;
    }
    az = std::atan2(dx, dy) * (200 / M_PI);
    if (az < 0) az += 400;
    if (az >= 400) az -= 400;
}

double Azimut(double x1, double y1, double x2, double y2) {
    double a, d;
    Azimut_Distancia(x1, y1, x2, y2, a, d);
    return a;
}

QPointF Polar(double x, double y, double az, double dist) {
    return {x + dist * std::sin(az * Gon_Rad), y + dist * std::cos(az * Gon_Rad)};
}

int32_t Color_Contrario(int32_t fondo, int32_t pluma) {
    constexpr int32_t blanco = 16777215, casi_negro = 3159088;
    if (pluma == fondo || (pluma == casi_negro && fondo == 0)) {
        if (pluma == 0 || pluma == casi_negro) return blanco;
        if (pluma == blanco) return 0;
    }
    return pluma;
}

int32_t Angulo_Texto_Ajusta(double orientacion) {
    auto e = int32_t(CLng(3600 - 9 * orientacion));
    if (e == 900 || e == 1800 || e == 2700 || e == 3600) ++e;
    return e;
}

bool Circulo_Tres_Puntos(double x1, double y1, double x2, double y2, double x3, double y3,
                         double& xc, double& yc, double& r) {
    double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    if (std::abs(d) < 1e-12) return false;
    double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
    xc = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
    yc = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
    r = std::hypot(x1 - xc, y1 - yc);
    return true;
}

int32_t QBColor(int n) {
    static constexpr int32_t paleta[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                           0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                           0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return paleta[n & 15];
}

} // namespace qlm::pinta
