// The crash trail: the last command and the size of the drawing, kept in the settings so that
// after an abnormal end, and in every error report, the last command can be named.
#pragma once

#include <QString>

namespace qlm {

// Writes the six values of the trail under "Quiloma Errores" for the command `codigo` with the
// trail text `texto` (numbered by Ordenes_Cuenta).
void Orden_Registra(const QString& codigo, const QString& texto);

// The counts text "P=.. L=.. X=.. T=.. D= n" of the active drawing.
QString Rastro_Cuentas();

} // namespace qlm
