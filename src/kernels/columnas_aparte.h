// The rule that keeps texts turned across a row of columns apart (the values of a band table, the
// station labels of a longitudinal profile): each stands at its own place or moves right just
// clear of the text before it.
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

} // namespace qlm
