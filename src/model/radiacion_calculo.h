// Radiation from a station: the position of a point observed with a horizontal reading, a slope
// distance, a zenith angle and a target height (angles in gons, zenith 100 = level).
#pragma once

#include <QString>
#include <optional>

namespace qlm {

struct Radiacion_Estacion {
    double X = 0, Y = 0, Z = 0;
    double Altura_Instrumento = 0;
    double Acimut_Cero = 0;                // azimuth of the horizontal reading 0 (gons)
};

struct Radiacion_Observacion {
    double Horizontal = 0;                 // horizontal reading (gons)
    double Distancia = 0;                  // slope distance (m)
    double Cenital = 100;                  // zenith angle (gons)
    double Altura_Prisma = 0;              // target height (m)
};

struct Radiacion_Punto {
    double X = 0, Y = 0, Z = 0;
};

Radiacion_Punto Radiacion_Calcula(const Radiacion_Estacion& e, const Radiacion_Observacion& o);

// The azimuth of the reading 0 from a backsight: the azimuth from the station to the backsight
// less the reading taken on it, in [0, 400).
double Radiacion_Acimut_Cero(double Xe, double Ye, double Xo, double Yo, double lectura);

// An observation typed as "Hz D [V [hp]]" (blanks, tabs or semicolons between; decimal point or
// comma); nothing when fewer than two numbers, a number that does not read, or a negative
// distance.
std::optional<Radiacion_Observacion> Radiacion_Lee(const QString& linea);

// The name that follows a point name: the trailing number plus one ("12" -> "13", "P9" -> "P10"),
// or the name with "1" appended.
QString Radiacion_Nombre_Siguiente(const QString& nombre);

} // namespace qlm
