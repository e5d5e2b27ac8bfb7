// State the point commands keep for the whole run.
#pragma once

#include "core/estado.h"

#include <QString>

namespace qlm {

struct Puntos_Estado_Tipo {
    QString Linea_Insertar;      // last line typed for a typed point (offered next time)
    QString Linea_Insertar_MDT;  // the same for a typed point on the terrain model
    int32_t Cotas_Punto = 0;     // the example point of the heights-from-texts command
};

inline Puntos_Estado_Tipo Puntos_Estado;
inline const Reinicio_Registrado Puntos_Estado_reinicio{[] { Puntos_Estado = Puntos_Estado_Tipo{}; }};

} // namespace qlm
