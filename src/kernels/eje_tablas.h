// The three tables of a computed road axis: its stations (points every interval of chainage,
// each with the two ends of its cross-section line), its geometric elements (straights, arcs and
// spirals in travel order, with their LandXML attributes) and its labels. Records 1..N are in use;
// record 0 stays empty. The computation builds them whole (eje_calculo.h); the work keeps the
// last ones computed in Eje_Estado (eje_estado.h), where the cross sections and the grade line
// read them and write the ends, elevations and kept flags.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// One station. Azimut is the azimuth of travel minus 200 gons, not reduced to 0..400; a station
// at an uncurved vertex holds the bisector of the corner instead.
struct Estacion_Eje {
    double X_Izq = 0, Y_Izq = 0;           // left end of the cross-section line
    double X = 0, Y = 0;                   // axis point
    double X_Dcha = 0, Y_Dcha = 0;         // right end
    double Z_Izq = 0, Z = 0, Z_Dcha = 0;   // elevations, written by the cross sections and grade line
    double PK = 0;
    double Azimut = 0;
    QString Etiqueta;                      // "FINAL", curve points ("3- T.E. IZDA.", "R.E.", "M.", ...)
    int16_t Marcada = 0;                   // -1: kept for a cross section
    bool operator==(const Estacion_Eje&) const = default;
};

struct Tabla_Estaciones_Datos {
    int32_t N = 0;
    Arreglo<Estacion_Eje> Fila;            // 0..N
    bool operator==(const Tabla_Estaciones_Datos&) const = default;
};

// One element. A straight's PI is its end point; arcs and spirals hold the meeting point of their
// end tangents. Radio is signed: >= 0 turning left (counter-clockwise), < 0 turning right.
struct Elemento_Eje {
    double X_Ini = 0, Y_Ini = 0;
    double X_PI = 0, Y_PI = 0;
    double X_Fin = 0, Y_Fin = 0;
    double X_Centro = 0, Y_Centro = 0;     // arcs only
    double Longitud = 0;
    double Radio = 0;                      // 0 for a straight
    QString Tipo;                          // "Recta", "Arco", "ClotoideE", "ClotoideS"
    QString Atributos;                     // LandXML attributes, written after the element's tag name
    bool operator==(const Elemento_Eje&) const = default;
};

struct Tabla_Elementos_Datos {
    int32_t N = 0;
    Arreglo<Elemento_Eje> Fila;            // 0..N
    bool operator==(const Tabla_Elementos_Datos&) const = default;
};

// One label of the axis drawing: kind 1 for the special labels of the elements (drawn with a
// leader to their reference point), 0 for the chainage labels of the stations. "#" breaks lines.
struct Etiqueta_Eje {
    double X = 0, Y = 0;
    double Orientacion = 0;                // gons
    QString Texto;
    int32_t Tipo = 0;
    double X0 = 0, Y0 = 0;                 // reference point on the axis
    double Altura = 0;                     // metres
    int32_t Color = 0;                     // RGB
    bool operator==(const Etiqueta_Eje&) const = default;
};

struct Tabla_Etiquetas_Datos {
    int32_t N = 0;
    Arreglo<Etiqueta_Eje> Fila;            // 0..N
    bool operator==(const Tabla_Etiquetas_Datos&) const = default;
};

// The labelled stations of the computed axis (curve points and the ends), in station order.
struct Estaciones_Rotuladas_Datos {
    int32_t N = 0;
    Arreglo<double> PK;                    // 1..N
    Arreglo<QString> Etiqueta;
    bool operator==(const Estaciones_Rotuladas_Datos&) const = default;
};

} // namespace qlm
