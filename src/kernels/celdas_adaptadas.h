// Grids whose cells fit where the data lie. A grid sized from its count over its whole extent
// suits one even spread; a long corridor across the axes, two sites apart or a dense core leave
// much of that extent empty, and the cells where the data lie fill up. Here the side shrinks
// until the cells that hold the data hold about what they would in an even spread.
#pragma once

#include <span>

namespace qlm {

// Cells along an axis, at most: a cell's column or row fits in 30 bits.
constexpr double Celdas_Eje_Max = double(1 << 30) - 2;

// The side for cells that hold about `por_celda` items each where the items lie, from `lado` (the
// side sized from the count over the whole extent) down to no less than `minimo`. The centres
// (sx, sy) are a sample of the items, each standing for `peso` of them, and (ox, oy) the grid's
// origin. The measure is the mean count of the other items in an item's cell: in an even spread
// it is the count a cell holds; where the data take a small part of the extent it is what a query
// among them meets. The side shrinks while that count passes twice `por_celda` and a smaller side
// lowers it; items at one place count once, as no side parts them.
double Lado_Adaptado(std::span<const double> sx, std::span<const double> sy, double peso, double ox, double oy,
                     double lado, double minimo, double por_celda);

} // namespace qlm
