// Superelevation shown to the user: the diagram of the current axis drawn in a new longitudinal
// drawing (left and right slopes ten times their percent, the curvature band at 150), and the
// demonstration that tilts the typical section of the active drawing up to the full
// superelevation and back, then leaves it as it was.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// A new longitudinal drawing, made active: the base line from 0 to the end of the axis, the
// left slopes (layer "Izq"), the right slopes ("Dch") and the curvature band ("Curv").
void Clo_Peraltes_Pinta();

struct Peralte_Demo_Datos {
    int Paso_ms = 40;                      // between two steps of a sweep
    int Pausa_ms = 400;                    // between the rise and the fall
    int64_t Pasos = 0;                     // steps drawn by the last demonstration
};
inline Peralte_Demo_Datos Peralte_Demo_Ajustes;

// The demonstration: four sweeps of ten steps (right side up, then left side up), each step a
// full redraw, input held off meanwhile; the section's points end exactly where they were, also
// when a step fails. Nothing happens while superelevation is off or P is not above the crown.
void Peralte_Demo();

} // namespace qlm
