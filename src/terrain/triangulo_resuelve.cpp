/*
 * Solves a triangle from three known values and writes the result as text. Each case checks its
 * own limits and fills in the three sides and three angles; a shared last step then derives
 * perimeter, area and heights from them. Angles are in centesimal degrees throughout, 200 making a
 * half turn, and are converted to radians only around the trigonometric calls.
 */
#include "terrain/triangulo_resuelve.h"

#include "core/geometria.h"
#include "core/numeros_texto.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

double rad(double gon) { return gon * Gon_a_Radian; }
double gon(double r) { return r / Gon_a_Radian; }

// The angle opposite side x of the sides x, y, z (law of cosines), clamped against rounding.
double opuesto(double x, double y, double z) {
    // Without the clamp, a quotient rounded just past 1 would make acos return NaN. For x = 5, y =
    // 3, z = 4 it is 0, which gives 100.
    return gon(std::acos(std::clamp((y * y + z * z - x * x) / (2 * y * z), -1.0, 1.0)));
}

// Needs the three sides and C already set. Sides 3, 4, 5 with C = 100 give an area of 6 and
// heights of 4, 3 and 2.4.
void completa(Triangulo_Resuelto& r) {
    r.Perimetro = r.a + r.b + r.c;
    r.Superficie = r.a * r.b * std::sin(rad(r.C)) / 2;
    r.Altura_a = 2 * r.Superficie / r.a;
    r.Altura_b = 2 * r.Superficie / r.b;
    r.Altura_c = 2 * r.Superficie / r.c;
}

} // namespace

bool Triangulo_Resuelve(Caso_Triangulo caso, double v1, double v2, double v3, Triangulo_Resuelto& r, QString& error) {
    r = Triangulo_Resuelto{};
    error.clear();
    // The finiteness test is needed for NaN, which would pass the comparison with zero.
    if (!std::isfinite(v1) || !std::isfinite(v2) || !std::isfinite(v3) || v1 <= 0 || v2 <= 0 || v3 <= 0) {
        error = QStringLiteral("Los tres datos tienen que ser mayores que cero");
        return false;
    }
    switch (caso) {
    case Caso_Triangulo::Tres_Lados: {
        r.a = v1, r.b = v2, r.c = v3;
        const double mayor = std::max({v1, v2, v3});
        // Equality is refused too, since the triangle would be flat: for 1, 2, 3 the test is 3 >=
        // 3.
        if (mayor >= v1 + v2 + v3 - mayor) {
            error = QStringLiteral("El lado mayor tiene que ser menor que la suma de los otros dos");
            return false;
        }
        r.A = opuesto(r.a, r.b, r.c);
        r.B = opuesto(r.b, r.c, r.a);
        r.C = 200 - r.A - r.B;
        break;
    }
    case Caso_Triangulo::Dos_Lados_Angulo: {
        if (v3 >= 200) {
            error = QStringLiteral("El ángulo tiene que ser menor que 200 grados centesimales");
            return false;
        }
        r.a = v1, r.b = v2, r.C = v3;
        r.c = std::sqrt(std::max(0.0, r.a * r.a + r.b * r.b - 2 * r.a * r.b * std::cos(rad(r.C))));
        // The cosine law tells an acute angle from an obtuse one, which the sine law alone cannot.
        r.A = opuesto(r.a, r.b, r.c);
        r.B = 200 - r.A - r.C;
        break;
    }
    case Caso_Triangulo::Dos_Angulos_Lado:
    case Caso_Triangulo::Dos_Angulos_Opuesto: {
        if (v1 + v2 >= 200) {
            error = QStringLiteral("Los dos ángulos tienen que sumar menos de 200 grados centesimales");
            return false;
        }
        // Both cases share the angles and differ in the side v3 stands for: c, between A and B, or
        // a, opposite A.
        r.A = v1, r.B = v2, r.C = 200 - v1 - v2;
        // Law of sines from the side given.
        const double k = caso == Caso_Triangulo::Dos_Angulos_Lado ? v3 / std::sin(rad(r.C)) : v3 / std::sin(rad(r.A));
        r.a = k * std::sin(rad(r.A));
        r.b = k * std::sin(rad(r.B));
        r.c = k * std::sin(rad(r.C));
        // Puts the given side back exactly, free of the rounding from dividing and multiplying by
        // the same sine.
        if (caso == Caso_Triangulo::Dos_Angulos_Lado) r.c = v3;
        else r.a = v3;
        break;
    }
    }
    completa(r);
    return true;
}

QString Triangulo_Texto(const Triangulo_Resuelto& r) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Lado a     =") + Formato_Num(r.a, 3, 12) + QStringLiteral("   Ángulo A =") + Formato_Num(r.A, 4, 5) + crlf +
           QStringLiteral("Lado b     =") + Formato_Num(r.b, 3, 12) + QStringLiteral("   Ángulo B =") + Formato_Num(r.B, 4, 5) + crlf +
           QStringLiteral("Lado c     =") + Formato_Num(r.c, 3, 12) + QStringLiteral("   Ángulo C =") + Formato_Num(r.C, 4, 5) + crlf +
           crlf + QStringLiteral("Superficie =") + Formato_Num(r.Superficie, 3, 12) + QStringLiteral(" m2") + crlf +
           QStringLiteral("Perímetro  =") + Formato_Num(r.Perimetro, 3, 12) + QStringLiteral(" m") + crlf +
           QStringLiteral("Altura a   =") + Formato_Num(r.Altura_a, 3, 12) + crlf +
           QStringLiteral("Altura b   =") + Formato_Num(r.Altura_b, 3, 12) + crlf +
           QStringLiteral("Altura c   =") + Formato_Num(r.Altura_c, 3, 12);
}

} // namespace qlm
