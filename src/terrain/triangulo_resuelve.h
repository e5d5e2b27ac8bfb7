// Solving a plane triangle from three of its parts: three sides, two sides and the angle between
// them, or two angles and a side. Angles in gons. Sides a, b, c lie opposite the angles A, B, C.
#pragma once

#include <QString>

namespace qlm {

enum class Caso_Triangulo {
    Tres_Lados,        // a, b, c
    Dos_Lados_Angulo,  // a, b and the angle C between them
    Dos_Angulos_Lado,  // A, B and the side c between them
    Dos_Angulos_Opuesto, // A, B and the side a opposite A
};

struct Triangulo_Resuelto {
    double a = 0, b = 0, c = 0;            // sides
    double A = 0, B = 0, C = 0;            // angles, gons
    double Superficie = 0, Perimetro = 0;
    double Altura_a = 0, Altura_b = 0, Altura_c = 0; // heights onto each side
};

// Solves the triangle; false with the reason in `error` when the parts make none.
bool Triangulo_Resuelve(Caso_Triangulo caso, double v1, double v2, double v3, Triangulo_Resuelto& r, QString& error);

// The solved triangle as text lines (monospaced columns).
QString Triangulo_Texto(const Triangulo_Resuelto& r);

} // namespace qlm
