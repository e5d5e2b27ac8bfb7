/*
 * Finds where lines, segments and polylines cross, and derives heights and circles from such
 * points. There are two routes: Interseccion_Rectas_Coef solves unbounded lines and
 * Interseccion_Rectas0 then checks the point against both segments by distances, while
 * Cruce_Segmentos decides by sides first and Interseccion_Segmentos computes the point afterwards.
 * Each polyline function builds on one of these routes and reads its vertices from index 1.
 * Tolerances are absolute, in coordinate units, and differ from one function to another, so
 * swapping routes can change results.
 */
#include "core/intersecciones.h"

#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/ordenar.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

// Beyond this coordinate a crossing counts as too far to use, as happens with almost parallel
// lines.
constexpr double kLejos = 9999999;

// The limits may come in either order, and both are included.
bool entre(double v, double a, double b) { return (v >= a && v <= b) || (v >= b && v <= a); }

double dist(double xa, double ya, double xb, double yb) { return std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya)); }

// Within `t` of (x0, y0) in X and in Y, each test strict.
bool cerca(double x, double y, double x0, double y0, double t) {
    return x > x0 - t && x < x0 + t && y > y0 - t && y < y0 + t;
}

// Vertices are numbered from 1, so a span for n vertices needs n + 1 elements, with element 0
// unused. The check runs before the read because a span does not check its index.
double elemento(std::span<const double> v, int32_t i) {
    if (i < 0 || size_t(i) >= v.size()) Lanza_Subindice();
    return v[size_t(i)];
}

} // namespace

void Interseccion_Rectas_Coef(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                              double& X, double& Y, int16_t& paralelas) {
    paralelas = 0;
    // A level line crossed by an upright one needs no division, so the result carries the input
    // coordinates exactly.
    if (Y1 == Y2 && X3 == X4 && entre(X3, X1, X2)) {
        X = X4;
        Y = Y1;
        return;
    }
    if (X1 == X2 && Y3 == Y4 && entre(X1, X3, X4)) {
        X = X1;
        Y = Y4;
        return;
    }
    // The same two points in either order describe one line; its first point is returned and
    // paralelas stays 0.
    if ((X1 == X3 && Y1 == Y3 && X2 == X4 && Y2 == Y4) || (X1 == X4 && Y1 == Y4 && X2 == X3 && Y2 == Y3)) {
        X = X1;
        Y = Y1;
        return;
    }
    // A shared end is returned exactly and before the slopes are compared, so two lines in the
    // same direction that share an end report that end rather than parallels.
    if (X1 == X3 && Y1 == Y3) { X = X1; Y = Y1; return; }
    if (X2 == X4 && Y2 == Y4) { X = X2; Y = Y2; return; }
    if (X1 == X4 && Y1 == Y4) { X = X1; Y = Y1; return; }
    if (X2 == X3 && Y2 == Y3) { X = X2; Y = Y2; return; }
    if (Y1 == Y2 && X3 == X4) { X = X3; Y = Y1; return; }
    if (X1 == X2 && Y3 == Y4) { X = X1; Y = Y4; return; }
    if (X1 == X2) {
        X = X1;
        Y = (X3 != X4) ? (X1 - X4) * (Y3 - Y4) / (X3 - X4) + Y4 : Y4;
        return;
    }
    if (X3 == X4) {
        X = X3;
        Y = (X4 - X1) * (Y2 - Y1) / (X2 - X1) + Y1;
        return;
    }
    // m1 and m2 are X per unit of Y. Upright lines have already returned, so 0 marks a level line,
    // whose Y is then known directly.
    double m1 = 0, m2 = 0;
    if (Y1 == Y2) Y = Y2;
    else m1 = (X2 - X1) / (Y2 - Y1);
    if (Y3 == Y4) Y = Y4;
    else m2 = (X3 - X4) / (Y3 - Y4);
    if (m1 == m2) {
        // X keeps whatever the caller had, so the flag has to be read before the point is used.
        paralelas = -1;
        return;
    }
    if (m1 != 0 && m2 != 0) {
        // For (0, 0)-(2, 2) and (0, 4)-(4, 0), m1 is 1 and m2 is -1; Y is 4 / 2 = 2, and X is (2 -
        // 4) * -1 + 0 = 2.
        Y = (m1 * Y1 - m2 * Y4 + X4 - X1) / (m1 - m2);
        X = (Y - Y3) * m2 + X3;
    } else if (m1 == 0) {
        X = (Y - Y3) * m2 + X3;
    } else {
        X = (Y - Y1) * m1 + X1;
    }
    // A crossing this far away is replaced by point 2 and not reported as parallel, so the caller
    // receives an ordinary point.
    if (std::fabs(X) > kLejos || std::fabs(Y) > kLejos) {
        X = X2;
        Y = Y2;
        paralelas = 0;
    }
}

