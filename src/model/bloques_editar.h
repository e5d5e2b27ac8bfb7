// Block instances edited, moved and deleted, and a block drawing's name and base point.
#pragma once

#include <cstdint>

namespace qlm {

// The block instance nearest to (x, y) is marked under the cursor.
void Bloque_Pto_Cercano(double x, double y);
// Scale and turn of the instance nearest to (x, y) in a dialog; `redibuja` -1 when it changed.
void Insertar_Editar(double x, double y, int16_t& redibuja);
// The instance nearest to (x, y) starts its move with the point move.
void Pto_cercano_Bloque_Mueve(double x, double y);
// Deletes the instance nearest to (x, y); the command ends.
void Bloque_Eliminar_Uno(double x, double y);
// Command "9261": deletes every block instance of the drawing.
void Bloques_Eliminar();
// The base point of the active block drawing: the point nearest to (x, y), or (x, y).
void Bloque_Punto_Base(double x, double y);
// Command "9253" in a block drawing: its name and base point in a dialog. A new name is given to
// the instances of the block too.
void Propiedades_Insertar();
// The base point of the active drawing at (x, y), named "Bloque" (the step "BloqueInsert").
void Punto_Cero_Bloque(double x, double y);

} // namespace qlm
