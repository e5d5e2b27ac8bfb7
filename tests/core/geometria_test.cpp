/*
 * Checks plane geometry with figures that can be worked out by hand: azimuths, offsets, slopes,
 * heights, and the crossings of lines, segments, polylines and circles. The functions mostly hand
 * back coordinates through reference arguments and report yes or no as -1 or 0. Several cases sit
 * right at a tolerance or on degenerate input such as repeated points, parallel lines or collinear
 * triples, where the value returned is a convention that callers can see. The tests share no
 * state, and the random one uses a fixed seed.
 */
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/ordenar.h"

#include <gtest/gtest.h>
#include <random>

using namespace qlm;

// Azimuths run clockwise from the +Y axis with 400 to the full turn: +X is 100, -Y is 200 and -X
// is 300. Two equal points give 0.
TEST(Geometria, AzimuthsAndDistances) {
    struct C { double x, y, az; };
    for (const C& c : {C{5, 0, 100}, C{-5, 0, 300}, C{0, -5, 200}, C{0, 5, 0}, C{0, 0, 0}}) {
        // Both start at -1, which no case expects, so an output left unwritten shows up.
        double a = -1, d = -1;
        Azimut_Distancia(0, 0, c.x, c.y, a, d);
        EXPECT_EQ(a, c.az) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(d, std::hypot(c.x, c.y));
    }
    for (const C& c : {C{1, 1, 50}, C{-1, -1, 250}, C{1, -1, 150}, C{-1, 1, 350}})
        EXPECT_NEAR(Azimut_Puntos(0, 0, c.x, c.y), c.az, 1e-7) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(Distancia_Puntos(1, 1, 4, 5), 5);
    double x, y;
    Punto_Polar(0, 0, 100, 10, x, y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 0, 1e-8);
    Punto_Polar(0, 0, 0, -10, x, y); // negative distance goes the other way
    EXPECT_NEAR(y, -10, 1e-9);
    // The distance counts from the first point, not from the second. From (1,1) to (4,5) is 5, so
    // 10 gives 1 + 10·3/5 = 7 and 1 + 10·4/5 = 9.
    Punto_Prolonga(1, 1, 4, 5, 10, x, y);
    EXPECT_NEAR(x, 7, 1e-8);
    EXPECT_NEAR(y, 9, 1e-8);
    double x1, y1, x2, y2;
    // A positive offset goes to the right of the direction of travel: heading up the Y axis, the
    // line moves to x = 2.
    Paralela_Puntos(0, 0, 0, 10, x1, y1, x2, y2, 2);
    EXPECT_NEAR(x1, 2, 1e-9);
    EXPECT_NEAR(y1, 0, 1e-8);
    EXPECT_NEAR(x2, 2, 1e-9);
    EXPECT_NEAR(y2, 10, 1e-8);
}

TEST(Geometria, RelativePointAndSegmentDistance) {
    double x, y;
    Punto_Polar_Relativo(0, 0, 10, 10, 0, 20, x, y, 20); // V = V2 gives point 1
    EXPECT_NEAR(x, 0, 1e-9);
    Punto_Polar_Relativo(0, 0, 10, 10, 0, 20, x, y, 10); // V = V1 gives point 2
    EXPECT_NEAR(x, 10, 1e-9);
    // With equal values the interpolation would divide by zero, which is error 11 in Visual Basic.
    // ADD_FAILURE is needed because a call that returned normally would otherwise pass.
    try {
        Punto_Polar_Relativo(0, 0, 5, 10, 0, 5, x, y, 5);
        ADD_FAILURE() << "V1 = V2 must fail";
    } catch (const ErrorVB& e) {
        EXPECT_EQ(e.numero, 11);
    }
    // A segment of no length is treated as a point: from (3,4) to the origin is 5.
    EXPECT_DOUBLE_EQ(Dist_Punto_Recta(3, 4, 0, 0, 0, 0), 5);
    EXPECT_DOUBLE_EQ(Dist_Punto_Recta(13, 4, 0, 0, 10, 0), 5); // beyond B: to B, not to the line
    EXPECT_DOUBLE_EQ(Dist_Punto_Recta(5, 4, 0, 0, 10, 0), 4);
    // A distance equal to the tolerance still counts as on the segment.
    EXPECT_EQ(Punto_en_Segmento(5, 0.01, 0, 0, 10, 0, 0.01), -1);
    EXPECT_EQ(Punto_en_Segmento(5, 0.02, 0, 0, 10, 0, 0.01), 0);
}

