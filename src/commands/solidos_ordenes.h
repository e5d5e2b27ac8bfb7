// Solids, walls and buildings raised from picked plan polylines, with their settings dialogs.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Edificio_Ajustes;

struct Solidos_Estado {
    int16_t Repetir = 0;                   // -1 after a body was made: later picks ask nothing
};
inline Solidos_Estado Solidos;
inline const Reinicio_Registrado Solidos_reinicio{[] { Solidos = Solidos_Estado{}; }};

// The wall and solid settings: height, crown (1 horizontal, 2 parallel to the base, 0 for a flat
// base), base elevation, and for a wall (ancho not 0) the signed width (negative: left). With
// `repetir` -1 the stored answers are taken without showing the dialog. pol becomes 0 on cancel.
void Solido_Propiedades(int32_t& pol, double& altura, int32_t& corona, double& base, double& ancho, int16_t repetir);
// Raises the picked polyline as a solid (modo 0) or as a wall (modo -1); pol becomes 0 when
// refused or cancelled, the wall's footprint after a wall.
void Muro_Solido_Crear(int32_t& pol, int16_t modo);

// The building settings; `a.plantas` 0 when cancelled. With `callado` -1 the stored ones.
void Edificio_Propiedades(int32_t pol, Edificio_Ajustes& a, double& ancho_muros, int16_t callado);
// A building on the picked closed polyline, or (pol 0) on every closed polyline selected.
void Edifico_Crear(int32_t& pol, int16_t callado);

} // namespace qlm