void Interseccion_Rectas0(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                          double& X, double& Y, int16_t& en_ambos, int16_t& en_extremo) {
    en_ambos = 0;
    en_extremo = 0;
    int16_t paralelas = 0;
    Interseccion_Rectas_Coef(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, paralelas);
    if (paralelas) return;
    // A point lies on a segment when its distances to both ends add up to the length. Along the
    // line an overshoot counts twice, so the 0.01 of slack accepts about 0.005 beyond an end:
    // 0.004 past the end of a length of 10 gives 10.008, which passes.
    if (dist(X, Y, X3, Y3) + dist(X, Y, X4, Y4) - 0.01 > dist(X3, Y3, X4, Y4)) return;
    if (dist(X, Y, X1, Y1) + dist(X, Y, X2, Y2) - 0.01 < dist(X1, Y1, X2, Y2)) {
        en_ambos = -1;
        return;
    }
    if (std::fabs(X) > kLejos || std::fabs(Y) > kLejos) {
        X = X2;
        Y = Y2;
    }
    if ((cerca(X, Y, X3, Y3, 0.0001) && cerca(X, Y, X4, Y4, 0.0001)) ||
        (cerca(X, Y, X1, Y1, 0.0001) && cerca(X, Y, X2, Y2, 0.0001)))
        en_extremo = -1;
}

int16_t Interseccion_Rectas(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                            double& X, double& Y) {
    int16_t en_ambos = 0, en_extremo = 0;
    // X and Y can be written even when the answer is 0, since the lines may cross outside the
    // segments.
    Interseccion_Rectas0(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, en_ambos, en_extremo);
    return en_ambos;
}

int16_t Cruce_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4) {
    // Boxes wholly apart in X or in Y cannot cross. The comparisons are strict, so boxes that just
    // touch go on to the side tests.
    if ((X1 < X3 && X1 < X4 && X2 < X3 && X2 < X4) || (X1 > X3 && X1 > X4 && X2 > X3 && X2 > X4)) return 0;
    if ((Y1 < Y3 && Y1 < Y4 && Y2 < Y3 && Y2 < Y4) || (Y1 > Y3 && Y1 > Y4 && Y2 > Y3 && Y2 > Y4)) return 0;
    // Equal slopes answer 0, even for segments that overlap. The comparison runs when X4 - X3
    // rounds to a non-zero integer, which also keeps a zero out of the division; a second segment
    // no wider than 0.5 in X goes straight to the side tests.
    if (X1 != X2 && std::nearbyint(X4 - X3) != 0) {
        if ((Y2 - Y1) / (X2 - X1) == (Y4 - Y3) / (X4 - X3)) return 0;
    }
    bool lado1;
    if (X1 == X2) {
        lado1 = entre(X1, X3, X4);
    } else if (Y1 == Y2) {
        lado1 = entre(Y1, Y3, Y4);
    } else {
        const double a = (X2 - X1) * (Y3 - Y1), b = (X3 - X1) * (Y2 - Y1);
        const double c = (X2 - X1) * (Y4 - Y1), d = (X4 - X1) * (Y2 - Y1);
        const double c3 = a - b, c4 = c - d;
        lado1 = (c3 <= 0 && 0 <= c4) || (c4 <= 0 && 0 <= c3);
    }
    bool lado2;
    if (X3 == X4) {
        lado2 = entre(X3, X1, X2);
    } else if (Y3 == Y4) {
        lado2 = entre(Y3, Y1, Y2);
    } else {
        const double a = (Y4 - Y3) * (X1 - X3), b = (Y1 - Y3) * (X4 - X3);
        const double c = (Y4 - Y3) * (X2 - X3), d = (Y2 - Y3) * (X4 - X3);
        const double d1 = a - b, d2 = c - d;
        lado2 = (d1 <= 0 && 0 <= d2) || (d2 <= 0 && 0 <= d1);
    }
    // Both tests are needed, because one line may part the other segment's ends while the crossing
    // falls beyond its own.
    return (lado1 && lado2) ? -1 : 0;
}

