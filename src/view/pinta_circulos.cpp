// Circles and arcs of polylines: the whole circle about a centre, on a diameter, through three
// points; the three-point arc; the 20-sided figures of the 3D view.
#include "core/estado.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/pinta_polilineas_pasos.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"

#include <cmath>

namespace qlm {

using namespace pinta;

// Draws a circle from its centre and a point on the rim, as the ellipse inside the pixel box of
// its four extremes. A radius above 10000 is not drawn, nor is a circle so small that its box
// shrinks to one pixel.
void Arco_Dibuja_Pol(Picture& Imagen, double Xc, double Yc, double X, double Y, int32_t Color) {
    double az, r;
    Azimut_Distancia(Xc, Yc, X, Y, az, r);
    if (r > 10000) return;
    auto c = Conversor::Actual();
    int izq = c.X(Xc - r), der = c.X(Xc + r), bajo = c.Y(Yc - r), alto = c.Y(Yc + r), nx = c.X(Xc);
    if (izq == der && der == nx && bajo == alto) return;
    Lienzo l(Imagen);
    l.Elipse(izq, alto, der, bajo);
    Pdf_Elipse(izq, alto, der, bajo, Color, 1);
}

// The two points are the ends of a diameter: (0, 0) and (10, 0) give the centre (5, 0) and radius
// 5.
void Arco_Medio(Picture& Imagen, double X1, double Y1, double X2, double Y2, int32_t Color) {
    Arco_Dibuja_Pol(Imagen, (X2 + X1) / 2, (Y1 + Y2) / 2, X2, Y2, Color);
}

void Arco_Tres_Puntos(Picture& Imagen, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                      int32_t Color) {
    double xc, yc, r;
    // Three points in a line have no circle: nothing is drawn (rather than a circle about the origin).
    if (!pinta::Circulo_Tres_Puntos(X1, Y1, X2, Y2, X3, Y3, xc, yc, r)) return;
    Arco_Dibuja_Pol(Imagen, xc, yc, X1, Y1, Color);
}

void Arco_Dibuja(Picture& Imagen, double xa, double ya, double xm, double ym, double xb, double yb, int32_t color) {
    // A middle point practically on one of the ends does not fix a circle.
    if (std::hypot(xm - xa, ym - ya) < 0.003 || std::hypot(xm - xb, ym - yb) < 0.003) return;
    if (Azimut_Puntos(xa, ya, xb, yb) > Azimut_Puntos(xa, ya, xm, ym)) {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    double xc, yc, r;
    if (!pinta::Circulo_Tres_Puntos(xa, ya, xm, ym, xb, yb, xc, yc, r)) return;
    auto c = Conversor::Actual();
    // Radius and chord are tested in pixels: under 2 the arc would be no more than a dot.
    if (r / c.Escala < 2) return;
    double pxa = c.Xr(xa), pya = c.Yr(ya), pxb = c.Xr(xb), pyb = c.Yr(yb);
    if (std::hypot(pxb - pxa, pyb - pya) < 2) return;
    // Qt angles: degrees counter-clockwise from +X in a y-up frame; the arc runs from A to B
    // through M, which lies on the clockwise side after the exchange above.
    double cx = c.Xr(xc), cy = c.Yr(yc);
    // K stretches the vertical, so the circle becomes an ellipse on screen. Dividing each offset
    // by its own radius gives the angle along that ellipse, and the minus sign turns the downward
    // pixel axis up.
    double rx = r / c.Escala, ry = r * c.K / c.Escala;
    auto ang = [&](double px, double py) { return std::atan2(-(py - cy) / ry, (px - cx) / rx) * 180 / M_PI; };
    double a0 = ang(pxa, pya), a1 = ang(pxb, pyb), am = ang(c.Xr(xm), c.Yr(ym));
    double barrido = a1 - a0;
    // d is the counter-clockwise travel from A to M, between 0 and 360. If M is not within the
    // sweep, the arc goes round the other way. With A at 10, B at 50 and M at 200, the sweep is 40
    // but d is 190, so it becomes -320 and passes through M.
    auto dentro = [&](double a, double b) {
        double d = std::fmod(am - a0 + 720, 360.0);
        return b >= 0 ? d <= b : d >= 360 + b;
    };
    if (barrido > 0 && !dentro(a0, barrido)) barrido -= 360;
    else if (barrido < 0 && !dentro(a0, barrido)) barrido += 360;
    QRectF caja(cx - rx, cy - ry, 2 * rx, 2 * ry);
    if (std::abs(cx) > 1e6 || std::abs(cy) > 1e6) return;
    if (Imagen.DrawMode == Picture::Modo_Xor) {
        // A rubber arc goes to the overlays; they draw counter-clockwise, so a clockwise sweep
        // runs from B back to A.
        const bool ccw = barrido >= 0;
        Imagen.Arco(caja.left(), caja.top(), caja.right(), caja.bottom(), ccw ? pxa : pxb, ccw ? pya : pyb,
                    ccw ? pxb : pxa, ccw ? pyb : pya, -1, Imagen.DrawWidth);
        return;
    }
    Lienzo l(Imagen);
    if (!l.Activo()) return;
    l.Pluma();
    // Qt takes arc angles in sixteenths of a degree, so 90 degrees is passed as 1440.
    l.P().drawArc(caja, int(std::lround(a0 * 16)), int(std::lround(barrido * 16)));
    if (Pdf()) {
        QPainter* dc = Pintores.DC_Dibujo;
        // White would vanish on the page, so it is printed in black.
        QPen pen(Color_De_RGB(color == 16777215 ? 0 : color));
        dc->setPen(pen);
        dc->setBrush(Qt::NoBrush);
        dc->drawArc(caja, int(std::lround(a0 * 16)), int(std::lround(barrido * 16)));
    }
}

// Draws the figure as straight chords, because a tilted circle is no longer an upright ellipse.
// The elevation of the first vertex serves for the whole figure, which is therefore flat before it
// is turned.
void Pintor_Pol::Circulos_3D(int32_t v1, int32_t v2, int32_t v3) {
    const auto& e = En3D_Estado;
    const Trabajo& w = W;
    auto dato = [](const Arreglo<double>& a, int32_t i) { return i <= a.Limite_Superior() ? a[i] : 0.0; };
    double x1 = dato(w.PtoX, v1), y1 = dato(w.PtoY, v1), z = dato(w.PtoZ, v1);
    double x2 = dato(w.PtoX, v2), y2 = dato(w.PtoY, v2);
    double x3 = v3 ? dato(w.PtoX, v3) : 0, y3 = v3 ? dato(w.PtoY, v3) : 0;
    std::vector<std::pair<QPointF, QPointF>> cuerdas;
    double xc = 0, yc = 0, r = 100000;
    if (Tipo == 3 || Tipo == 5) {
        if (!pinta::Circulo_Tres_Puntos(x1, y1, x2, y2, x3, y3, xc, yc, r)) {
            xc = yc = 0;
            r = 100000;
        }
    } else if (Tipo == 2) {
        xc = x1;
        yc = y1;
        r = std::hypot(x2 - x1, y2 - y1);
    } else {
        xc = (x1 + x2) / 2;
        yc = (y1 + y2) / 2;
        r = std::hypot(x1 - xc, y1 - yc);
    }
    if (Tipo == 3) {
        // A three-point arc becomes four chords: each half is broken at the point of the circle
        // facing the middle of its own chord.
        QPointF m1 = Polar(xc, yc, Azimut_Puntos(xc, yc, (x1 + x2) / 2, (y1 + y2) / 2), r);
        QPointF m2 = Polar(xc, yc, Azimut_Puntos(xc, yc, (x2 + x3) / 2, (y2 + y3) / 2), r);
        cuerdas = {{{x1, y1}, m1}, {{x2, y2}, m1}, {{x2, y2}, m2}, {{x3, y3}, m2}};
    } else {
        // Angles are in gradians, so 20 steps of 20 make the full turn of 400.
        for (int k = 1; k <= 20; ++k) cuerdas.push_back({Polar(xc, yc, 20.0 * (k - 1), r), Polar(xc, yc, 20.0 * k, r)});
    }
    const double ex = e.Exageracion == 0 ? 1 : e.Exageracion;
    // The elevation is exaggerated before the turn about the scene's centre, so the stretch
    // follows the model's vertical and not the screen's.
    auto gira = [&](QPointF p) {
        auto g = Coordenadas_Gira(p.x() - e.Xc, p.y() - e.Yc, (z - e.Zc) * ex, e.Rx, e.Ry, e.Rz + e.Of);
        return QPoint(C.X_Sin(g.x), C.Y_Sin(g.y));
    };
    L.Pluma(Tipo == 5 ? 255 : Color_Relleno_Actual);
    for (auto& [a, b] : cuerdas) L.P().drawLine(gira(a), gira(b));
}

} // namespace qlm
