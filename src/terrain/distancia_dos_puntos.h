// The two-point report: plan and slope distance, azimuth in gons and degrees, two slopes, the
// coordinate differences and a table of the two points; and the triangle solver.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// One end of the report: the click's position, the point it was taken from (0 none) with its
// height and name.
struct Extremo_Distancia {
    double X = 0, Y = 0, Z = 0;
    int32_t Punto = 0;
    QString Nombre;
};

// The report's sixteen lines, each ending in CR LF.
QString Distancia_Informe(const Extremo_Distancia& p1, const Extremo_Distancia& p2);

// The step after the second click of the command "Distancia": the report of the pair in a
// message window.
void Distancia_Dos_Puntos();

// Opens the triangle solver.
void Resolucion_triangulo();

} // namespace qlm
