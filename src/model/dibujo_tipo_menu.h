// Appending a drawing that takes the content of the working arrays.
#pragma once

#include <QString>

namespace qlm {

// Kind indices: 0 PLANTA, 1 LONGITUDINAL, 2 PERFIL, 3 SECCION, 4 PLANOS, 5 OTROS.
// Stores the active drawing, then appends a drawing of kind `tipo_nuevo` named `nombre_nuevo` and
// makes it active without touching the working arrays, which become its content at the next
// store. A work of a single drawing first gives that drawing `tipo_solo` and `nombre_solo`.
void Dibujo_Tipo_Menu(int tipo_solo, const QString& nombre_solo, int tipo_nuevo, const QString& nombre_nuevo);

} // namespace qlm
