// The computation of a road axis: a pure function of the axis polyline's vertices (coordinates
// and "R=" / "L=" codes) and of the linear-work settings. It lays out the straights, the circular
// arcs and the clothoid–arc–clothoid groups at the curved vertices, and returns the station,
// element and label tables of the axis, its end chainage, the vertices whose curve did not fit,
// the labelled stations, and which stations the axis drawing marks.
//
// Angles are gons (400 to a turn), azimuths from +Y clockwise, lengths and chainages metres.
// Kernel: no state, no widgets; failures of one element are reported in Errores and the
// computation carries on, as the program's element routines do.
#pragma once

#include "kernels/eje_ajustes_datos.h"
#include "kernels/eje_tablas.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qlm {

struct Eje_Vertice {
    double X = 0, Y = 0;
    int32_t Punto = 0;                     // point index (a closed axis repeats the first one)
    QString Codigo;                        // the point's code, holding "R=" and "L="
    bool operator==(const Eje_Vertice&) const = default;
};

struct Eje_Entrada {
    std::vector<Eje_Vertice> Vertices;     // vertex 1 at [0]
    int32_t Tipo = -3001;                  // polyline kind: -(3000 + n) or -3200
    int32_t Eje_Actual = 1;                // current axis: other axes get dotted section lines
    Eje_Ajustes_Datos Ajustes;             // with the station widths already chosen for the kind
    int32_t Tipo_Acuerdo = 1;              // "Tipo" of the linear work; 4 drops the end vertex station
    int32_t Transv_P_Sing = 1;             // 1: the labelled curve points are stations of their own
    bool operator==(const Eje_Entrada&) const = default;
};

// A station the drawing marks: its cross-section line (when drawn) and whether it is dotted.
struct Marca_Estacion {
    int32_t Estacion = 0;
    bool Linea = false;
};

struct Eje_Resultado {
    Tabla_Estaciones_Datos Estaciones;
    Tabla_Elementos_Datos Elementos;
    Tabla_Etiquetas_Datos Etiquetas;       // element labels first, then the chainage labels
    Estaciones_Rotuladas_Datos Rotuladas;
    double PK_Final = 0;
    // An axis that went past Eje_Max_Estaciones: its walk stops at the element that went past it,
    // so that its elements are those before, and PK_Corte is where the last of them ends. (Its
    // stations reach a little further, into the element that filled the table.)
    bool Cortado = false;
    double PK_Corte = 0;
    std::vector<Eje_Vertice> Avisos;       // vertices whose curve group does not fit
    std::vector<Marca_Estacion> Marcas;    // stations drawn with their cross-section line
    // The optional offset lines, one point per station ("Desplado_Dcha" / "Desplado_Izqu" above 0).
    std::vector<QPointF> Desplazada_Dcha, Desplazada_Izq;
    bool Lineas_Punteadas = false;         // section lines of an axis that is not the current one
    QStringList Errores;                   // report texts ("Cl_Recta 1 - Error nº 11: ...")
    bool Valido = false;                   // false: fewer than two vertices or not an axis kind
};

// The most stations an axis has: curves are stationed every metre, so 100 km of curves, or
// 2,000 km of straights at the usual 20 m. An axis that would need more (a vertex thousands of
// kilometres out in a damaged file) stops there, with one overflow error in Errores, instead of
// taking memory without bound.
inline constexpr int32_t Eje_Max_Estaciones = 100'000;

// The stations the computation makes room for: one every interval on the straights and one every
// metre on the curves, over the whole length of the axis polyline, and never more than
// Eje_Max_Estaciones. What the axis takes in memory, computed and drawn, goes with this.
int32_t Eje_Estaciones_Previstas(const Eje_Entrada& e);

// Computes the axis.
Eje_Resultado Eje_Calcula(const Eje_Entrada& e);

// The length of a computed axis: its end chainage less the chainage of its first station, the
// origin (the end chainage is the length only at origin 0). 0 without stations.
double Eje_Longitud(const Tabla_Estaciones_Datos& t, double PK_Final);

// The curve values of a vertex code: "R=" radius and "L=" clothoid length, each token of the code
// read in turn (the last one wins, a negative or unreadable value reads 0; with `sin_negativos`
// false a negative value stays). R and L are left as passed when no token sets them.
void Eje_RL_Lee(const QString& codigo, double& R, double& L, bool sin_negativos = true);

// The start chainage an axis in plan carries in its first vertex's code ("PK=-153.1", one token
// among others): true with the value when the code holds one that reads.
bool Eje_PK_Lee(const QString& codigo, double& PK);

// The code written for a vertex curve: "R=150.000 L=40.000", or "R=150.000" without clothoids.
QString Eje_Codigo_Curva(double R, double L);

// The same code for values kept from the code they were read from: each number with three
// decimals where they give it back exactly, else with the digits it needs ("R=604.287907314"), so
// that curves laid end to end from those values still meet and do not overlap.
QString Eje_Codigo_Curva_Fiel(double R, double L);

// Axis kinds. A numbered axis of the linear work is -(3000 + n), n = 1..98; -3200 is an axis in
// plan that belongs to no linear work. The computation also accepts -3099 and -3000, which older
// works may hold.
inline bool Es_Eje_Numerado(int32_t tipo) { return tipo >= -3098 && tipo <= -3001; }
inline bool Es_Alineacion(int32_t tipo) { return Es_Eje_Numerado(tipo) || tipo == -3200; }
inline bool Es_Eje_Calculable(int32_t tipo) { return (tipo >= -3099 && tipo <= -3000) || tipo == -3200; }

// A chainage as "PK 1+234.500": kilometres, "+", three digits of metres and, when there is a
// fraction, three decimals (rounded to the millimetre before splitting, so 10.9996 reads
// "PK 0+011.000").
QString PK_Texto(double PK, int16_t forma = 0);

// The numeric value of a setting's text ("1" for a switch that is on), with a decimal comma or
// point; a text that is no number raises run-time error 13.
double Eje_Valor_Texto(const QString& texto);

// True when the chainage lies on a whole multiple of the interval (within a micrometre).
bool PK_Es_Multiplo(double PK, double intervalo);

// The clothoid series of the program: end abscissa X and offset Y of a spiral of length L joining
// a radius R.
void Clotoide_XY(double L, double R, double& X, double& Y);

} // namespace qlm
