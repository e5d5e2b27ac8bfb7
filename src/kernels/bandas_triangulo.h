// Hypsometric band pieces of one terrain triangle: the triangle cut along the horizontal planes
// at whole multiples of the band interval, each piece between two consecutive levels handed on
// with the level whose colour it takes (as a rule the one that bounds it from above).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qlm {

// One vertex of the triangle: world position and height, and its picture position (pixels).
struct Vertice_Banda {
    double X = 0, Y = 0, Z = 0;
    double Px = 0, Py = 0;
};

// One piece: corners 0..N-2 in drawing order, corner N-1 repeating corner 0 (N is 4, 5 or 6: a
// triangle, a quadrilateral or a pentagon).
struct Fragmento_Banda {
    // The corners are left unwritten until a piece is made (a painter makes millions of them).
    Fragmento_Banda() {}
    std::array<double, 7> X, Y, Z;
    int32_t N = 0;
    double Cota = 0;                       // the height whose colour it takes
    bool Plano = false;                    // the whole triangle lies at the reference height
};

// The band interval of a height range: |zmax - zmin| / n, 1.0 when that is 0 (or n is 0), and
// at least 0.03.
double Paso_Bandas(double zmax, double zmin, int32_t n);

// The three vertices sorted by height with three compare-exchange steps on (1,2), (1,3), (2,3);
// equal heights may change places.
void Ordena_Por_Cota(std::array<Vertice_Banda, 3>& v, std::array<double, 3>& z);

// The pieces of the triangle v (in its own order) for the interval h, the reference height cr
// and the erase mode, appended to `piezas` from the lowest to the highest. Returns the number of
// levels that crossed the triangle.
int32_t Bandas_Triangulo(std::array<Vertice_Banda, 3> v, double h, double cr, bool borrar,
                         std::vector<Fragmento_Banda>& piezas);
// The same pieces with their first corner alone (the others not written), for a painter that
// knows every piece to be smaller than a pixel.
int32_t Bandas_Primeras_Esquinas(std::array<Vertice_Banda, 3> v, double h, double cr, bool borrar,
                                 std::vector<Fragmento_Banda>& piezas);

// Whether the triangle of heights z and picture positions (px, py), in its own order, is one that
// Bandas_Triangulo (not erasing) makes into one piece because every side is shorter than 10 pixels
// and it is not on the reference height: then `primera` is the corner the piece starts at and
// `cota` the height whose colour it takes, as Bandas_Triangulo gives them, without making it.
bool Banda_Unica(const double* z, const double* px, const double* py, double h, double cr, int& primera, double& cota);

} // namespace qlm
