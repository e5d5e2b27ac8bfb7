// The regular grid laid over a terrain model, and the lookup of many grid positions in a model.
//
// Grid positions run every `celda` metres from the multiple of the cell at or below the model's
// smallest X and Y, one cell beyond its largest X and Y. A position on the model is a node; nodes
// are numbered from 1, column by column from west to east and, within a column, from south to
// north. A node takes its height from the first triangle, in index order, that holds it (sides
// included). The grid triangles join the nodes of each cell: a cell with four corners splits
// along its south-west to north-east diagonal, a cell missing one corner gets the triangle of the
// other three.
//
// The lookups rasterise each triangle onto the positions inside its box, in index order, so each
// position gets the lowest-indexed triangle that holds it: the result of a scan of every triangle
// per position, at the cost of one pass over the triangles.
#pragma once

#include "terrain/modelo_tri.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

// The grid positions: column i (1..K) at X0 + (i - 1) * Celda, row j (1..L) at Y0 + (j - 1) * Celda.
struct Rejilla_Posiciones {
    double X0 = 0, Y0 = 0, Celda = 0;
    int32_t K = 0, L = 0;
    double X(int32_t i) const { return X0 + double(i - 1) * Celda; }
    double Y(int32_t j) const { return Y0 + double(j - 1) * Celda; }
    int64_t Total() const { return int64_t(K) * int64_t(L); }
};

// The grid of a model: positions, nodes and triangles.
struct Malla_Rejilla {
    Rejilla_Posiciones R;
    // Node number of position (i, j), 0 when it lies off the model; indexed (i, j) in
    // 0..K + 1 by 0..L + 1 through Nodo(i, j), the border all 0.
    std::vector<int32_t> N;
    // Nodes 1..n (entry 0 unused): plan position, height and the triangle it was taken from.
    std::vector<double> X, Y, Z;
    std::vector<int32_t> Triangulo;
    // Grid triangles as node-number triples, in the order they are made.
    std::vector<std::array<int32_t, 3>> Triangulos;

    int32_t Nodos() const { return int32_t(X.size()) - 1; }
    int32_t Nodo(int32_t i, int32_t j) const { return N[size_t(i) * size_t(R.L + 2) + size_t(j)]; }
};

// The valid triangles' plan extent; false when the model has no valid triangle.
bool Modelo_Extension(const Modelo_Tri& m, double& xmin, double& ymin, double& xmax, double& ymax);

// The positions over the model's extent for a cell above 0; K = L = 0 for a model without valid
// triangles or a cell not above 0.
Rejilla_Posiciones Rejilla_Sobre(const Modelo_Tri& m, double celda);

// Told of each triangle a lookup reads (its corners points of the model, its area not 0), in
// index order: the grid, the triangle and its plan box x0, y0, x1, y1. A caller that needs the
// triangles again by place gets them without a second pass over the model.
using Caja_Triangulo = std::function<void(const Rejilla_Posiciones& r, int32_t t, double x0, double y0, double x1, double y1)>;

// For every grid position (index (i - 1) * L + (j - 1)), the first triangle of the model that
// holds it; -1 where none does. `solo`, when not empty, limits the lookup to the positions whose
// entry is not 0 (the others stay -1).
std::vector<int32_t> Rejilla_Localiza(const Modelo_Tri& m, const Rejilla_Posiciones& r,
                                      std::span<const char> solo = {}, const Caja_Triangulo& cada = {});

// The height of triangle t of the model at (x, y): the plane through its corners, a corner's own
// height at that corner.
double Modelo_Cota(const Modelo_Tri& m, int32_t t, double x, double y);

// The grid nodes of the model and their heights; no triangles yet.
Malla_Rejilla Malla_Nodos(const Modelo_Tri& m, double celda, const Caja_Triangulo& cada = {});

// Appends the grid triangles of the nodes, cell by cell, column by column.
void Malla_Triangulos(Malla_Rejilla& g);

} // namespace qlm