int16_t Interseccion_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                               double& X, double& Y) {
    if (!Cruce_Segmentos(X1, Y1, X2, Y2, X3, Y3, X4, Y4)) return 0;
    // Ends within 0.01 of each other give the first segment's own end, not a computed point that
    // differs from it by rounding. Point 1 is tried before point 2.
    if (cerca(X1, Y1, X3, Y3, 0.01) || cerca(X1, Y1, X4, Y4, 0.01)) {
        X = X1;
        Y = Y1;
        return -1;
    }
    if (cerca(X2, Y2, X4, Y4, 0.01) || cerca(X2, Y2, X3, Y3, 0.01)) {
        X = X2;
        Y = Y2;
        return -1;
    }
    if (X1 == X2) {
        // Overlapping upright segments pass Cruce_Segmentos but have no single crossing point.
        if (X3 == X4) return 0;
        X = X1;
        Y = (Y4 - Y3) * (X1 - X3) / (X4 - X3) + Y3;
    } else if (X3 == X4) {
        X = X3;
        Y = (Y2 - Y1) * (X3 - X1) / (X2 - X1) + Y1;
    } else {
        const double m1 = (Y2 - Y1) / (X2 - X1), m2 = (Y4 - Y3) / (X4 - X3), b1 = Y1 - m1 * X1;
        // Narrow second segments skip the slope comparison in Cruce_Segmentos, so equal slopes can
        // still arrive here and would divide by zero.
        if (m1 == m2) return 0;
        X = ((Y3 - m2 * X3) - b1) / (m1 - m2);
        Y = m1 * X + b1;
    }
    return -1;
}

// Treats both pairs as unbounded lines: -1 means that they meet somewhere, perhaps outside both
// pairs. Parallel lines return 0 and leave X and Y untouched; a first pair with no length returns
// 0 with its point.
int16_t Interseccion_Lineas_Pendiente(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                                      double Y4, double& X, double& Y) {
    if (X1 == X2 && Y1 == Y2) {
        X = X1;
        Y = Y1;
        return 0;
    }
    if (X1 != X2 && X3 != X4) {
        const double m1 = (Y2 - Y1) / (X2 - X1), b1 = Y1 - m1 * X1;
        const double m2 = (Y4 - Y3) / (X4 - X3), b2 = Y3 - m2 * X3;
        if (m1 == m2) return 0;
        X = (b2 - b1) / (m1 - m2);
        Y = m1 * X + b1;
    } else if (X1 != X2) {
        X = X3;
        Y = Y1 + (Y2 - Y1) * (X - X1) / (X2 - X1);
    } else if (X3 != X4) {
        X = X1;
        Y = Y3 + (Y4 - Y3) * (X - X3) / (X4 - X3);
    } else {
        return 0;
    }
    return -1;
}

void Interseccion_Poli_Recta(double X1, double Y1, double X2, double Y2, int32_t n, std::span<const double> VX,
                             std::span<const double> VY, int16_t& encontrado, double& X, double& Y, double& salto) {
    int16_t en_extremo = 0;
    encontrado = 0;
    for (int32_t i = 2; i <= n; ++i) {
        Interseccion_Rectas0(X1, Y1, X2, Y2, elemento(VX, i - 1), elemento(VY, i - 1), elemento(VX, i), elemento(VY, i), X,
                             Y, encontrado, en_extremo);
        // The first side crossed in vertex order ends the search, which need not be the crossing
        // nearest to point 1.
        if (encontrado == -1) {
            salto = 0;
            return;
        }
    }
    const double xn = elemento(VX, n), yn = elemento(VY, n);
    int16_t paralelas = 0;
    // With no side crossed, the line is met with the upright through the last vertex, the 10000
    // serving just to give that upright a direction. If the last vertex is (50, 10) and the line
    // passes at height 12 there, salto is 2 and encontrado stays 0.
    Interseccion_Rectas_Coef(X1, Y1, X2, Y2, xn, yn, xn, yn + 10000, X, Y, paralelas);
    salto = std::fabs(yn - Y);
}

