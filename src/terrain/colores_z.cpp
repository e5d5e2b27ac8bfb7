/*
 * Two builders each replace the shared ramp whole, and the lookup reads it with the current view's
 * height limits. A ramp must be built first: with an empty table the lookup gives white.
 */
#include "terrain/colores_z.h"

#include <cmath>

namespace qlm {

void Colores_Z_Tabla() {
    // magenta, red, yellow, green, cyan, blue (red + 256 green + 65536 blue)
    Colores_Z.Tabla = {0xFF00FF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000};
    Colores_Z.Colores_Z_Pasos = int32_t(Colores_Z.Tabla.size());
}

void Colores_Pon() {
    Colores_Z.Tabla.clear();
    for (int k = 0; k < 16; ++k) {
        int r = 80 + k * 11, g = k * 10;
        Colores_Z.Tabla.push_back(r | (g << 8) | (g << 16));
    }
    Colores_Z.Colores_Z_Pasos = int32_t(Colores_Z.Tabla.size());
}

int32_t Color_de_Z_Punto(double z) {
    constexpr int32_t blanco = 16777215;
    if (z == 0) return blanco;
    const auto& v = W.Vista_Estado;
    int32_t pasos = Colores_Z.Colores_Z_Pasos > 0 ? Colores_Z.Colores_Z_Pasos : 1;
    double paso = std::abs(v.ZMax - v.ZMin) / pasos;
    if (paso == 0) paso = 1;
    // An exact half goes to the even index by default: ZMin 100, ZMax 160 and six colours make
    // steps of 10, so 125 gives 2.5, then 2, yellow.
    double k = std::nearbyint(std::abs(z - v.ZMin) / paso);
    if (k < 0 || k >= double(Colores_Z.Tabla.size())) return blanco;
    return Colores_Z.Tabla[size_t(k)];
}

} // namespace qlm
