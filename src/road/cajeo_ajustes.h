// The settings of boxing a road: the four cut and fill slopes with the topsoil depth and the
// superelevation ("Parámetro de Cajeo:"), and the typical-section settings of the linear work
// ("Cajear Obra Lineal:"): stake-out layer, earthworks document, label height and area colours.
#pragma once

#include "core/estado.h"
#include "road/cajeo_nucleo.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Cajeo_Ajustes_Datos {
    double Altura_Rotulacion = 0.5;        // label height of the cross-section drawings
    QString Capa_Replanteo = QStringLiteral("Replanteo");
    QString Volumen_Documento = QStringLiteral("Volumen");
};
inline Cajeo_Ajustes_Datos Cajeo_Ajustes;
inline const Reinicio_Registrado Cajeo_Ajustes_reinicio{[] { Cajeo_Ajustes = Cajeo_Ajustes_Datos{}; }};

// The slope keys of the store section "Seccion Tipo", in the order of the work's slots 100-103.
const QString& Clave_Talud(int k);
// The built-in slope of slot k (fill "2/1", cut "1/2").
const QString& Talud_Defecto(int k);

// `modo` -1 loads the slopes of the work into Obra_Taludes; any other value loads, then shows
// "Parámetro de Cajeo:" until four valid slopes are accepted; `modo` -1 on return when cancelled.
void Taludes_Propiedades(int16_t& modo, int16_t& no_usado);
// `modo` -1 loads the label height, stake-out layer and document setting; any other value also
// shows "Cajear Obra Lineal:"; `modo` -1 on return when cancelled.
void Sec_Tipo_Obra_Lineal(int16_t& modo);

// The four slopes as the casting against the terrain reads them (run and rise per side).
Taludes_Seccion Taludes_Para_Seccion();

} // namespace qlm
