// Rotation of 3D offsets into the two coordinates of the parallel 3D view.
#pragma once

#include <cstdint>
#include <span>

namespace qlm {

struct Punto_Vista {
    double x = 0, y = 0;
};

// Turns the offsets (dx, dy, dz) by the angles a, b, c (radians, about X, Y and Z) and returns the
// two view coordinates; the depth is dropped (parallel projection). A sine or cosine that is not
// finite counts as 0.
Punto_Vista Coordenadas_Gira(double dx, double dy, double dz, double a, double b, double c);

// One projection set up once for many points: the centre, the exaggeration of Z offsets and the
// two rows of the rotation. Projecting through it gives exactly what Coordenadas_Gira gives.
struct Giro_3D {
    double xc = 0, yc = 0, zc = 0, e = 1;
    double m00 = 1, m01 = 0, m02 = 0;
    double m10 = 0, m11 = 1, m12 = 0;

    Punto_Vista Proyecta(double x, double y, double z) const {
        const double dx = x - xc, dy = y - yc, dz = (z - zc) * e;
        return {m00 * dx + m01 * dy + m02 * dz, m10 * dx + m11 * dy + m12 * dz};
    }
};

// The projection about centre (xc, yc, zc) with Z offsets times e, turned by a, b, c.
Giro_3D Giro_Prepara(double xc, double yc, double zc, double e, double a, double b, double c);

// Projects points desde..hasta of the coordinate arrays into vx, vy (same indices). Indices beyond
// any array's end are passed over.
void Giro_Proyecta_Puntos(const Giro_3D& g, std::span<const double> x, std::span<const double> y,
                          std::span<const double> z, std::span<double> vx, std::span<double> vy, int32_t desde,
                          int32_t hasta);

// The view position of a world point (true Z) under the current 3D view settings.
Punto_Vista En3D_Proyecta(double x, double y, double z);

// The projection of the current 3D view settings.
Giro_3D En3D_Giro();

// Where world points (true Z) are drawn, in the picture's world units: where they lie in the plan,
// while the 3D view is on their projection as the view's points were last projected (before any
// projection, with the view's angles). Set up once for many points.
class Posicion_En_Vista {
public:
    Posicion_En_Vista();
    Punto_Vista operator()(double x, double y, double z) const { return en3d_ ? giro_.Proyecta(x, y, z) : Punto_Vista{x, y}; }

private:
    bool en3d_;
    Giro_3D giro_;
};

} // namespace qlm
