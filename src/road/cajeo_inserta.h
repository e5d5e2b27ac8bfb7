// The typical section fitted onto one cross section: the terrain line taken without repeats, the
// cuts through solids set aside, the typical section of the section's station chosen, raised to
// the grade and superelevated, its slopes cast against the terrain, the topsoil stripped, the
// section drawing rebuilt around the fitted line and measured, the solid cuts put back.
#pragma once

#include "road/cajeo_nucleo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// What a fitting run derives once and hands to every section.
struct Cajeo_Contexto {
    QString Modo = QStringLiteral("T4");    // slope mode
    Taludes_Seccion Taludes;
    double Desbroce = 0;                    // topsoil depth
    double Gradiente_Izq = 1, Gradiente_Dch = 1;  // cut slopes for the stripping's inclined ends
    double Altura_Rotulacion = 0.5;
};

// The typical-section drawing that applies at `pk`: the last row of the range table, scanning
// from its end, whose station is not beyond it; 0 before every range.
int32_t Seccion_Tipo_de_PK(double pk);

// Fits the active cross-section drawing; `insertado` -1 when a typical section was handed over.
void Sec_Tipo_Dibuja(int16_t& insertado, const Cajeo_Contexto& c);
// Fits typical-section drawing `seccion` at grade elevation `cota` onto the active section.
void Sec_Tipo_Inserta(int32_t seccion, double cota, const Cajeo_Contexto& c);

} // namespace qlm
