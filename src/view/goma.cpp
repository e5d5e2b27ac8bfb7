/*
 * Measures and draws the angle between the east direction and the line from vertex to point. The
 * azimuth picks the angle and its bisector, the bisector gives the label point, and that point
 * then decides which way round the arc is drawn.
 */
#include "view/goma.h"

#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "view/pinta_geometria.h"
#include "work/pintores_estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

void Goma_Angulo(double x0, double y0, double x1, double y1, QString& texto, double& x2, double& y2, int) {
    double a1 = 0, d1 = 0;
    Azimut_Distancia(x0, y0, x1, y1, a1, d1);
    const QPointF e = pinta::Polar(x0, y0, 100, d1);
    double delta = 0, s = 0;
    bool hay = true;
    double m = 0;
    if (a1 >= 0 && a1 <= 100) {
        delta = 100 - a1;
        s = -1;
        m = a1 + delta / 2;
    } else if (a1 > 100 && a1 <= 300) {
        delta = a1 - 100;
        s = 1;
        m = 100 + delta / 2;
    } else if (a1 > 300 && a1 <= 400) {
        // Here the angle passes through north: azimuth 350 gives 200 - 50 = 150, and the bisector
        // 350 + 75 = 425 is the direction 25.
        delta = 200 - (a1 - 300);
        s = -1;
        m = a1 + delta / 2;
    } else {
        hay = false;
    }
    if (hay) {
        const QPointF b = pinta::Polar(x0, y0, m, d1);
        x2 = b.x();
        y2 = b.y();
    }
    texto = Formato_Num(delta, 4);

    const double az1 = Azimut_Puntos(x0, y0, x1, y1), azm = Azimut_Puntos(x0, y0, x2, y2), aze = Azimut_Puntos(x0, y0, e.x(), e.y());
    const double lo = std::min(az1, aze), hi = std::max(az1, aze);
    // The bisector tells which of the two arcs is wanted: for azimuth 40 it lies at 70, between 40
    // and 100, so the arc starts at east and ends at 40.
    const bool entre = azm > lo && azm < hi;
    const double inicio = entre ? hi : lo, fin = entre ? lo : hi;
    auto angulo = [](double az) {
        double t = 400 - az + 100;
        if (t > 400) t -= 400;
        return t * 3.141592654 / 200;
    };
    const double ti = angulo(inicio), tf = angulo(fin);

    Picture& pic = Pic_Dibujo();
    const auto& v = W.Vista_Estado;
    const double dx = Pintores.Desplaza_X, dy = Pintores.Desplaza_Y;
    const double cx = Pantalla_X(x0 + dx), cy = Pantalla_Y(y0 + dy);
    const double ex = Pantalla_X(e.x() + dx), ey = Pantalla_Y(e.y() + dy);
    pic.DrawStyle = 2;
    const double r = v.Escala != 0 ? d1 / v.Escala : 0;
    if (r > 0 && ti != tf)
        pic.Arco(cx - r, cy - r, cx + r, cy + r, cx + r * std::cos(ti), cy - r * std::sin(ti), cx + r * std::cos(tf),
                 cy - r * std::sin(tf), -1, pic.DrawWidth);
    pic.Line(cx, cy, ex, ey);
    pic.DrawStyle = 0;
    pic.Circle(ex, ey, 2);
    // Moved last, since the arc's sense was worked out from the unshifted label point; a label
    // within 15 pixels of the point's height moves 30 pixels.
    if (v.Escala != 0 && std::fabs(y2 - y1) / v.Escala < 15) y2 += s * 30 * v.Escala;
}

} // namespace qlm
