#include "view/marcas_referencia.h"
#include "view/pintura_servicios.h"

#include "view/interaccion.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/marcas.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

double Marcas_Paso(double escala) {
    const float v = static_cast<float>(50.0 * escala);
    // Each range is closed at both ends and tested from the smallest, so a value on a boundary
    // takes the lower range; the bounds are compared in single precision.
    static const double serie[] = {0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000,
                                   5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000,
                                   2000000, 5000000, 10000000};
    if (v < 0) return 0;
    for (size_t i = 0; i + 1 < std::size(serie); ++i)
        if (v <= static_cast<float>(serie[i + 1])) return serie[i];
    return 0;
}

void Marcas_Dibuja() {
    auto& v = W.Vista_Estado;
    double paso = Marcas_Paso(v.Escala);
    if (paso == 0) return;
    // The step of the lines becomes the snap step, so the cursor snaps to the lines shown. A step
    // the user typed stays the snap step: the lines are drawn at it while they are at least five
    // pixels apart, and at the round step otherwise.
    if (Inter.Reja_Tecleada && Inter.Intervalo_Reja > 0) {
        if (Inter.Intervalo_Reja >= 5 * v.Escala) paso = Inter.Intervalo_Reja;
    } else {
        Inter.Intervalo_Reja = paso;
    }
    Picture& pic = Pic_Dibujo();
    const double ancho = pic.Ancho(), alto = pic.Alto();
    const double nx = std::floor(ancho * v.Escala / paso) + 5;
    const double ny = std::floor(alto * v.Escala / paso) + 5;
    if (nx > 5000000) return;
    const float xs = static_cast<float>(std::floor(v.X0 / (5 * paso)) * 5 * paso);
    const float ys = static_cast<float>(std::floor(v.Y0 / (5 * paso)) * 5 * paso);
    constexpr int32_t claro = RGB(128, 128, 128), oscuro = RGB(64, 64, 64);
    for (int64_t i = 1; i <= int64_t(nx); ++i) {
        const int32_t px = Pantalla_X(xs + i * paso);
        if (px >= -4) pic.Line(px, -10, px, alto + 10, i % 5 == 0 ? claro : oscuro);
    }
    for (int64_t i = 1; i <= int64_t(ny); ++i) {
        const int32_t py = Pantalla_Y(ys + i * paso);
        if (py >= -4) pic.Line(-10, py, ancho + 10, py, i % 5 == 0 ? claro : oscuro);
    }
    const double x0 = Pantalla_X(0.0), y0 = Pantalla_Y(0.0);
    pic.DrawStyle = 1;
    pic.Line(x0, -10, x0, alto + 10, Color_QB(12));
    pic.Line(-10, y0, ancho + 10, y0, Color_QB(10));
    pic.Circle(x0, y0, 3, Color_QB(15));
    pic.DrawStyle = 0;
}

void Cuadricula_Orden() { Pintura_Servicios().Dibuja_Cuadricula(Pic_Dibujo()); }

} // namespace qlm
