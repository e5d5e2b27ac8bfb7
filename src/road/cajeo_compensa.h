// Balancing cut and fill: the grade line of the current axis raised or lowered in passes, the road
// boxed again after each pass, until the difference is within the tolerance.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

struct Compensa_Parametros_Datos {
    int32_t Extremos = 1;                  // 1 both ends fixed, 2 the first, 3 the last, else neither
    int32_t Pasadas = 5;
    double Tolerancia = 10;                // m3
    double Coeficiente = 1;                // factor on the fill volume
    bool Cancelado = false;
};

// The factor on the fill as a pass uses it: 1 added until it is above 0.
double Coeficiente_Compensa(double c);
// The shift of one pass: the fill (times the factor) less the cut, over the grade line's length
// times a width of 30 m. Positive lowers the grade line.
double Compensa_Desnivel(double desmonte, double terraplen, double coeficiente, double longitud);

// Command 5193.
void Cajeo_Compensa();

} // namespace qlm
