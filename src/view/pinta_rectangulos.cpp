#include "view/pinta_rectangulos.h"

#include "core/estado.h"
#include "view/pinta_cotas.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/marcas.h"

namespace qlm {

using namespace pinta;

void Bisectriz(double x1, double y1, double xv, double yv, double x2, double y2, double& angulo, double& bisectriz) {
    double a1 = Azimut_Puntos(xv, yv, x1, y1), a2 = Azimut_Puntos(xv, yv, x2, y2);
    angulo = a2 - a1;
    if (angulo < 0) angulo += 400;
    bisectriz = a1 + angulo / 2;
    if (bisectriz > 400) bisectriz -= 400;
}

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
    double t = ((p1.x() - p2.x()) * dx + (p1.y() - p2.y()) * dy) / l2;
    f = QPointF(p2.x() + t * dx, p2.y() + t * dy);
    return true;
}

void Linea(Lienzo& L, QPointF a, QPointF b, int32_t color) {
    if (!L.Activo()) return;
    L.Pluma(color);
    auto c = Conversor::Actual();
    L.P().drawLine(QPoint(c.X_Sin(a.x()), c.Y_Sin(a.y())), QPoint(c.X_Sin(b.x()), c.Y_Sin(b.y())));
}
} // namespace

void Dos_Puntos_Traza(Picture& Imagen, double x1, double y1, double x2, double y2, double x3, double y3,
                      int ancho, bool guardar) {
    QPointF P1(x1, y1), P2(x2, y2), P3(x3, y3), F;
    double az;
    if (!Pie(P1, P2, P3, az, F)) return;
    const int16_t sentido = x2 < x3 ? -1 : 0;
    Imagen.DrawWidth = ancho;
    double w = Dist_Punto_Recta(P1, F, P3);
    QPointF K1 = Polar(F, az + 100, w), K2 = Polar(P3, az + 100, w), K3 = Polar(F, az - 100, w), K4 = Polar(P3, az - 100, w);
    {
        Lienzo L(Imagen);
        Linea(L, P3, F, Color_QB(11));
        Linea(L, K1, K2, Color_QB(15));
        Linea(L, K3, K4, Color_QB(15));
        Linea(L, K1, K3, Color_QB(15));
        Linea(L, K2, K4, Color_QB(15));
    }
    if (!guardar) return;
    auto& r = Rectangulos_Estado.Rectangulo_3P;
    r.Eje_Inicio = P3;
    r.Eje_Fin = F;
    r.Esquinas = {K1, K3, K4, K2};
    r.Largo = std::hypot(F.x() - x3, F.y() - y3);
    r.Ancho = 2 * w;
    r.Semiancho = w;
    r.Sentido = sentido;
}

void Dos_Puntos_Area(Picture& Imagen, double x1, double y1, double x2, double y2, double x3, double y3,
                     bool guardar) {
    QPointF P1(x1, y1), P2(x2, y2), P3(x3, y3), F;
    double az;
    if (!Pie(P1, P2, P3, az, F)) return;
    QPointF v = P1 - F;
    QPointF Q2 = P2 + v, Q3 = P3 + v;
    Lienzo L(Imagen);
    Linea(L, Q2, Q3, Color_QB(15));
    Linea(L, P2, Q2, Color_QB(15));
    Linea(L, P3, Q3, Color_QB(15));
    auto& r = Rectangulos_Estado.Rectangulo_3P;
    if (guardar) r.Esquinas = {P3, Q3, Q2, P2};
    if (r.Relleno != 0 && L.Activo()) {
        auto c = Conversor::Actual();
        auto px = [&](QPointF p) { return QPoint(c.X_Sin(p.x()), c.Y_Sin(p.y())); };
        QPoint pol[5] = {px(P3), px(Q3), px(Q2), px(P2), px(P3)};
        int32_t color = r.Esquinas[0].x() < F.x() ? 0x400000 : 0x004000;
        L.Region(pol, 5, QBrush(Color_De_RGB(color)));
    }
}

} // namespace qlm
