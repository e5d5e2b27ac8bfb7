/*
 * Appends coloured terrain pieces to the shared face list Caras3D, each as quads built from corner
 * indices. The list must be emptied with Caras3D_Vacia before a new gathering, or the faces add to
 * those already there.
 */
#include "view/caras3d.h"

#include "core/colores.h"

#include <cmath>

namespace qlm {

void Caras3D_Vacia() {
    Caras3D.NCaras3D = 0;
    // Slot 0 stays as a filler, so the first stored face lands at index 1.
    Caras3D.Caras.resize(1);
}

void Guarda_TRI(const double* x, const double* y, const double* z, int32_t n, int32_t color) {
    const int32_t c = Vcadd(color);
    auto& s = Caras3D;
    auto cara = [&](int a, int b, int k, int d) {
        ++s.NCaras3D;
        s.Caras.resize(size_t(s.NCaras3D) + 1);   // grows ahead, not one element at a time
        Cara3D f;
        f.X1 = x[a], f.X2 = x[b], f.X3 = x[k], f.X4 = x[d];
        f.Y1 = y[a], f.Y2 = y[b], f.Y3 = y[k], f.Y4 = y[d];
        f.Z1 = z[a], f.Z2 = z[b], f.Z3 = z[k], f.Z4 = z[d];
        f.Color_CAD = c;
        f.Color = color;
        s.Caras[size_t(s.NCaras3D)] = f;
    };
    // n counts the repeated closing corner: 4 is a triangle, 5 a quadrilateral, 6 a pentagon.
    switch (n) {
    case 4: cara(0, 1, 2, 0); break;
    case 5: cara(0, 1, 2, 3); break;
    case 6: {
        cara(0, 1, 2, 3);
        if (y[0] == y[3] || y[0] == y[4]) break;
        const double a = std::floor((x[0] - x[3]) / (y[0] - y[3]) * 10000);
        const double b = std::floor((x[0] - x[4]) / (y[0] - y[4]) * 10000);
        if (a != b) cara(0, 3, 4, 0);
        break;
    }
    default: break;
    }
}

} // namespace qlm