void Cruces_Segmento_Poli(double X1, double Y1, double X2, double Y2, int32_t n, std::span<const double> VX,
                          std::span<const double> VY, int32_t& k, Arreglo<double>& XS, Arreglo<double>& YS) {
    std::vector<double> cx, cy;
    for (int32_t i = 2; i <= n; ++i) {
        double x = 0, y = 0;
        if (Interseccion_Segmentos(X1, Y1, X2, Y2, elemento(VX, i - 1), elemento(VY, i - 1), elemento(VX, i),
                                   elemento(VY, i), x, y)) {
            cx.push_back(x);
            cy.push_back(y);
        }
    }
    if (cx.empty()) {
        // XS and YS are left as they were, so k must be checked before reading them.
        k = 0;
        return;
    }
    const int32_t m = int32_t(cx.size());
    Arreglo<double> d;
    d.Redim(m);
    for (int32_t i = 1; i <= m; ++i) d[i] = dist(X1, Y1, cx[size_t(i - 1)], cy[size_t(i - 1)]);
    Arreglo<int32_t> orden;
    // Ordering by distance from point 1 brings repeated crossings together, so the loop below
    // compares each one with just the last kept. The positions in orden count from 1, and the
    // vectors from 0.
    Ordena_Double_Index(m, d, orden);
    std::vector<double> kx, ky;
    for (int32_t i = 1; i <= m; ++i) {
        const double x = cx[size_t(orden[i] - 1)], y = cy[size_t(orden[i] - 1)];
        if (!kx.empty()) {
            const double ux = kx.back(), uy = ky.back();
            // A crossing at a vertex is found by both sides that meet there; points closer than
            // 0.001 in X and in Y are kept once.
            const bool distinto = x <= ux - 0.001 || x >= ux + 0.001 || y <= uy - 0.001 || y >= uy + 0.001;
            if (!distinto) continue;
        }
        kx.push_back(x);
        ky.push_back(y);
    }
    k = int32_t(kx.size());
    XS.Redim(k);
    YS.Redim(k);
    for (int32_t i = 1; i <= k; ++i) {
        XS[i] = kx[size_t(i - 1)];
        YS[i] = ky[size_t(i - 1)];
    }
}

void Perpendicular_Punto(double XP, double YP, double XA, double YA, double ZA, double XB, double YB, double ZB,
                         double& XF, double& YF, double& ZF, int32_t& posicion) {
    double a, L;
    Azimut_Distancia(XA, YA, XB, YB, a, L);
    double x1, y1, x2, y2;
    // Two arms of 10000 on either side of P form the perpendicular, which is met with the
    // unbounded line AB, so the foot may fall outside the segment.
    Punto_Polar(XP, YP, a - 100, 10000, x1, y1);
    Punto_Polar(XP, YP, a + 100, 10000, x2, y2);
    int16_t paralelas = 0;
    Interseccion_Rectas_Coef(XA, YA, XB, YB, x1, y1, x2, y2, XF, YF, paralelas);
    ZF = Cota_en_Segmento(XA, YA, ZA, XB, YB, ZB, XF, YF);
    const double dA = dist(XA, YA, XF, YF), dB = dist(XB, YB, XF, YF);
    // 0 means between A and B, with 0.002 of slack; otherwise the nearer end decides, 1 for A and
    // 2 for B. For A (0, 0), B (10, 0) and a foot at (-3, 0) the distances are 3 and 13, so it is
    // 1.
    posicion = (dA + dB - 0.002 < L) ? 0 : (dA < dB ? 1 : 2);
}

double Cota_en_Segmento(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double XP, double YP) {
    // Close to an end the end's own height comes back, without rounding from the interpolation.
    if (std::fabs(XP - X1) < 0.001 && std::fabs(YP - Y1) < 0.001) return Z1;
    if (std::fabs(XP - X2) < 0.001 && std::fabs(YP - Y2) < 0.001) return Z2;
    const double L = dist(X1, Y1, X2, Y2);
    if (L == 0) return Z2;
    // P is expected on the segment, since only its distance from point 2 is used. With heights 10
    // and 20, length 100 and P 25 from point 2, the result is 20 - 25 * 10 / 100 = 17.5.
    return Z2 - dist(XP, YP, X2, Y2) * (Z2 - Z1) / L;
}

