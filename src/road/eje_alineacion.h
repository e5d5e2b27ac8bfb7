// An alignment written by another program (straights, circular curves and clothoids in travel
// order, as a LandXML file lists them) turned into the vertices of an axis polyline with their
// "R=" / "L=" codes, and the distance between the file's elements and the axis computed from
// those vertices.
//
// What the axis holds exactly: straights, arcs (one vertex each, or a few when an arc turns more
// than the axis takes at one vertex), clothoid–arc–clothoid groups whose clothoids start and end
// on a straight, and any of these meeting with no straight between them. A clothoid the axis
// cannot hold (between two finite radii, or one of a group whose two clothoids differ) becomes a
// chain of short arcs that follow it within a fraction of a millimetre.
//
// Kernel: no state, no widgets.
#pragma once

#include "exchange/landxml.h"
#include "road/eje_calculo.h"

#include <cstdint>
#include <vector>

namespace qlm {

struct Alineacion_Vertice {
    double X = 0, Y = 0;
    double R = 0, L = 0;                   // the curve at the vertex (0, 0 at the ends and at a plain corner)
    int32_t Desde = -1, Hasta = -1;        // the file elements of the vertex's curve; the start's first
                                           // element and the end's last (-1 on the other side)
    bool Aproximado = false;               // one of the arcs that stand for a clothoid
};

struct Alineacion_Vertices {
    std::vector<Alineacion_Vertice> Vertices;   // the start first, the end last; empty without elements
    int32_t Clotoides_Aproximadas = 0;          // clothoids held as chains of arcs
};

Alineacion_Vertices Alineacion_a_Vertices(const LandXML_Alineacion& a);

// The code of a curved vertex: "R=150.000" for an arc, "R=150.000L=60.000" with clothoids; the
// numbers with three decimals, or with as many as they need (up to nine).
QString Alineacion_Codigo(double R, double L);

// The input of the axis computation for these vertices: an axis in plan (kind -3200) from the
// given chainage, with no labels.
Eje_Entrada Alineacion_Entrada(const Alineacion_Vertices& v, double PK_Inicio);

// The largest distance, in metres, between the file's elements and the computed axis, looked for
// both ways over points a few centimetres apart (and from every station of the axis to the file).
double Alineacion_Desviacion(const LandXML_Alineacion& a, const Eje_Resultado& eje);

} // namespace qlm
