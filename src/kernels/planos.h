// The layout of sheet drawings: how many cells of drawings fit a sheet, how many sheets they take
// and where each drawing and each sheet's format goes.
#pragma once

#include <QPointF>
#include <cstdint>
#include <vector>

namespace qlm {

// Kernels of the layout (cells w × h; paper W × H with margins M1 left and M2 bottom).
struct Planos_Reparto {
    int32_t Filas = 0, Columnas = 0, Hojas = 0;
};
// Rows and columns of cells per sheet and the sheets needed for n drawings. A cell wider or
// taller than the paper leaves no row or no column: no sheet holds it, and the count of sheets
// is 0.
Planos_Reparto Planos_Hojas_Cuenta(int32_t n, double w, double h, double W, double H);
// The rows and columns n drawings are laid out in when they all go on one sheet (`r` counted
// one): a row less than the sheet holds, for room above and below them, where they still take
// no more columns than the sheet has; else the sheet's own rows and columns.
Planos_Reparto Planos_Hoja_Unica(const Planos_Reparto& r, int32_t n);
// Where the drawings go (one point per drawing) and where each sheet's format goes, with R rows
// and C columns per sheet; each format is placed so that its paper's drawing area holds the
// columns of its sheet. Nothing for R or C below 1.
struct Planos_Colocacion {
    std::vector<QPointF> Dibujos;
    std::vector<QPointF> Formatos;         // sheet 1, 2, ...
};
Planos_Colocacion Planos_Hojas_Coloca(int32_t n, double w, double h, double W, double H, double M1, double M2,
                                      int32_t R, int32_t C);
// Rows of the cell grid: the most that keep it at least four units wide for every three high
// (at least 1, at most n).
double Planos_Filas(int32_t n, double w, double h);
// The cells filled column by column from the top: one point per drawing.
std::vector<QPointF> Planos_Celdas_Coloca(int32_t n, double w, double h, double filas);

} // namespace qlm