TEST(Geometria, TriangleSlope) {
    EXPECT_EQ(Triangulo_Pendiente(0, 0, 5, 10, 0, 5, 0, 10, 5), 0);
    // Two lowest vertices level: rise of the third over its distance to their segment.
    EXPECT_NEAR(Triangulo_Pendiente(0, 0, 0, 10, 0, 0, 0, 4, 2), 50, 1e-9);
    // Here a single vertex is lowest. The other two are level at 4, and their line passes √50 =
    // 7.07 from it, so the slope is 100·4/7.07 = 56.6 %.
    EXPECT_NEAR(Triangulo_Pendiente(0, 0, 0, 10, 0, 4, 0, 10, 4), 400 / std::sqrt(50.0), 1e-9);
    // A general plane z = 0.5x + y: the steepest slope is |grad| = 111.8 %.
    EXPECT_NEAR(Triangulo_Pendiente(0, 0, 0, 10, 0, 5, 0, 10, 10), 100 * std::sqrt(1.25), 1e-6);
    // Along x the plane rises 0.4/4 = 0.1. The third vertex then leaves (2.3 - 0.1)/6 = 0.3667
    // along y.
    EXPECT_NEAR(Triangulo_Pendiente(0, 0, 0, 4, 0, 0.4, 1, 6, 2.3), 100 * std::hypot(0.1, 0.366666666666667), 1e-6);
    EXPECT_EQ(Triangulo_Pendiente(0, 0, 0, 0, 0, 1, 0, 0, 2), 0); // degenerate: 0, no failure
}

TEST(Intersecciones, LinesAndFlags) {
    double x = 0, y = 0;
    int16_t par = 0, ambos = 0, extremo = 0;
    Interseccion_Rectas_Coef(0, 0, 10, 0, 0, 5, 10, 5, x, y, par);
    EXPECT_EQ(par, -1);
    EXPECT_EQ(y, 5);
    // Two vertical lines are not flagged as parallel: par stays 0 and the point returned is the
    // second end of the first line, (0,10).
    x = y = -1;
    Interseccion_Rectas_Coef(0, 0, 0, 10, 5, 0, 5, 10, x, y, par);
    EXPECT_EQ(par, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
    // The slopes are 0.1 and 0.10000001, so the lines would meet near x = -100000000. The second
    // end of the first line comes back instead.
    Interseccion_Rectas_Coef(0, 0, 10, 1, 0, 1, 10, 2.0000001, x, y, par); // meet very far away
    EXPECT_EQ(par, 0);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 1);

    struct C { double x3, y3, x4, y4, x, y; int16_t ambos; };
    // The point is computed even when it lies off the segments, and ambos tells whether it is on
    // both. At x = 10.004 it is 0.004 past the end and still counts; at x = 20 it does not.
    for (const C& c : {C{5, -5, 5, 5, 5, 0, -1}, C{20, -5, 20, 5, 20, 0, 0}, C{10.004, -5, 10.004, 5, 10.004, 0, -1},
                       C{3, -3, 7, 1, 6, 0, -1}}) {
        Interseccion_Rectas0(0, 0, 10, 0, c.x3, c.y3, c.x4, c.y4, x, y, ambos, extremo);
        EXPECT_NEAR(x, c.x, 1e-9) << c.x3;
        EXPECT_NEAR(y, c.y, 1e-9) << c.x3;
        EXPECT_EQ(ambos, c.ambos) << c.x3;
    }
    Interseccion_Rectas0(0, 0, 10, 0, 5, 1, 5, 5, x, y, ambos, extremo);
    EXPECT_EQ(ambos, 0); // not on segment 2
    EXPECT_EQ(Interseccion_Rectas(0, 0, 10, 0, 5, -5, 5, 5, x, y), -1);
}

