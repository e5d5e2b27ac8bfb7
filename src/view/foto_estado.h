// The raster photo of the active drawing while the program runs: whether it is shown, its
// placement (read from and written to its world file) and the photo slider, which thickens the
// polyline strokes over the photo. The drawing itself keeps only the photo's path (key "Foto" of
// its key store) and two flags in layer 0 (shown; load pending).
#pragma once

#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qlm {

struct Foto_Estado_Datos {
    int16_t Foto_Visible = 0;              // -1 while the photo is shown
    bool Pendiente = false;                // the active drawing's photo is loaded at the next painting
    int32_t Deslizador = 0;                // the photo slider's value (0 or more)
    // World box the photo covers (the view's extents take it in).
    double XMin = 0, YMax = 0, XMax = 0, YMin = 0;

    // Placement of the photo picture as held (the plain image, or the square of a turned one):
    // upper-left corner, lower-right corner, world size of one pixel (height positive) and angle.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double PixelX = 0, PixelY = 0;
    double Giro = 0;                       // gons
    // Copies taken when a point-based scale or turn starts.
    double PixelX0 = 0, PixelY0 = 0, Giro0 = 0;
    int16_t Girada = 0;                    // -1 once the picture holds a turned rendering
    QString Ext_Datos;                     // extension of the world file found or chosen
    // The turned rendering: pivot in pixels of the square and the angle it was made at.
    double Pivote_X = 0, Pivote_Y = 0, Giro_Hecho = 0;
    // Points of the point-based editing commands: 0 the upper-left corner when the first point was
    // taken, 1-3 points on the photo, 4-6 their true positions.
    std::array<double, 7> Ref_X{}, Ref_Y{};
};

inline Foto_Estado_Datos Foto;
inline const Reinicio_Registrado Foto_reinicio{[] { Foto = Foto_Estado_Datos{}; }};

} // namespace qlm
