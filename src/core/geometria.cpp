/*
 * Computes bearings, distances, offsets and slopes in the plane. Azimut_Distancia turns two points
 * into a bearing and a length, and Punto_Polar turns a bearing and a length back into a point; the
 * functions that extend, interpolate or offset a line chain these two. Dist_Punto_Recta serves
 * both the tolerance test and the triangle slope. Divide raises an error on a zero divisor, which
 * Triangulo_Pendiente catches and turns into a slope of 0.
 */
#include "core/geometria.h"

#include "core/error_vb.h"

#include <cmath>

namespace qlm {

double Divide(double a, double b) {
    // Plain floating-point division would give an infinity or a NaN here and carry it silently
    // into later results.
    if (b == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    return a / b;
}

void Azimut_Distancia(double X1, double Y1, double X2, double Y2, double& azimut, double& distancia) {
    const double dX = X2 - X1, dY = Y2 - Y1;
    distancia = std::sqrt(dX * dX + dY * dY);
    double a;
    if (distancia == 0) {
        // Two equal points have no direction; bearing 0 is the convention, and callers that go on
        // to Punto_Polar then move north.
        a = 0;
    } else if (dY == 0) {
        // The axis directions are set apart to give exact bearings and to keep a zero dX out of
        // the division below.
        a = X2 >= X1 ? 100 : 300;
    } else if (dX == 0) {
        a = Y2 >= Y1 ? 0 : 200;
    } else {
        // atan gives the angle from the X axis, between -100 and 100 gons, and cannot tell
        // opposite directions apart; the signs of dX and dY pick the half turn. For (1, 1) m is 50
        // and the bearing 50; for (-1, -1) m is again 50 but the bearing is 250; for (1, -1) m is
        // -50 and the bearing 150.
        const double m = std::atan(dY / dX) * 400 / Dos_Pi;
        if (m > 0) a = (dY < 0 && dX < 0) ? 300 - m : 100 - m;
        else a = (dY < 0 && dX > 0) ? 100 - m : 300 - m;
    }
    if (a == 400) a = 0;
    azimut = a;
}

double Azimut_Puntos(double X1, double Y1, double X2, double Y2) {
    double a, d;
    Azimut_Distancia(X1, Y1, X2, Y2, a, d);
    return a;
}

void Bisectriz(double x1, double y1, double xv, double yv, double x2, double y2, double& angulo, double& bisectriz) {
    double a1 = Azimut_Puntos(xv, yv, x1, y1), a2 = Azimut_Puntos(xv, yv, x2, y2);
    angulo = a2 - a1;
    // The order of the arms matters. Bearings 380 then 60 give -320, so an angle of 80 and a
    // bisector of 420, brought back to 20; swapped, they give 320 and 220.
    if (angulo < 0) angulo += 400;
    bisectriz = a1 + angulo / 2;
    if (bisectriz > 400) bisectriz -= 400;
}

double Distancia_Puntos(double X1, double Y1, double X2, double Y2) {
    return std::pow((Y1 - Y2) * (Y1 - Y2) + (X1 - X2) * (X1 - X2), 0.5);
}

void Punto_Polar(double X0, double Y0, double azimut, double distancia, double& X, double& Y) {
    const double r = azimut * Gon_a_Radian;
    // Bearings start at north and run clockwise, so the sine goes with X and the cosine with Y.
    X = X0 + std::sin(r) * distancia;
    Y = Y0 + std::cos(r) * distancia;
}

void Punto_Prolonga(double X1, double Y1, double X2, double Y2, double distancia, double& X, double& Y) {
    double a, d;
    Azimut_Distancia(X1, Y1, X2, Y2, a, d);
    // The distance counts from point 1, not from point 2.
    Punto_Polar(X1, Y1, a, distancia, X, Y);
}

void Punto_Polar_Relativo(double X1, double Y1, double V1, double X2, double Y2, double V2, double& X, double& Y,
                          double V) {
    double a, D;
    Azimut_Distancia(X1, Y1, X2, Y2, a, D);
    // The distance from point 1 is D when V equals V1 and 0 when V equals V2, so a caller must
    // hand over the end values crossed. With D 10, V1 0, V2 10 and V 2, u is 8.
    const double u = Divide(D * (V2 - V), V2 - V1);
    Punto_Polar(X1, Y1, a, u, X, Y);
}

void Paralela_Puntos(double X1, double Y1, double X2, double Y2, double& X1p, double& Y1p, double& X2p, double& Y2p,
                     double desplazamiento) {
    double a, d;
    Azimut_Distancia(X1, Y1, X2, Y2, a, d);
    // The bearing less 100 points to the left of the line, and subtracting the offset moves right.
    // For a line going north s is minus the offset, so X grows.
    const double s = std::sin((a - 100) * Gon_a_Radian) * desplazamiento;
    const double c = std::cos((a - 100) * Gon_a_Radian) * desplazamiento;
    X1p = X1 - s;
    Y1p = Y1 - c;
    X2p = X2 - s;
    Y2p = Y2 - c;
}

double Dist_Punto_Recta(double XP, double YP, double XA, double YA, double XB, double YB) {
    const double dX = XB - XA, dY = YB - YA;
    if (dX == 0 && dY == 0) return std::hypot(XP - XA, YP - YA);
    // t is the place of P's projection along AB, 0 at A and 1 at B; outside that range the nearer
    // end gives the distance.
    const double t = ((XP - XA) * dX + (YP - YA) * dY) / (dX * dX + dY * dY);
    if (t < 0) return std::hypot(XP - XA, YP - YA);
    if (t > 1) return std::hypot(XP - XB, YP - YB);
    return std::hypot(XP - (XA + t * dX), YP - (YA + t * dY));
}

int16_t Punto_en_Segmento(double XP, double YP, double XA, double YA, double XB, double YB, double tolerancia) {
    double d;
    if (XA == XB && YA == YB) d = std::pow((XP - XA) * (XP - XA) + (YP - YA) * (YP - YA), 0.5);
    else d = Dist_Punto_Recta(XP, YP, XA, YA, XB, YB);
    return (std::isfinite(d) && d <= tolerancia) ? -1 : 0;
}

bool Punta_Sin_Ancho(double XA, double YA, double XB, double YB, double XC, double YC, double ancho) {
    const double ax = XB - XA, ay = YB - YA, bx = XC - XB, by = YC - YB;
    // The negated comparison also returns false when a coordinate is NaN.
    if (!(ax * bx + ay * by < 0)) return false;   // it goes on, or an arm has no length
    const double cruz = ax * by - ay * bx;
    // The cross product over the longer arm's length is the distance from the shorter arm's far
    // end to the longer arm's line; squaring both sides spares the root and the division. With A
    // (0, 0), B (10, 0) and C (4, 0.5) the product is 5 and the distance 0.5.
    return cruz * cruz <= ancho * ancho * std::max(ax * ax + ay * ay, bx * bx + by * by);
}

double Triangulo_Pendiente(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                           double Z3) {
    if (Z1 == Z2 && Z2 == Z3) return 0;
    const double X[4] = {0, X1, X2, X3}, Y[4] = {0, Y1, Y2, Y3}, Z[4] = {0, Z1, Z2, Z3};
    int bajo = 0, medio = 0, alto = 0;
    // With equal heights more than one block may run; each sets both indices together, so the last
    // to run leaves a consistent pair.
    if (Z1 <= Z2 && Z1 <= Z3) {
        bajo = 1;
        medio = Z3 <= Z2 ? 3 : 2;
    }
    if (Z2 <= Z1 && Z2 <= Z3) {
        bajo = 2;
        medio = Z3 <= Z1 ? 3 : 1;
    }
    if (Z3 <= Z1 && Z3 <= Z2) {
        bajo = 3;
        medio = Z1 <= Z2 ? 1 : 2;
    }
    // The three indices add up to 6, so the remaining one is the highest corner.
    alto = 6 - bajo - medio;
    try {
        double d, p;
        // A level side is already a contour line, and interpolating along this one would divide by
        // a zero height difference.
        if (Z[bajo] == Z[medio]) {
            d = Dist_Punto_Recta(X[alto], Y[alto], X[bajo], Y[bajo], X[medio], Y[medio]);
            p = (Z[alto] - Z[bajo]) * 100;
        } else if (Z[alto] == Z[medio]) {
            d = Dist_Punto_Recta(X[bajo], Y[bajo], X[alto], Y[alto], X[medio], Y[medio]);
            p = (Z[medio] - Z[bajo]) * 100;
        } else {
            const double Xm = (X[alto] + X[bajo]) / 2, Ym = (Y[alto] + Y[bajo]) / 2, Zm = (Z[alto] + Z[bajo]) / 2;
            // Q: the point of Low-Middle at height Zm, so that M-Q is the contour line at Zm.
            // Punto_Polar_Relativo measures from point 1 with the values taken the other way
            // round, hence Middle's height given at Low and Low's at Middle.
            double Xq, Yq;
            // With heights 0, 4 and 10, Zm is 5 and Q lies at 1.25 times the Low-Middle length,
            // beyond Middle.
            Punto_Polar_Relativo(X[bajo], Y[bajo], Z[medio], X[medio], Y[medio], Z[bajo], Xq, Yq, Zm);
            d = Dist_Punto_Recta(X[bajo], Y[bajo], Xm, Ym, Xq, Yq);
            p = (Zm - Z[bajo]) * 100;
        }
        // Corners in one line on the plan can leave no horizontal run to divide by.
        if (d == 0 || !std::isfinite(d)) return 0;
        const double r = std::fabs(p / d);
        return std::isfinite(r) ? r : 0;
    } catch (const ErrorVB&) {
        return 0;
    }
}

} // namespace qlm
