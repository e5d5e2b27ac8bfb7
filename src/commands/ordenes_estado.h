// State of the command dispatcher: counters, the last command and its trail text.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Ordenes_Datos {
    QString Orden_Ultima;                  // last code received, whatever it was
    QString Orden_Ultima_Texto;            // its status and crash-trail text
    int32_t Ordenes_Ejecutadas = 0;        // commands dispatched since start
    int32_t Ordenes_Cuenta = 0;            // the counter the crash trail numbers its entries by
    int32_t Puntos_Maximo = 0;             // largest point count seen by the dispatcher
    QString Panel_Dato;                    // the status panel "Dato"
};

inline Ordenes_Datos Ordenes;
inline const Reinicio_Registrado Ordenes_reinicio{[] { Ordenes = Ordenes_Datos{}; }};

} // namespace qlm
