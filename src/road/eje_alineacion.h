// An alignment written by another program (straights, circular curves and clothoids in travel
// order, as a LandXML file lists them) turned into the vertices of an axis polyline with their
// "R=" / "L=" codes, and the distance between the file's elements and the axis computed from
// those vertices.
//
// What the axis holds exactly: straights, arcs (one vertex each, or a few when an arc turns more
// than the axis takes at one vertex, through as many whole turns as its length tells),
// clothoid–arc–clothoid groups whose clothoids start and end on a straight, and any of these
// meeting with no straight between them. A clothoid the axis cannot hold (between two finite
// radii, one of a group whose two clothoids differ, or two that meet with no arc) becomes a chain
// of short arcs that follow it within a fraction of a millimetre, whatever it turns, up to so many
// arcs for the whole alignment. Where the file's elements turn a little where they meet (a file
// that rounds its directions), each is laid between its junctions with its own radius and the
// kink becomes a corner of the axis.
//
// Kernel: no state, no widgets.
#pragma once

#include "exchange/landxml.h"
#include "kernels/eje_calculo.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Alineacion_Vertice {
    double X = 0, Y = 0;
    double R = 0, L = 0;                   // the curve at the vertex (0, 0 at the ends and at a plain corner)
    int32_t Desde = -1, Hasta = -1;        // the file elements of the vertex's curve; the start's first
                                           // element and the end's last (-1 on the other side)
    bool Aproximado = false;               // one of the arcs that stand for a clothoid
    double R_Fichero = 0;                  // the file's radius of a curve (0 for an arc standing for a clothoid)
};

struct Alineacion_Medida {
    double Maxima = 0;                     // the largest distance both ways (infinite without an axis)
    std::vector<double> Por_Elemento;      // by file element: the largest distance between it and the axis
    int32_t Corte = -1;                    // for an axis cut by the station limit, the file element
                                           // where it ends: the file is measured up to there
};

struct Alineacion_Vertices {
    std::vector<Alineacion_Vertice> Vertices;   // the start first, the end last; empty without elements
    int32_t Clotoides_Aproximadas = 0;          // clothoids held as chains of arcs
    int32_t Quiebros = 0;                       // corners where the file's elements turn as they meet, by
                                                // more than the rounding of its directions and of the
                                                // decimals of the two elements' coordinates
                                                // (LandXML_Elemento::Paso)
    // Where weighing the vertices measured their axis against the file: that measure of its
    // elements (not of its stations), and the elements it was taken on (none: not measured).
    Alineacion_Medida Medida;
    Tabla_Elementos_Datos Medida_Elementos;
};

// The elements a damaged coordinate shows: those holding a value the reader refused (named as it
// gives it), those whose own numbers contradict one another far beyond any rounding (a chord
// longer than the element, an arc's ends away from its radius), and those that lie far from the
// elements before and after them (more than a kilometre beyond what lies between). They stay out
// of the vertices and of the measure below; the reason is said in Spanish ("su principio y su fin
// distan ...").
struct Alineacion_Danado {
    int32_t Elemento = 0;
    QString Motivo;
};
std::vector<Alineacion_Danado> Alineacion_Danados(const LandXML_Alineacion& a);

// The chainage of each element's start: the alignment's start chainage and the lengths before it
// (the file's own, or the element's geometry where the file gives none; across damaged elements of
// no length of their own, at least the distance between the sound elements on either side).
std::vector<double> Alineacion_PK(const LandXML_Alineacion& a);

Alineacion_Vertices Alineacion_a_Vertices(const LandXML_Alineacion& a);

// The turn of a curve element about its centre in radians, counter-clockwise positive: from its
// start to its end in its sense, and the whole turns its length tells besides (a whole circle's,
// or a helical ramp's).
double Alineacion_Giro_Curva(const LandXML_Elemento& e);

// A length in metres for a message: three decimals, or exponent form ("1.414E+308") for a
// magnitude no survey reaches.
QString Alineacion_Metros(double v);

// The code of a curved vertex: "R=150.000" for an arc, "R=150.000L=60.000" with clothoids; the
// numbers with three decimals, or with as many as they need (up to nine).
QString Alineacion_Codigo(double R, double L);

// The input of the axis computation for these vertices: an axis in plan (kind -3200) from the
// given chainage, with no labels.
Eje_Entrada Alineacion_Entrada(const Alineacion_Vertices& v, double PK_Inicio);

// The stations the axis of an alignment makes room for (Eje_Estaciones_Previstas), from its
// vertices on shared tangents, before Alineacion_a_Vertices weighs laying them from junction to
// junction: it costs what the elements number, however long they are.
int32_t Alineacion_Estaciones(const LandXML_Alineacion& a);

// The distances, in metres, between the file's elements and the computed axis, both ways, to a
// hundredth of a millimetre (from above; a clothoid taken as a chain of arcs within two
// micrometres of it), and from the axis's stations to the file; an element's own is the largest
// distance from its points to the axis. An axis cut by the station limit is measured against the
// file up to the point nearest its end. The cost grows with the elements (and, for clothoids, with
// the cube root of how fast their curvature changes), not with how far they reach. Given the
// vertices the axis was computed from, the measure of its elements taken as they were weighed
// serves again: each axis is measured once.
Alineacion_Medida Alineacion_Mide(const LandXML_Alineacion& a, const Eje_Resultado& eje, const Alineacion_Vertices* v = nullptr);

// The largest distance, in metres, between the file's elements and the computed axis (above).
double Alineacion_Desviacion(const LandXML_Alineacion& a, const Eje_Resultado& eje);

} // namespace qlm
