// The display switches of the entities side panel: one code flips or sets a switch and names the
// follow-up (a redraw, one painter over the picture, a computation or a property dialog), and the
// snapshot of the values the panel shows, so that it is re-laid only when one of them changed.
#pragma once

#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qlm {

struct Lateral_Datos {
    int32_t Modo = 0;                      // follow-up of the last code, 0..13 (Lateral_Modo)
    std::array<int32_t, 36> Valores{};     // slots 1..33 filled (Lateral_Valores)
    std::array<int32_t, 36> Previos{};     // what the panel shows (Lateral_Previos)
};

inline Lateral_Datos Lateral;
inline const Reinicio_Registrado Lateral_reinicio{[] { Lateral = Lateral_Datos{}; }};

// Fills slots 1..33 of Lateral.Valores from the active drawing and the display globals.
void Lat_Pon_Valores();

// True when the panel was last laid out with the values the work has now and the status panel's
// vertex total is the work's: its counts and switches need no refresh.
bool Lateral_Al_Dia();

// Applies one panel code to the switches and leaves the follow-up in Lateral.Modo.
void Ejecuta_Lat(const QString& codigo);

// A whole panel command: the code, the panel's refresh, then the follow-up.
void Lateral_Orden(const QString& codigo);

// The icon of codes 9202 to 9204 follow switches the snapshot does not watch.
bool Lateral_Pulsado_Fuera(const QString& codigo, bool& pulsado);

} // namespace qlm
