// Rotation of 3D offsets into the two coordinates of the parallel 3D view.
#pragma once

namespace qlm {

struct Punto_Vista {
    double x = 0, y = 0;
};

// Turns the offsets (dx, dy, dz) by the angles a, b, c (radians, about X, Y and Z) and returns the
// two view coordinates; the depth is dropped (parallel projection).
Punto_Vista Coordenadas_Gira(double dx, double dy, double dz, double a, double b, double c);

// The view position of a world point under the current 3D view settings.
Punto_Vista En3D_Proyecta(double x, double y, double z);

} // namespace qlm
