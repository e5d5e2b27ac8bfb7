// A traverse as typed: its rows and the standard errors of its observations, as the input window
// hands them over and the adjustment reads them.
#pragma once

#include <QString>

namespace qlm {

// One row of the traverse as typed, in order along it: a point, its coordinates when known, the
// angle read at it (clockwise from the row before to the row after) and the horizontal distance
// to the row after. Rows of the same name are the same point (a traverse closed on its start
// repeats its first station).
struct Poligonal_Fila {
    QString Nombre;
    bool Con_XY = false;
    double X = 0, Y = 0;
    bool Con_Angulo = false;
    double Angulo = 0;
    bool Con_Distancia = false;
    double Distancia = 0;
};

// Standard errors of the observations: angles in centesimal seconds (0.0001 g), distances as a
// constant in millimetres plus millimetres per kilometre (ppm).
struct Poligonal_Precision {
    double Angulo_cc = 10;
    double Distancia_mm = 5;
    double Distancia_ppm = 5;
};

} // namespace qlm
