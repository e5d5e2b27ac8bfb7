// The rules that keep texts apart: texts turned across a row of columns (the values of a band
// table, the station labels of a longitudinal profile) each stand at its own place or move right
// just clear of the text before it; two texts along one line with a mark between them (a cross
// section's crossfall labels either side of its axis) part each to its own side of the mark.
#pragma once

#include <vector>

namespace qlm {

// Texts turned across a row of columns stand this many text heights apart at the least: the cell
// of 1.6 heights they are set in, and a hair between neighbours.
inline constexpr double Guitarra_Separacion = 1.7;
// Where the texts of a row of columns stand, in the order given (left to right): each at its
// wanted place, or just `paso` clear of the text before it when that place lies closer.
std::vector<double> Columnas_Separadas(std::vector<double> sitios, double paso);
// The X offsets that keep the columns of stations X (texts H high) apart: taken in increasing X
// (equal stations in their order), each column stays where it is or moves right just clear of
// the one before.
std::vector<double> Guitarra_Desplazamientos(const std::vector<double>& X, double H);

// Two texts along one line, the first from `a` to `a + ancho_a`, the second from `b` on, a mark at
// `eje` between their starts: where they come closer than `hueco`, each moves away from the mark
// as far as it must to stand `hueco` / 2 clear of it (the first ending there, the second starting
// there); apart, both stay. Their moves along the line.
struct Pareja_Movida {
    double a = 0, b = 0;
};
Pareja_Movida Pareja_Aparte(double a, double ancho_a, double b, double eje, double hueco);

} // namespace qlm
