/*
 * Converts both world ends to picture coordinates and draws straight onto the drawing picture,
 * doing nothing while the window has none.
 */
#include "view/marca_xor.h"

#include "platform/picture.h"
#include "view/transformaciones.h"
#include "work/ventana.h"

namespace qlm {

void Marca_XOR(double x1, double y1, double x2, double y2, int32_t color) {
    Picture* p = Ventana().Dibujo_Picture();
    if (!p) return;
    p->Line(Pantalla_Xd(x1), Pantalla_Yd(y1), Pantalla_Xd(x2), Pantalla_Yd(y2), color == 0 ? RGB(0, 255, 255) : color);
}

} // namespace qlm
