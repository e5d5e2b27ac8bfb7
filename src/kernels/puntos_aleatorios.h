// Random survey points for trying the terrain tools: scattered over a rectangle, with heights
// taken from a smooth surface of a few hills and hollows so that the model and its contours look
// like ground.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

struct Puntos_Aleatorios_Pide {
    int32_t N = 1000;
    double XMin = 0, XMax = 1000, YMin = 0, YMax = 1000;
    double ZMin = 100, ZMax = 150;
    uint32_t Semilla = 1;
};

struct Puntos_Aleatorios_Lote {
    std::vector<double> X, Y, Z;
};

// The same request and seed give the same points; heights lie in [ZMin, ZMax]. An empty or
// inverted rectangle gives no points.
Puntos_Aleatorios_Lote Puntos_Aleatorios_Genera(const Puntos_Aleatorios_Pide& p);

} // namespace qlm