TEST(Intersecciones, SegmentsCrossing) {
    EXPECT_EQ(Cruce_Segmentos(0, 0, 10, 0, 10, 0, 10, 5), -1);    // shared end counts
    EXPECT_EQ(Cruce_Segmentos(0, 0, 10, 0, 11, 0, 20, 0), 0);     // collinear, apart
    EXPECT_EQ(Cruce_Segmentos(0, 0, 10, 10, 0, 10, 10, 0), -1);
    EXPECT_EQ(Cruce_Segmentos(0, 0, 10, 10, 0, 1, 10, 11), 0);    // parallel
    EXPECT_EQ(Cruce_Segmentos(0, 0, 10, 10, 6, 0, 10, 2), 0);
    double x = 0, y = 0;
    // The crossing lies at x = 9.995, only 0.005 short of the first segment's end, and the result
    // is moved exactly onto that end, (10,0).
    EXPECT_EQ(Interseccion_Segmentos(0, 0, 10, 0, 9.995, 0.005, 9.995, -10, x, y), -1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Interseccion_Segmentos(0, 0, 10, 10, 0, 10, 10, 0, x, y), -1);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    // The first segment is a single point. It lies on the second, yet the answer is 0 and the
    // point itself comes back.
    EXPECT_EQ(Interseccion_Lineas_Pendiente(1, 1, 1, 1, 0, 0, 5, 5, x, y), 0);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(Interseccion_Lineas_Pendiente(0, 0, 10, 10, 0, 10, 10, 0, x, y), -1);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_EQ(Interseccion_Lineas_Pendiente(0, 0, 0, 1, 3, 0, 3, 1, x, y), 0);

    // Randomised check against an exact orientation test, away from the tolerances.
    std::mt19937 r(7);
    std::uniform_real_distribution<double> u(-100, 100);
    // Sign of the cross product: 1 if c lies to the left of the line from a to b, -1 if to the
    // right, 0 if on it.
    auto orient = [](double ax, double ay, double bx, double by, double cx, double cy) {
        const long double v = (long double)(bx - ax) * (cy - ay) - (long double)(by - ay) * (cx - ax);
        return v > 0 ? 1 : (v < 0 ? -1 : 0);
    };
    for (int k = 0; k < 2000; ++k) {
        const double a = u(r), b = u(r), c = u(r), d = u(r), e = u(r), f = u(r), g = u(r), h = u(r);
        const int o1 = orient(a, b, c, d, e, f), o2 = orient(a, b, c, d, g, h);
        const int o3 = orient(e, f, g, h, a, b), o4 = orient(e, f, g, h, c, d);
        // Segments cross when each has its ends on opposite sides of the other, and are apart when
        // one has both ends on the same side. A product of zero meets neither condition unless the
        // other pair settles it, so touching cases go unchecked.
        const bool cruza = o1 * o2 < 0 && o3 * o4 < 0, separa = o1 * o2 > 0 || o3 * o4 > 0;
        if (cruza) EXPECT_EQ(Cruce_Segmentos(a, b, c, d, e, f, g, h), -1) << k;
        if (separa) EXPECT_EQ(Cruce_Segmentos(a, b, c, d, e, f, g, h), 0) << k;
    }
}

TEST(Intersecciones, PolylineCrossings) {
    // A zigzag: the segment along y = 1 crosses it three times, once at the shared vertex (5,1)?
    const double vx[] = {0, 0, 5, 10, 10}, vy[] = {0, 0, 1, 0, 5};
    int32_t k = 0;
    Arreglo<double> xs, ys;
    // The point arrays count from 1 and their first entry is filler, so 4 is the number of real
    // points: (0,0), (5,1), (10,0) and (10,5).
    Cruces_Segmento_Poli(12, 1, -1, 1, 4, vx, vy, k, xs, ys);
    ASSERT_EQ(k, 2); // the shared vertex (5,1) once, then (10,1)... ordered from (12,1)
    EXPECT_NEAR(xs[1], 10, 1e-9);
    EXPECT_NEAR(xs[2], 5, 1e-9);
    EXPECT_EQ(xs[0], 0);
    Cruces_Segmento_Poli(0, 3, 1, 3, 4, vx, vy, k, xs, ys);
    EXPECT_EQ(k, 0);

    int16_t hay = 0;
    double x = 0, y = 0, salto = -1;
    // x = 7 cuts the side from (5,1) to (10,0), which drops 0.2 per unit: y = 1 - 2·0.2 = 0.6.
    Interseccion_Poli_Recta(7, -5, 7, 5, 4, vx, vy, hay, x, y, salto);
    EXPECT_EQ(hay, -1);
    EXPECT_NEAR(x, 7, 1e-9);
    EXPECT_NEAR(y, 0.6, 1e-9);
    EXPECT_EQ(salto, 0);
    // With no crossing, the point is where the line y = x - 20 meets the last side extended,
    // (10,-10). salto is its distance to the final vertex (10,5), which is 15.
    Interseccion_Poli_Recta(20, 0, 30, 10, 4, vx, vy, hay, x, y, salto);
    EXPECT_EQ(hay, 0);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, -10, 1e-9);
    EXPECT_NEAR(salto, 15, 1e-9);
}

