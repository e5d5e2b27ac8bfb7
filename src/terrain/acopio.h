// The volume of a stockpile: the model triangles inside the toe polyline form the pile surface,
// the ground under it is rebuilt from the toe points alone, and the height difference of the two
// surfaces, triangle by triangle, gives the volume above the base ("Terraplen") and below it
// ("Desmonte").
#pragma once

#include "terrain/modelo_tri.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The model triangles whose test point (halfway from the first corner to the middle of the
// opposite side) lies inside the polygon PX, PY (0..v-1, the closing vertex included), both taken
// to whole centimetres from the first vertex, rounded down, winding fill.
std::vector<int32_t> Acopio_Triangulos(const Modelo_Tri& m, std::span<const double> PX, std::span<const double> PY);

// The pile surface: the drawing points that are a corner of a pile triangle, in increasing order
// of their index, and the pile triangles over them.
struct Acopio_Superficie {
    std::vector<double> X{0}, Y{0}, Z{0};  // pile points 1..m
    std::vector<int32_t> Punto{0};         // their drawing index
    std::vector<int32_t> Tri_Modelo;       // each pile triangle's index in the model
    std::vector<std::array<int32_t, 3>> Tri; // and its corners as pile points
    int32_t Puntos() const { return int32_t(X.size()) - 1; }
};
Acopio_Superficie Acopio_Terr(const Modelo_Tri& m, std::span<const int32_t> triangulos);

// The base height under each pile point (1..m): the plane of the first base triangle that holds
// it; a point beyond the base model takes the height of the nearest toe segment at the foot of
// its perpendicular (TX, TY, TZ 0..v-1, the toe vertices with the closing one).
std::vector<double> Acopio_Base(const Modelo_Tri& base, const Acopio_Superficie& s, std::span<const double> TX,
                                std::span<const double> TY, std::span<const double> TZ);

struct Acopio_Sumas {
    double Volumen_Terraplen = 0, Superficie_Terraplen = 0;   // pile above the base
    double Volumen_Desmonte = 0, Superficie_Desmonte = 0;     // pile below (or level with) the base
};

// The sums over the pile triangles: h = mean pile height - mean base height of the corners, times
// the plan area; h above 0 counts as fill, any other as cut (a level triangle adds its area only).
// Volumes come back positive.
Acopio_Sumas Acopio_Cubica(const Acopio_Superficie& s, std::span<const double> base);

// The two result lines, CR LF between them and none after.
QString Acopio_Texto(const Acopio_Sumas& a);

} // namespace qlm
