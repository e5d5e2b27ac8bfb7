// State of the polyline editing commands between their clicks. The pick state of the two-pick
// commands (Pol_Edicion_Estado) lives partly in the engine's own fields, which the guide-line
// painter and the pickers already read:
//   Modo            -> Inter.Pol_Unir ("Unir" while a command grows a polyline from an end)
//   Pol             -> Inter.Pol_Edita (and Medida.Pol_Actual_Indice for the guide lines)
//   Pol_Primera     -> Inter.Paralela_Pol
//   Extremo         -> Medida.Extremo_Inicial_Cercano (-1 the first vertex, 0 the last)
//   Vertice_Ant/Sig -> Captura.Seg_Cercano_1/2 as the picker leaves them, Medida.Vertice_Cercano
//                      and Medida.Vertice_Lejano once ordered nearer end first
//   Seg_P1, Seg_P2  -> Captura.Seg_Punto_1/2
// What has no home there is kept here.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Poli_Edicion_Datos {
    int16_t Extremo_Primera = 0;           // end of the first polyline of a join
    int32_t Seg_Guardado_P1 = 0, Seg_Guardado_P2 = 0; // segment of the insert-in-segment command
    // The guide ray: the segment whose line the extend, prolong and intersect commands use.
    int32_t Rayo_Pto1 = 0, Rayo_Pto2 = 0;
    int16_t Rayo_Visible = 0;              // -1 while the ray is on the picture
    // Corner join: end point and direction point of the first polyline's end segment.
    int32_t Inters_Extremo1 = 0, Inters_Direccion1 = 0;
    // The hatch kind chosen by the last hatch command (-50..-55); kept for the whole run.
    int16_t Tipo_Sombreado = 0;
    // The polyline being dragged: the vertex positions when the drag started.
    std::vector<double> Pol_Movida_X, Pol_Movida_Y;
};

inline Poli_Edicion_Datos Poli_Edicion;
inline const Reinicio_Registrado Poli_Edicion_reinicio{[] { Poli_Edicion = Poli_Edicion_Datos{}; }};

// What the end of every command resets of this state (called by Orden_Termina).
void Poli_Edicion_Termina();

} // namespace qlm
