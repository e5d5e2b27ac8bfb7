// The raster photo shown behind the drawing, as far as the painters see it: whether one is shown
// and the value of the photo slider, which thickens the polyline strokes over the photo.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Foto_Estado_Datos {
    int16_t Foto_Visible = 0;              // -1 while a photo is shown
    int32_t Deslizador = 0;                // the photo slider's value (0 or more)
    // Corners of the photo in world units.
    double XMin = 0, YMax = 0, XMax = 0, YMin = 0;
};

inline Foto_Estado_Datos Foto;
inline const Reinicio_Registrado Foto_reinicio{[] { Foto = Foto_Estado_Datos{}; }};

} // namespace qlm
