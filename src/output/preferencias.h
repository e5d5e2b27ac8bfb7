// The settings dialogs of points, terrain model and contours, and the property dialog of one
// polyline. The point dialog keeps its label colours, positions and decimals in the settings;
// the terrain and contour dialogs change the display switches of the active drawing.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Preferencias_Estado {
    int16_t Dialogo_Aceptado = 0;          // -1 when the last terrain or contour dialog was accepted
    int16_t Cargando_Datos = 0;            // -1 while the point settings are being applied
};
inline Preferencias_Estado Preferencias_Dialogos;
inline const Reinicio_Registrado Preferencias_Dialogos_reinicio{
    [] { Preferencias_Dialogos = Preferencias_Estado{}; }};

// "Propiedades de los Puntos:": shown, colour scheme, symbol size in pixels or metres,
// orientation, label colours and positions, decimals.
void Propiedades_Puntos();
// "Propiedades del MDT:": shown, colour, drawing method, line style, slope map.
void Propiedades_MDT();
// "Propiedades Curvado:": shown, fine and master intervals and colours, drawing method. An
// interval of 0 or less is refused with a message.
void Propiedades_Curvado();
// "Propiedades Polilínea:" of polyline p: kind, layer, own colour, closed or open, and its
// points onto its layer.
void Propiedades_Polilineas(int32_t p);
// The dialog of polyline p, then the polylines drawn again.
void Pol_Propiedades_Muestra(int32_t p);

// The kind list of the polyline dialog: the position (1..12) a kind code shows, and the code a
// position stores given the present code (a hatch keeps its own code).
int Pol_Tipo_Posicion(int32_t codigo);
int32_t Pol_Tipo_De_Posicion(int posicion, int32_t actual);

} // namespace qlm
