#include "view/figura_goma.h"

#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "view/transformaciones.h"

#include <QPointF>
#include <cmath>
#include <vector>

namespace qlm {

double Angulo_desde_X(double a) {
    if (a <= 100) return 100 - a;
    if (a <= 300) return a - 100;
    return 500 - a;
}

void Figura_Goma(Picture& img, double X1, double Y1, double X2, double Y2, QString& texto, double& XA, double& YA) {
    double az = 0, d = 0;
    Azimut_Distancia(X1, Y1, X2, Y2, az, d);
    texto = Formato_Num(Angulo_desde_X(az), 4);
    // Picture geometry: reference arm of 40 pixels, arc of 25 pixels, text anchor at 45 pixels on
    // the bisector. Screen y grows downwards, so a world azimuth a points at (sin a, -cos a).
    const double px = Pantalla_X(X1), py = Pantalla_Y(Y1);
    img.Line(px, py, px + 40, py);
    const double a0 = 100 * Gon_a_Radian;   // +X
    const double a1 = az * Gon_a_Radian;
    double barrido = a1 - a0;
    if (barrido > 200 * Gon_a_Radian) barrido -= 400 * Gon_a_Radian;
    if (barrido < -200 * Gon_a_Radian) barrido += 400 * Gon_a_Radian;
    std::vector<QPointF> arco;
    const int pasos = 24;
    for (int i = 0; i <= pasos; ++i) {
        const double a = a0 + barrido * i / pasos;
        arco.emplace_back(px + 25 * std::sin(a), py - 25 * std::cos(a));
    }
    img.Polilinea(arco.data(), int(arco.size()), -1, img.DrawWidth);
    const double am = a0 + barrido / 2;
    const double k = W.Vista_Estado.K != 0 ? W.Vista_Estado.K : 1;
    XA = X1 + 45 * W.Vista_Estado.Escala * std::sin(am);
    YA = Y1 + 45 * W.Vista_Estado.Escala / k * std::cos(am);
}

} // namespace qlm