TEST(Intersecciones, PerpendicularHeightsAndCircle) {
    double xf, yf, zf;
    int32_t pos = -1;
    struct C { double x, y; int32_t pos; };
    // pos is 0 when the foot falls within the segment, 1 before its start and 2 past its end. The
    // foot is not held to the segment: x = -3 stays -3.
    for (const C& c : {C{5, 5, 0}, C{-3, 4, 1}, C{13, 4, 2}}) {
        Perpendicular_Punto(c.x, c.y, 0, 0, 10, 10, 0, 20, xf, yf, zf, pos);
        EXPECT_EQ(pos, c.pos) << c.x;
        EXPECT_NEAR(xf, c.x, 1e-5);
        EXPECT_NEAR(yf, 0, 1e-5);
    }
    Perpendicular_Punto(5, 5, 0, 0, 10, 10, 0, 20, xf, yf, zf, pos);
    EXPECT_NEAR(zf, 15, 1e-5);
    EXPECT_DOUBLE_EQ(Cota_en_Segmento(0, 0, 10, 10, 0, 20, 5, 0), 15);
    // Plain interpolation would give 10.0005; so close to an end, the height of that end is
    // returned.
    EXPECT_DOUBLE_EQ(Cota_en_Segmento(0, 0, 10, 10, 0, 20, 0.0005, 0), 10);
    EXPECT_DOUBLE_EQ(Cota_en_Segmento(3, 3, 10, 3, 3, 20, 4, 4), 20);
    EXPECT_EQ(Cota_en_Triangulo(0, 0, 1, 10, 0, 2, 0, 10, 3, 10, 0), 2);
    EXPECT_NEAR(Cota_en_Triangulo(0, 0, 0, 10, 0, 10, 0, 10, 20, 2, 3), 8, 1e-9); // plane z = x + 2y
    double xc, yc, R;
    Circulo_Tres_Puntos(xc, yc, 0, 0, 1, 1, 2, 0, R);
    EXPECT_NEAR(xc, 1, 1e-12);
    EXPECT_NEAR(yc, 0, 1e-12);
    EXPECT_NEAR(R, 1, 1e-12);
    // Collinear points have no circle: the radius comes back as 100000 and the centre's x as 0, so
    // callers must test R before using the centre.
    Circulo_Tres_Puntos(xc, yc, 3, 5, 7, 5, 9, 5, R);
    EXPECT_EQ(R, 100000);
    EXPECT_EQ(xc, 0);
    Circulo_Tres_Puntos(xc, yc, 0, 0, 1, 1, 2, 2, R); // collinear
    EXPECT_EQ(R, 100000);
    int32_t cuerda = -1;
    EXPECT_EQ(Circulo_Tres_Puntos_Prueba(0.2, 1.2, xc, yc, 0, 0, 1, 1, 2, 0, cuerda, R, 0.01), -1);
    EXPECT_EQ(cuerda, 0);
    // This point is 1.13 from the centre (1,0), outside the unit circle by less than the 0.3
    // allowed, and cuerda becomes 1. The one above was 0.44 outside with 0.01 allowed, and left it
    // at 0.
    EXPECT_EQ(Circulo_Tres_Puntos_Prueba(1.8, 0.8, xc, yc, 0, 0, 1, 1, 2, 0, cuerda, R, 0.3), -1);
    EXPECT_EQ(cuerda, 1);
    EXPECT_EQ(Circulo_Tres_Puntos_Prueba(1, 0.5, xc, yc, 0, 0, 1, 1, 2, 0, cuerda, R, 0.01), 0); // inside
}
