// Division of a closed plot into parcels by straight lines of one direction (parallel or
// perpendicular to a picked side). Each dividing line is sought on its offset from a centre line
// until the part of the plot on the start side has the cumulative target area; the accepted
// cuts then give the strips between neighbouring lines and the remainder beyond the last one.
//
// The kernel works on the point coordinates of the drawing and the plot's vertex indices; the cut
// points it creates are numbered after the drawing's points (N0 + 1, N0 + 2, ...), in the order the
// command appends them, and the parcels come back as lists of such indices.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

struct Parcela_Ajustes {
    int32_t extremo_inicio = 1;  // 2: from the upper-right corner; otherwise from the lower-left one
    int32_t direccion = 1;       // 2: lines perpendicular to the picked side; otherwise parallel
    bool por_superficie = false; // parcels of a given area (otherwise equal parts)
    int32_t numero = 2;          // parts, or parcels to cut by area (one never reached: as many as fit)
    double superficie_parcela = 0;
};

// The direction of the dividing lines from the picked side's azimuth: perpendicular adds 100,
// then 200 to 400 (both included) turn half a circle and beyond 400 a whole one.
double Parcela_Direccion(double azimut, int32_t seleccion);

struct Parcela_Resultado {
    std::vector<double> X, Y;                   // cut points, numbered N0 + 1.. (entry i for N0 + 1 + i)
    std::vector<std::vector<int32_t>> parcelas; // the accepted parcels in order, then the remainder
    std::vector<int32_t> copia;                 // working copy of the plot (1..n, entry 0 unused)
    double direccion = 0;                       // azimuth of the dividing lines
    int32_t aceptadas = 0;
    int32_t pruebas = 0;                        // trial lines cut
    bool sin_convergencia = false;              // a line was given up after too many trials
};

// Trials allowed for one dividing line before it is given up.
inline constexpr int32_t Parcela_Max_Pruebas = 500;

// Divides the plot whose vertices are the point indices v[1..n] (closed by repeating its first
// point, or by sharing its ends' X or Y) into parcels. X, Y hold the drawing's points 0..N0;
// e1, e2 the point indices of the picked side; A and P the plot's area and perimeter.
Parcela_Resultado Parcela_Divide(std::span<const double> X, std::span<const double> Y, std::span<const int32_t> v,
                                 int32_t e1, int32_t e2, double A, double P, const Parcela_Ajustes& a);

} // namespace qlm