double Cota_en_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                         double Z3, double XP, double YP) {
    if (XP == X1 && YP == Y1) return Z1;
    if (XP == X2 && YP == Y2) return Z2;
    if (XP == X3 && YP == Y3) return Z3;
    double XE = 0, YE = 0;
    // The line from corner 1 through P is carried to side 2-3, the height is found there and then
    // brought back to P. For corners (0, 0, 0), (10, 0, 10) and (0, 10, 20) and P (2, 2), it meets
    // the side at (5, 5) with height 15, and P gets 6. A line parallel to that side gives 0, which
    // cannot happen for a point inside the triangle.
    if (!Interseccion_Lineas_Pendiente(X1, Y1, XP, YP, X2, Y2, X3, Y3, XE, YE)) return 0;
    const double ZE = Cota_en_Segmento(X2, Y2, Z2, X3, Y3, Z3, XE, YE);
    const double z = Cota_en_Segmento(X1, Y1, Z1, XE, YE, ZE, XP, YP);
    return std::isfinite(z) ? z : 0;
}

void Circulo_Tres_Puntos(double& XC, double& YC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double& R) {
    // Points that define no circle give radius 100000 and centre (0, 0); no error is raised, so
    // callers see ordinary numbers.
    auto degenerado = [&] {
        R = 100000;
        XC = 0;
        YC = 0;
    };
    if ((std::fabs(Y1 - Y2) < 0.0001 && std::fabs(Y2 - Y3) < 0.0001 && std::fabs(Y1 - Y3) < 0.0001) ||
        (std::fabs(X1 - X2) < 0.0001 && std::fabs(X2 - X3) < 0.0001 && std::fabs(X1 - X3) < 0.0001)) {
        degenerado();
        return;
    }
    // A level side 1-2 has an upright bisector, whose slope cannot be written, so XC is the
    // midpoint. Y3 - Y2 is not zero here, because equal values would have met the degenerate test
    // above.
    if (std::fabs(Y2 - Y1) < 0.0001) {
        const double m2 = -Divide(X3 - X2, Y3 - Y2);
        XC = (X1 + X2) / 2;
        YC = (Y2 + Y3) / 2 + m2 * (XC - (X2 + X3) / 2);
    } else {
        const double m1 = -Divide(X2 - X1, Y2 - Y1);
        if (std::fabs(Y3 - Y2) < 0.0001) {
            XC = (X2 + X3) / 2;
        } else {
            const double m2 = -Divide(X3 - X2, Y3 - Y2);
            // Equal bisector slopes mean that the three points are in line.
            if (m2 == m1) {
                degenerado();
                return;
            }
            // The centre is where the perpendicular bisectors of 1-2 and 2-3 meet. For (0, 0), (2,
            // 2) and (4, 0) the slopes are -1 and 1, XC is -4 / -2 = 2, YC is 0 and R is 2.
            XC = ((Y2 + Y3) / 2 + m1 * (X1 + X2) / 2 - m2 * (X2 + X3) / 2 - (Y1 + Y2) / 2) / (m1 - m2);
        }
        YC = (Y1 + Y2) / 2 + m1 * (XC - (X1 + X2) / 2);
    }
    R = std::pow((Y1 - YC) * (Y1 - YC) + (X1 - XC) * (X1 - XC), 0.5);
}

int16_t Circulo_Tres_Puntos_Prueba(double XP, double YP, double& XC, double& YC, double X1, double Y1, double X2,
                                   double Y2, double X3, double Y3, int32_t& cuerda, double& R, double tolerancia) {
    Circulo_Tres_Puntos(XC, YC, X1, Y1, X2, Y2, X3, Y3, R);
    // A point deeper inside the circle than the tolerance is turned down; one near the edge or
    // outside goes on. The centre and R are already written by then.
    if (R - dist(XC, YC, XP, YP) > tolerancia) return 0;
    double x, y;
    int16_t en_ambos = 0, en_extremo = 0;
    // The segment from the centre to P shows which chord P lies behind: cuerda is 0 for 1-2 and 1
    // for 2-3, with 1-2 winning when both are met. When neither is met, cuerda keeps its earlier
    // value.
    Interseccion_Rectas0(X1, Y1, X2, Y2, XC, YC, XP, YP, x, y, en_ambos, en_extremo);
    if (en_ambos == -1) {
        cuerda = 0;
        return -1;
    }
    Interseccion_Rectas0(X3, Y3, X2, Y2, XC, YC, XP, YP, x, y, en_ambos, en_extremo);
    if (en_ambos == -1) {
        cuerda = 1;
        return -1;
    }
    return 0;
}

} // namespace qlm
