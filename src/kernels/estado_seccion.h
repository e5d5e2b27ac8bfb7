// The status text a cross section of a road axis keeps in its Perfil_Bloque (second String): what
// the grade projection, the fitting of the typical section and the topsoil measurement left there.
//
//   "Seccion"      the grade elevation was written and the section waits to be fitted;
//   "SeccionDT"    fitted, its left and right sides in cut (D) or fill (T), no topsoil measured;
//   "4.17"         fitted and measured with a topsoil depth: the topsoil area, m2.
#pragma once

#include <QString>

namespace qlm {

inline const QString Estado_Seccion_Proyectada = QStringLiteral("Seccion");

} // namespace qlm
