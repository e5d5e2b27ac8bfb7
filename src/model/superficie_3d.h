// The area of the terrain model inside a polyline, in plan and over the ground.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace qlm {

struct Superficie_Terreno {
    double Plana = 0;          // plan area of the model inside the polygon
    double Terreno = 0;        // the same area measured on the triangles' planes
};

// Each triangle (X, Y, Z of its three corners, 9 values) clipped by the polygon PX, PY (closed
// implicitly): the plan area of the overlap and that area lifted onto the triangle's plane.
Superficie_Terreno Superficie_Dentro(std::span<const double> PX, std::span<const double> PY,
                                     std::span<const double> triangulos);

// The label of the terrain-model area inside polyline n: "Supef 3D= " and the area over the
// ground with 2 decimals in a width of 10 and " m2"; when the polygon reaches beyond the model
// (plan areas differing by more than 0.01) the difference follows and the two areas are shown.
// Without a model or polylines it says so and leaves `texto` as it was. Ends the pending command.
void Superficie_3D_MDT(int32_t n, QString& texto);

} // namespace qlm
