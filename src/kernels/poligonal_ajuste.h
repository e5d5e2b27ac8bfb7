// Least-squares adjustment of a traverse: the stations' plan positions from their horizontal
// angles and distances, the known points held fixed (angles in gons, distances in metres).
#pragma once

#include <QString>
#include <vector>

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

struct Poligonal_Resultado {
    QString Error;                          // empty when the traverse was adjusted
    int Primera = 0, Ultima = 0;            // rows of the first and the last station
    std::vector<double> X, Y;               // adjusted position of every row's point
    std::vector<double> V_Angulo;           // residual of every row's angle (cc; 0 without one)
    std::vector<double> V_Distancia;        // residual of every row's distance (mm; 0 without one)
    int Desconocidas = 0;                   // new points
    int Redundancia = 0;
    int Iteraciones = 0;
    double Sigma0 = 0;                      // a posteriori standard error of unit weight (0 when r = 0)
    bool Con_Cierre_Angular = false;
    double Cierre_Angular = 0;              // cc: carried azimuth less the known one at the end
    bool Con_Cierre_Lineal = false;
    double Cierre_X = 0, Cierre_Y = 0;      // m: carried position less the known one at the end
};

// The stations are the rows from the first with a distance to the one after the last with a
// distance. The first station and the row before it must be known, and every station up to the
// last but one needs its angle; rows after the last station only orient its closing angle.
Poligonal_Resultado Poligonal_Ajusta(const std::vector<Poligonal_Fila>& filas, const Poligonal_Precision& precision);

} // namespace qlm
