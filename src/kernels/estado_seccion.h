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

// Whether the areas a section holds are not those of a boxing with its present grade line: the
// grade was written since (the status alone), or, where the topsoil is listed, the section was
// fitted with no topsoil measured (the status with its side letters where the area belongs).
inline bool Seccion_Sin_Cubicar(const QString& estado, bool con_desbroce) {
    if (!estado.startsWith(Estado_Seccion_Proyectada)) return false;
    return con_desbroce || estado.size() == Estado_Seccion_Proyectada.size();
}

} // namespace qlm
