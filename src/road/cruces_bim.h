// The crossings of the road axis with 3D solids: filled when the cross sections are cut along the
// axis (and again per fitted section), read by the axis longitudinal drawing, which plots each
// crossing as a segment between its two ends.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

struct Cruce_BIM {
    double D1 = 0, Z1 = 0;                 // distance along the axis and elevation of the first end
    double D2 = 0, Z2 = 0;                 // the same of the second end
    int32_t Color = 0;                     // the third word of the crossed polyline's record
};

struct Cruces_BIM_Datos {
    std::vector<Cruce_BIM> Cruces;
};

inline Cruces_BIM_Datos Cruces_BIM;
inline const Reinicio_Registrado Cruces_BIM_reinicio{[] { Cruces_BIM = Cruces_BIM_Datos{}; }};

} // namespace qlm
