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
// Rows and columns of cells per sheet and the sheets needed for n drawings.
Planos_Reparto Planos_Hojas_Cuenta(int32_t n, double w, double h, double W, double H);
// Where the drawings go (one point per drawing) and where each sheet's format goes, with R rows
// and C columns per sheet.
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
