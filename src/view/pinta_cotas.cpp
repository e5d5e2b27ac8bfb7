/*
 * Works out where the parts of leader and dimension texts go, without drawing them. Coloca_Estilo
 * picks a layout by the text's style; the layout fills a Geometria_Texto with lines, arrowheads,
 * text cell and insertion point, and also writes results back into the text, such as its
 * orientation or measured value. Angles are azimuths in gradians: adding 100 is a quarter turn and
 * 200 the opposite direction. Sizes are multiples of the text height, so the figure grows with its
 * text.
 */
#include "view/pinta_cotas.h"

#include "core/numeros_texto.h"
#include "view/pinta_geometria.h"

#include <cmath>

namespace qlm::pinta {

namespace {
QPointF PP(QPointF a, double az, double d) { return Polar(a, az, d); }
double AZ(QPointF a, QPointF b) { return Azimut_Puntos(a.x(), a.y(), b.x(), b.y()); }
double Dist(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

// Intersection of the line a-b with the line c-d (a when a = b; false for parallel lines).
bool Cuadrante_Punto(QPointF a, QPointF b, QPointF c, QPointF d, QPointF& r) {
    if (a == b) {
        r = a;
        return true;
    }
    double d1x = b.x() - a.x(), d1y = b.y() - a.y(), d2x = d.x() - c.x(), d2y = d.y() - c.y();
    double den = d1x * d2y - d1y * d2x;
    if (std::abs(den) < 1e-15) return false;
    double t = ((c.x() - a.x()) * d2y - (c.y() - a.y()) * d2x) / den;
    r = QPointF(a.x() + t * d1x, a.y() + t * d1y);
    return true;
}

// Style 3 starts the text 3 heights away from the point it marks; style 1 has the text at its own
// position and the pointer's tip at X3, Y3. The end of the text is stored in X2, Y2.
void Lider(Texto_Datos& t, double k, bool dxf, const Medida_Texto& ancho, Geometria_Texto& g, bool estilo3) {
    const double O = t.Orientacion, H = t.Altura;
    const QPointF X(t.X, t.Y);
    double w = ancho(t.Texto, H, t.Fuente);
    QPointF base;
    double kk = 1;
    if (estilo3) {
        base = PP(X, O + 100, 3 * H);
        g.P0 = X;
    } else {
        // k above 1 undoes a vertical stretch: an upright text has its length divided, a level one
        // its offsets across the line. Other orientations are left alone.
        if (k > 1 && (O == 100 || O == 300)) w /= k;
        if (k > 1 && O == 0) kk = k;
        base = X;
        g.P0 = QPointF(t.X3, t.Y3);
    }
    QPointF fin = PP(base, O + 100, w);
    t.X2 = fin.x();
    t.Y2 = fin.y();
    double a = AZ(base, fin);
    g.Con_Insercion = true;
    g.Insercion = PP(base, a - 100, 0.1 * H / kk);
    g.Celda = PP(base, a - 100, H / 0.6 / kk);
    g.P1 = base;
    g.P2 = fin;
    if (dxf) {
        double a2 = AZ(g.P1, g.P2);
        g.P1 = PP(g.P1, a2 + 100, 0.1 * H);
        g.P2 = PP(g.P2, a2 + 100, 0.1 * H);
    }
    // Taken after the DXF shift, so that the two barbs, 10 gradians to each side, follow the line
    // as it finally lies.
    double b = AZ(g.P0, g.P1);
    g.F1 = PP(g.P0, b - 10, H);
    g.F2 = PP(g.P0, b + 10, H);
}

void Alineada(Texto_Datos& t, const Medida_Texto& ancho, Geometria_Texto& g) {
    const QPointF P1(t.X, t.Y), P2(t.X2, t.Y2), P3(t.X3, t.Y3);
    const double H = t.Altura;
    double a = AZ(P1, P2), d = Dist(P1, P2);
    // The text is replaced by the measured length, so the width below must be taken after it.
    t.Texto = Formato_Num(d, 2);
    double w = ancho(t.Texto, H, t.Fuente);
    // The text needs its width plus an arrowhead of length H at each end. With H 1 and w 3.5 it
    // takes 5.5 and does not fit in a distance of 5.
    g.No_Cabe = 2 * H + w > d;
    double m = (d - w) / 2;
    t.Orientacion = a - 100;
    double s = Dist_Punto_Recta(P3, P1, P2);
    g.S1 = P1;
    g.S2 = P2;
    g.Con_Insercion = true;
    double lado = a - 100;
    if (s < 0.001) {
        g.D1 = P1;
        g.D2 = P2;
        QPointF T = PP(g.D1, a, m);
        g.Insercion = PP(T, a - 100, 0.1 * H);
        g.Celda = PP(T, a - 100, 1.5 * H);
    } else {
        QPointF pie;
        // The direction from the foot of P3 to P3 itself decides on which side the dimension line
        // goes. If the lines do not cross, P3 stands in for the foot.
        if (!Cuadrante_Punto(P1, P2, P3, PP(P3, a + 100, s), pie)) pie = P3;
        lado = AZ(pie, P3);
        g.D1 = PP(P1, lado, s);
        g.D2 = PP(P2, lado, s);
        QPointF T = PP(g.D1, a, m);
        QPointF ancla = PP(T, a - 100, 0.1 * H);
        t.Ancla_X = ancla.x();
        t.Ancla_Y = ancla.y();
        g.Insercion = ancla;
        g.Celda = PP(T, a - 100, 2 * H);
        g.S1 = PP(P1, lado, H / 2);
        g.S2 = PP(P2, lado, H / 2);
    }
    // The extension lines pass the dimension line by a third of the text height.
    g.E1 = PP(P1, lado, H / 3 + s);
    g.E2 = PP(P2, lado, H / 3 + s);
    g.B1 = PP(g.D1, a, H);
    g.B2 = PP(g.D2, a, -H);
    g.K1a = PP(g.B1, a + 100, H / 6);
    g.K1b = PP(g.B1, a + 100, -H / 6);
    g.K2a = PP(g.B2, a + 100, H / 6);
    g.K2b = PP(g.B2, a + 100, -H / 6);
}

// Measures along one axis only: from (0, 0) to (3, 4), style 6 gives 3 and style 7 gives 4. The
// third point sets just the position of the dimension line.
void Ortogonal(Texto_Datos& t, const Medida_Texto& ancho, Geometria_Texto& g, bool vertical) {
    const double H = t.Altura;
    // Style "7" is style "6" with the axes exchanged: work in (u along, v across).
    auto u = [&](double x, double y) { return vertical ? y : x; };
    auto v = [&](double x, double y) { return vertical ? x : y; };
    auto P = [&](double uu, double vv) { return vertical ? QPointF(vv, uu) : QPointF(uu, vv); };
    const double u1 = u(t.X, t.Y), u2 = u(t.X2, t.Y2), v1 = v(t.X, t.Y), v2 = v(t.X2, t.Y2);
    const double v3 = vertical ? t.X3 : t.Y3;
    double d = std::abs(u1 - u2);
    t.Texto = Formato_Num(d, 2);
    double w = ancho(t.Texto, H, t.Fuente);
    g.No_Cabe = 2 * H + w > d;
    double m = (d - w) / 2;
    g.D1 = P(u1, v3);
    g.D2 = P(u2, v3);
    g.S1 = QPointF(t.X, t.Y);
    g.S2 = QPointF(t.X2, t.Y2);
    double cu;
    if (u1 < u2) {
        g.B1 = P(u1 + H, v3);
        g.B2 = P(u2 - H, v3);
        cu = u1 + m;
    } else {
        g.B1 = P(u1 - H, v3);
        g.B2 = P(u2 + H, v3);
        cu = u2 + m;
    }
    // Each extension line overshoots by H / 2 on the side away from its measured point.
    g.E1 = P(u1, v3 < v1 ? v3 - H / 2 : v3 + H / 2);
    g.E2 = P(u2, v3 < v2 ? v3 - H / 2 : v3 + H / 2);
    const double signo = vertical ? -1 : 1;       // the text stands on the +Y side, or the -X side
    g.Celda = P(cu, v3 + signo * 1.5 * H);
    QPointF dv = P(0, H / 6);
    g.K1a = g.B1 + dv;
    g.K1b = g.B1 - dv;
    g.K2a = g.B2 + dv;
    g.K2b = g.B2 - dv;
    t.Orientacion = vertical ? -100 : 0;
    QPointF ancla = P(cu, v3 + signo * 0.1 * H);
    g.Con_Insercion = true;
    g.Insercion = ancla;
    t.Ancla_X = ancla.x();
    t.Ancla_Y = ancla.y();
}

void De_Arco(Texto_Datos& t, Geometria_Texto& g) {
    const QPointF P1(t.X, t.Y), P2(t.X2, t.Y2), P3(t.X3, t.Y3);
    const double H = t.Altura;
    double s = Dist_Punto_Recta(P3, P1, P2);
    double c = AZ(P1, P2);
    double r, signo;
    // A chord heading 200 or more is read backwards so that the text is not upside down: 250 gives
    // orientation 350, and 50 gives -50.
    if (c >= 200) r = c + 200, signo = 1;
    else r = c, signo = -1;
    t.Orientacion = r - 100;
    // Half the text's width, estimated at 0.65 heights per character, so that the text is centred
    // on P3.
    double h = signo * t.Texto.size() * H * 0.65 / 2;
    g.Celda = PP(P3, c, h);
    if (signo == -1) g.Celda = PP(g.Celda, c - 100, 1.6 * H);
    g.Con_Insercion = false;                 // the cell corner itself is the insertion point
    t.Ancla_X = g.Celda.x();
    t.Ancla_Y = g.Celda.y();
    g.P1 = P1;
    g.P2 = P2;
    g.P3 = P3;
    // With P3 on the chord there is no arc: the cell and the three points are already set, and
    // g.Arco is not turned on.
    if (s < 0.001) return;
    double xc, yc, rr;
    if (!Circulo_Tres_Puntos(P1.x(), P1.y(), P3.x(), P3.y(), P2.x(), P2.y(), xc, yc, rr)) return;
    g.Arco = true;
    QPointF C(xc, yc);
    double a1 = AZ(P1, C);
    g.F1 = PP(P1, a1 - 10 + 100, H);
    g.F2 = PP(P1, a1 + 10 + 100, H);
    g.A1 = PP(P1, a1 + 100, H);
    g.A1b = PP(P1, a1 + 100, 1.5 * H);
    double a2 = AZ(P2, C);
    g.G1 = PP(P2, a2 - 10 - 100, H);
    g.G2 = PP(P2, a2 + 10 - 100, H);
    g.A2 = PP(P2, a2 - 100, H);
    g.A2b = PP(P2, a2 - 100, 1.5 * H);
}
} // namespace

// Distance to the segment, not to the endless line: for (13, 4) and a segment from (0, 0) to (10,
// 0) it is 5, measured to the end, and not 4.
double Dist_Punto_Recta(QPointF p, QPointF a, QPointF b) {
    double dx = b.x() - a.x(), dy = b.y() - a.y(), l2 = dx * dx + dy * dy;
    if (l2 == 0) return Dist(p, a);
    double t = ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / l2;
    if (t <= 0) return Dist(p, a);
    if (t >= 1) return Dist(p, b);
    return Dist(p, QPointF(a.x() + t * dx, a.y() + t * dy));
}

// Returns false for any other style, leaving both the text and g untouched.
bool Coloca_Estilo(Texto_Datos& t, double k, bool recoge_dxf, const Medida_Texto& ancho, Geometria_Texto& g) {
    const QString& e = t.Estilo;
    if (e == QLatin1String("3")) Lider(t, k, recoge_dxf, ancho, g, true);
    else if (e == QLatin1String("1")) Lider(t, k, recoge_dxf, ancho, g, false);
    else if (e == QLatin1String("8")) De_Arco(t, g);
    else if (e == QLatin1String("5")) Alineada(t, ancho, g);
    else if (e == QLatin1String("6")) Ortogonal(t, ancho, g, false);
    else if (e == QLatin1String("7")) Ortogonal(t, ancho, g, true);
    else return false;
    return true;
}

QPointF Celda_Simple(const Texto_Datos& t, double k) {
    return Polar(t.X, t.Y, t.Orientacion, 0.8 * 1.6 * t.Altura / (k == 0 ? 1 : k));
}

// Turns the triangle over about its tip p3, which stays. With p1 (0, 0), p2 (4, 0) and p3 (2, 3),
// the base moves to (4, 6) and (0, 6).
void Triangulo_Invierte(QPoint& p1, QPoint& p2, QPoint p3) {
    QPointF m((p1.x() + p2.x()) / 2.0, (p1.y() + p2.y()) / 2.0);
    double a, r;
    Azimut_Distancia(m.x(), m.y(), p3.x(), p3.y(), a, r);
    QPointF q = Polar(p3.x(), p3.y(), a, r);
    double b, s;
    Azimut_Distancia(p1.x(), p1.y(), p2.x(), p2.y(), b, s);
    QPointF n1 = Polar(q, b, s / 2), n2 = Polar(q, b - 200, s / 2);
    p1 = QPoint(int(CLng(n1.x())), int(CLng(n1.y())));
    p2 = QPoint(int(CLng(n2.x())), int(CLng(n2.y())));
}

} // namespace qlm::pinta
