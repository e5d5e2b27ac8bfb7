// The two long passes of a fit (the points on layers that are on, and the corners of the model's
// triangles), worked out by a few threads on a large work and kept between fits with copies of
// the arrays they read (which share their storage: taking them costs nothing). A kept pass is
// taken again while every copy still shares its array; an edit in place lets go of them first
// (Extremos_Suelta_Copias), so that it writes without copying the arrays.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qlm {

struct Trabajo;

// What one pass adds to the extents, as a walk of its entities in order gives it: the first
// entity's values start the extents when nothing before it did; then the largest and smallest
// values met widen them (of equal values the first met, as a running comparison keeps it). Heights
// count only when finite.
struct Tramo_Extremos {
    bool hay = false;                      // an entity starts the extents
    double x0 = 0, y0 = 0, z0 = 0;         // its values, as they start them
    bool hay_xy = false;
    double xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    bool hay_z = false;
    double zmax = 0, zmin = 0;

    void xy(double x, double y) {
        if (!hay_xy) {
            hay_xy = true;
            xmax = xmin = x, ymax = ymin = y;
            return;
        }
        if (x > xmax) xmax = x;
        if (x < xmin) xmin = x;
        if (y > ymax) ymax = y;
        if (y < ymin) ymin = y;
    }
    void z(double a) {
        if (!hay_z) {
            hay_z = true;
            zmax = zmin = a;
            return;
        }
        if (a > zmax) zmax = a;
        if (a < zmin) zmin = a;
    }
    // The same pass walked further: `b` met after this one.
    void sigue(const Tramo_Extremos& b);
};

// The points pass over points 1..np (np: the last point the coordinate arrays all hold): a point
// on a layer that is on, with finite X and Y. False when a point's layer is out of range or cannot
// be read: the caller walks the points itself (it repairs them, or fails as that walk does).
bool Extremos_Puntos(const Trabajo& w, int32_t np, Tramo_Extremos& t);
// The triangles pass: the first triangle whose three corners are points with finite X and Y
// starts the extents (with its first corner's height as it is); X and Y of every corner of such
// triangles widen them.
void Extremos_Triangulos(const Trabajo& w, int32_t np, Tramo_Extremos& t);

void Extremos_Suelta_Copias();
// Passes worked out afresh so far (tests tell a kept pass from a new one).
int64_t Extremos_Pasadas();
// From this many entities on, a pass is split over a few threads.
inline size_t Extremos_Hilos_Desde = 200000;

} // namespace qlm
