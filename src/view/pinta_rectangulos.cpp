/*
 * Measures the angle at a vertex and builds rectangles from three points, in world coordinates
 * with 400 angular units to a turn. Both rectangles start from the foot of P1 on the base P2-P3.
 * The figure functions only compute; the drawing functions call them, convert to pixels as they
 * stroke, and on request store the result in Rectangulos_Estado.
 */
#include "view/pinta_rectangulos.h"

#include "core/estado.h"
#include "view/pinta_cotas.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/marcas.h"

namespace qlm {

using namespace pinta;

// The difference of the two azimuths is brought into one turn and then folded, so the order of the
// sides does not matter: azimuths 350 and 50 give -300, then 100; 10 and 310 give 300, folded to
// 100.
double Bisectriz2(double x1, double y1, double xv, double yv, double x2, double y2, double& d1, double& d2) {
    double a1, a2;
    Azimut_Distancia(xv, yv, x1, y1, a1, d1);
    Azimut_Distancia(xv, yv, x2, y2, a2, d2);
    double a = a2 - a1;
    if (a < 0) a += 400;
    if (a > 400) a -= 400;
    if (a > 200) a = 400 - a;
    return a;
}

namespace {
// Foot of the perpendicular from P1 on the line P2-P3; false when it cannot be found (a vertical
// base with P1 on it), in which case nothing is drawn.
bool Pie(QPointF p1, QPointF p2, QPointF p3, double& az, QPointF& f) {
    az = Azimut_Puntos(p2.x(), p2.y(), p3.x(), p3.y());
    double dx = p3.x() - p2.x(), dy = p3.y() - p2.y(), l2 = dx * dx + dy * dy;
    if (l2 == 0) return false;
    // t runs from 0 at P2 to 1 at P3 and is not clamped, so the foot may fall beyond either end.
    // With P2 (0,0), P3 (10,0) and P1 (4,3), t is 40/100 = 0.4 and the foot is (4,0).
    double t = ((p1.x() - p2.x()) * dx + (p1.y() - p2.y()) * dy) / l2;
    f = QPointF(p2.x() + t * dx, p2.y() + t * dy);
    return true;
}

void Linea(Lienzo& L, QPointF a, QPointF b, int32_t color) {
    if (!L.Activo()) return;
    auto c = Conversor::Actual();
    // With the XOR pen the band is a rubber figure: it goes to the picture's overlays, so that
    // drawing it again removes it.
    if (L.Pic.DrawMode == Picture::Modo_Xor) {
        L.Pic.Line(c.X_Sin(a.x()), c.Y_Sin(a.y()), c.X_Sin(b.x()), c.Y_Sin(b.y()), color);
        return;
    }
    L.Pluma(color);
    L.P().drawLine(QPoint(c.X_Sin(a.x()), c.Y_Sin(a.y())), QPoint(c.X_Sin(b.x()), c.Y_Sin(b.y())));
}
} // namespace

bool Rectangulo_Traza_Figura(double x1, double y1, double x2, double y2, double x3, double y3,
                             Rectangulo_3P_Datos& r) {
    QPointF P1(x1, y1), P2(x2, y2), P3(x3, y3), F;
    double az;
    if (!Pie(P1, P2, P3, az, F)) return false;
    const double w = Dist_Punto_Recta(P1, F, P3);
    const QPointF K1 = Polar(F, az + 100, w), K2 = Polar(P3, az + 100, w), K3 = Polar(F, az - 100, w),
                  K4 = Polar(P3, az - 100, w);
    r.Eje_Inicio = P3;
    r.Eje_Fin = F;
    // Two corners at F, then two at P3, crossing sides between them so that the outline never cuts
    // itself; Dos_Puntos_Traza relies on this order for its sides.
    r.Esquinas = {K1, K3, K4, K2};
    r.Largo = std::hypot(F.x() - x3, F.y() - y3);
    r.Ancho = 2 * w;
    r.Semiancho = w;
    r.Sentido = x2 < x3 ? -1 : 0;
    return true;
}

bool Rectangulo_Area_Figura(double x1, double y1, double x2, double y2, double x3, double y3,
                            Rectangulo_3P_Datos& r) {
    QPointF P1(x1, y1), P2(x2, y2), P3(x3, y3), F;
    double az;
    if (!Pie(P1, P2, P3, az, F)) return false;
    // Shifting the base by the perpendicular F-P1 puts the opposite side through P1: for P2 (0,0),
    // P3 (10,0), P1 (4,3) the corners are (10,0), (10,3), (0,3), (0,0).
    const QPointF v = P1 - F;
    r.Eje_Inicio = P3;
    r.Eje_Fin = F;
    r.Esquinas = {P3, P3 + v, P2 + v, P2};
    return true;
}

void Dos_Puntos_Traza(Picture& Imagen, double x1, double y1, double x2, double y2, double x3, double y3,
                      int ancho, bool guardar) {
    Rectangulo_3P_Datos f;
    if (!Rectangulo_Traza_Figura(x1, y1, x2, y2, x3, y3, f)) return;
    Imagen.DrawWidth = ancho;
    const auto& k = f.Esquinas;             // K1, K3, K4, K2
    {
        Lienzo L(Imagen);
        Linea(L, f.Eje_Inicio, f.Eje_Fin, Color_QB(11));
        Linea(L, k[0], k[3], Color_QB(15));
        Linea(L, k[1], k[2], Color_QB(15));
        Linea(L, k[0], k[1], Color_QB(15));
        Linea(L, k[3], k[2], Color_QB(15));
    }
    if (!guardar) return;
    auto& r = Rectangulos_Estado.Rectangulo_3P;
    // The computed figure carries Relleno 0, so the stored fill choice is set aside and put back
    // after the copy.
    const int16_t relleno = r.Relleno;
    r = f;
    r.Relleno = relleno;
}

void Dos_Puntos_Area(Picture& Imagen, double x1, double y1, double x2, double y2, double x3, double y3,
                     bool guardar) {
    Rectangulo_3P_Datos f;
    if (!Rectangulo_Area_Figura(x1, y1, x2, y2, x3, y3, f)) return;
    const QPointF P2(x2, y2), P3(x3, y3), Q3 = f.Esquinas[1], Q2 = f.Esquinas[2], F = f.Eje_Fin;
    Lienzo L(Imagen);
    Linea(L, Q2, Q3, Color_QB(15));
    Linea(L, P2, Q2, Color_QB(15));
    Linea(L, P3, Q3, Color_QB(15));
    auto& r = Rectangulos_Estado.Rectangulo_3P;
    // Only the corners are replaced; the stored axis, lengths and Relleno stay as they were.
    if (guardar) r.Esquinas = f.Esquinas;
    if (r.Relleno != 0 && L.Activo()) {
        auto c = Conversor::Actual();
        auto px = [&](QPointF p) { return QPoint(c.X_Sin(p.x()), c.Y_Sin(p.y())); };
        QPoint pol[5] = {px(P3), px(Q3), px(Q2), px(P2), px(P3)};
        int32_t color = P3.x() < F.x() ? 0x400000 : 0x004000;
        if (Imagen.DrawMode == Picture::Modo_Xor) {
            const QPointF q[5] = {pol[0], pol[1], pol[2], pol[3], pol[4]};
            Imagen.Poligono_Relleno(q, 5, color, 2);
        } else {
            L.Region(pol, 5, QBrush(Color_De_RGB(color)));
        }
    }
}

} // namespace qlm
