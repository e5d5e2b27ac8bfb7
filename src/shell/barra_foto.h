// The photo editing bar: a small tool window over the main window with the photo commands (turn,
// scale and move by points, roto-scaling, remove, change, centre, show, hide, properties) and
// rows of step buttons (turn, scale across, scale down, move across, move down). A press sends its
// edit code to Foto_Escala.
#pragma once

#include <QString>

class QWidget;

namespace qlm {

// Shows the bar owned by `ventana` (made on first use).
void Barra_Foto_Muestra(QWidget* ventana);

// What a press of button `elemento` (0..31) does: "" when it raises nothing. "MAS" switches the
// bar's height; the others are raised while the photo is shown, or always for "VSI", "FOTO" and
// "VNO" (otherwise the user is told there is no photo).
QString Barra_Foto_Pulsa(int elemento);

// The edit code of each button, by element.
QString Barra_Foto_Codigo(int elemento);

} // namespace qlm
