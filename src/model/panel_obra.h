// The state of the linear-work panel over the drawing area: open, compact or folded, and the prompt
// for a missing grade line or typical section. Its clicks are in road/panel_obra_ordenes.h.
#pragma once

#include "core/estado.h"
#include "core/codigos_orden.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Panel_Obra_Datos {
    int16_t Panel_Obra_Activo = 0;         // -1 while the panel is open in plan drawings
    int16_t Panel_Obra_Reducido = 0;       // -1: the compact panel of plan drawings
    QString Panel_Obra_Modo;               // "ST" / "LG" while a typical section / grade line is missing
    int16_t Guitarra_Contraida = 0;        // -1: the band of profile and section drawings is folded
    QString Icono1_Imagen = QString(Cod::Desplazar_2); // picture of the "Contraer" icon
};
inline Panel_Obra_Datos Panel_Obra;
inline const Reinicio_Registrado Panel_Obra_reinicio{[] { Panel_Obra = Panel_Obra_Datos{}; }};

} // namespace qlm
