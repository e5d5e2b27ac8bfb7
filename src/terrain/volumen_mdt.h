// Earthwork between an initial and a final terrain model on a regular grid: the grid of the final
// model (its nodes carry the final heights), the initial height under each node, and over each
// grid triangle a prism whose height is the mean difference of its three nodes.
//
// The volume reaches either model's edge whatever the cell: a cell an edge passes through is
// measured by its part on both models. Each triangle of the final model there is cut to the cell,
// and where the initial model's edge passes, cut again by the initial model's triangles; the
// pieces, split into triangles, replace the cell's grid triangles. Their corners are nodes after
// the grid's (crossings of the models' sides with the cell lines and with each other, and the
// models' points inside the cell), with the heights of the triangles they were cut from (or the
// initial height looked up as at any node, in a cell the initial model's edge does not reach). A
// grid node on the initial model's edge counts as on it.
//
// Cut ("Desmonte") is where the final surface lies below the initial one, fill ("Terraplen")
// where it lies above; both are reported as positive volumes. Where the final model lies off the
// initial one the difference counts as 0: its nodes and pieces add no volume and no area.
#pragma once

#include "terrain/malla_rejilla.h"

#include <vector>

namespace qlm {

struct Volumen_Totales {
    double Volumen_Terraplen = 0;          // m3, final above initial
    double Volumen_Desmonte = 0;           // m3, final below initial
    double Superficie_Terraplen = 0;       // plan area of the fill triangles, m2
    double Superficie_Desmonte = 0;        // plan area of the cut triangles, m2
};

struct Volumen_Malla {
    // Nodes of the final model (Z = final height) and triangles: the grid's, then the pieces of the
    // cells on the model's edge.
    Malla_Rejilla Malla;
    // Per node (1..n; entry 0 unused): the final height and the difference final - initial, both 0
    // for a node off the initial model.
    std::vector<double> Zf, D;
    // Per grid triangle: the mean depth h = -(d1 + d2 + d3) / 3 (above 0 in cut) and the plan area.
    std::vector<double> H, A;
    Volumen_Totales Totales;
};

// The plan area of a triangle (never negative).
double Area_Plana(double x1, double y1, double x2, double y2, double x3, double y3);

// The prisms of the grid triangles over the node differences d (1..n): fills H, A and the totals.
void Volumen_Prismas(Volumen_Malla& v);

// The whole computation on a cell of `celda` metres (above 0).
Volumen_Malla Volumen_Entre_Modelos(const Modelo_Tri& final, const Modelo_Tri& inicial, double celda);

} // namespace qlm
