// The profile and section record: what a profile along a line or a polyline, or one cross
// section, carries between the commands, the section builder and the quick-profile window.
//
// A new record has every member zero or empty. The members keep the order and widths the
// section builder has always been handed; the record itself is never stored in a work (section
// drawings keep what they need in their own Perfil_Bloque).
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The terrain points of one cross section as the builder reports them: offsets across the
// section (negative to the left of the axis), heights, and a third value per point (the point
// index in the section drawing it built), 1..NSec.
struct Seccion_Terreno {
    int32_t NSec = 0;
    Arreglo<double> Desvio, Cota, Tercero;
};

struct Perfil_Datos {
    QString Listado;                       // listing of the profile: number, PK, height per line
    // Solid spans: where the profile line runs through 3D solids (1..NTramos).
    int32_t NTramos = 0;
    Arreglo<double> Tramo_D1, Tramo_Z1, Tramo_D2, Tramo_Z2;
    Arreglo<int32_t> Tramo_Color, Tramo_Capa;
    Arreglo<QString> Perfil_Txt;           // one label per terrain point (1..NPerfil)
    double Tramos_DMax = 0, Tramos_DMin = 0, Tramos_ZMax = 0, Tramos_ZMin = 0;
    // The terrain profile: distance along the profile (or offset across a section) and height.
    int32_t NPerfil = 0;
    Arreglo<double> Perfil_D, Perfil_Z;
    // A section's point on the axis, the terrain height there, and the ends of the profile line
    // (left and right ends of a section).
    double Eje_X = 0, Eje_Y = 0, Eje_Z = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // Settings of the section drawings, named by the keys they are stored under.
    double P_CuH = 0, P_CuV = 0;           // grid intervals, horizontal and vertical
    int32_t P_CDb = 0;                     // -1: the section drawings get their grid
    int32_t P_CuC = 0;                     // grid colour (RGB)
    int16_t Sin_Seccion = 0;               // -1: the last cut found no terrain
    Seccion_Terreno Seccion;
    double P_HRo = 0;                      // label height of the section drawings
    double P_Par = 0;                      // interval between sections; 0 = the dialog was cancelled
    double P_Pko = 0;                      // PK of the polyline's first vertex
    int32_t P_Inv = 0;                     // 1: walk the polyline from its last vertex
    int32_t P_PcE = 0;                     // 1: the section drawings show the datum and the axis
    int32_t P_NPe = 0;                     // 1: the section drawings carry their number
    double P_Izq = 0, P_Dch = 0;           // section widths to the left and to the right
};

// The spans found along a polyline by the last cut of an axis: count and the distances and
// heights of both ends and the colour, 0..N (element 0 carries nothing).
struct Tramos_Eje {
    int32_t N = 0;
    Arreglo<double> D1, Z1, D2, Z2;
    Arreglo<int32_t> Color;
};

} // namespace qlm
