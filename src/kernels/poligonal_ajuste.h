// Least-squares adjustment of a traverse: the stations' plan positions from their horizontal
// angles and distances, the known points held fixed (angles in gons, distances in metres).
#pragma once

#include "platform/poligonal_datos.h"

#include <QString>
#include <vector>

namespace qlm {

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
