// The settings of the linear work: loaded from the work's own slots in the hidden DATOS1 drawing
// when it holds them, else from the user's last values in the settings store (group "Quiloma",
// sub-sections "Clotoide" and "Seccion Tipo"), and written back to both by the dialogs.
//
// Work slots of DATOS1 (texts 1..1000): 100-103 the slope texts; 105 X "PK Origen", Y "Intervalo"
// (above 0: the work holds its own settings); 106 X, Y2 the widths; 107 X, Y2 the offsets;
// 108 X, Y, X2, Y2, X3, Y3 "Dibujar Trans", "Etiq Tras", "Etiq Vert", "Altura Esp", "Etiq Esp",
// "Altura"; 109 X, Y, X2, Y2 the four colours; 120 the superelevation settings (X -1 when the work
// keeps its own, the layer field "Transv_P_Sing").
#pragma once

#include "core/registros.h"
#include "kernels/eje_ajustes_datos.h"

#include <QString>
#include <cstdint>

namespace qlm {

inline const QString Sub_Clotoide = QStringLiteral("Clotoide");
inline const QString Sub_Seccion_Tipo = QStringLiteral("Seccion Tipo");

// Loads Obra_Taludes and Eje_Ajustes into Eje_Estado: the slopes from the work, the axis settings
// the work's own (a work without them receives the store's first, Ajustes_Eje_A_Obra). The store
// is not written: it keeps the user's last values for the next new work. Errors are reported.
void Clo_Propiedades_Taludes();
// The same load for a dialog the user may still cancel: the same settings in Eje_Estado, nothing
// of the work written (no DATOS1 drawing made, no slot filled), so that a cancelled dialog leaves
// the work as it was. The dialog calls Ajustes_Eje_A_Obra once confirmed, before its own writes.
void Clo_Propiedades_Taludes_Lee();
// A work without axis settings of its own receives the store's in its slots, as the load gives
// them to it (the DATOS1 drawing made first when missing); Eje_Estado is left as it is.
void Ajustes_Eje_A_Obra();

// The axis settings the load would give now, read without writing anything and without any
// message (the painters use it).
Eje_Ajustes_Datos Eje_Ajustes_Vigentes();

// The DATOS1 slot of the work's own superelevation settings.
inline constexpr int32_t Ranura_Peralte = 120;

// DATOS1 text slot n (1..1000), the drawing made first when missing.
Texto_Datos& Ranura_DATOS1(int32_t n);
// DATOS1 text slot n as the work holds it, nullptr when it holds none: reading leaves the work
// as it is (a new work has no DATOS1 drawing until a setting is written).
const Texto_Datos* Ranura_DATOS1_Existente(int32_t n);
// True when the work holds its own axis settings (slot 105 Y above 0).
bool Obra_Con_Ajustes();

// The slots of groups of settings, written from the record.
void Ranuras_Geometria_Escribe(const Eje_Ajustes_Datos& a);   // 105 X/Y, 106 X/Y2
void Ranuras_Desplazadas_Escribe(const Eje_Ajustes_Datos& a); // 107 X/Y2
void Ranuras_Dibujo_Escribe(const Eje_Ajustes_Datos& a);      // 108, 109, 107 and 105 Y

// The sixteen axis settings that have work slots written to the store.
void Ajustes_Eje_Almacena(const Eje_Ajustes_Datos& a);
// One setting of the sub-section "Clotoide" written to the store.
void Ajuste_Eje_Guarda(const QString& clave, const QVariant& valor);

// The superelevation switch "Transv_P_Sing" (1: cross sections also at the labelled curve
// points), the work's own when it keeps its superelevation settings, else the store's; and the
// curve type "Tipo" of the linear work, as the store holds it.
int32_t Transv_P_Sing_Lee();
int32_t Obra_Tipo_Acuerdo_Lee();

// The ratio V/H of a slope written "H/V" without any message: -1 when a part is not above 0, 1
// for a text without "/".
double Talud_Razon(const QString& texto);

} // namespace qlm
