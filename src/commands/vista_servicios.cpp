/*
 * Forwards the commands' redraw requests to the view's painters, with zeros for their other
 * arguments.
 */
#include "commands/vista_servicios.h"
#include "view/transformaciones.h"

#include "core/estado.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/vista.h"

#include <algorithm>
#include <cmath>

namespace qlm {

void Vista_Dibuja() { Dibuja(0, 0); }

} // namespace qlm

namespace qlm {
void Vista_Dibuja_1() { Dibuja_1(0); }
// The target picture is fetched at each call, not kept.
void Vista_Dibuja_Polilineas() { Dibuja_Polilinea1(Pic_Dibujo(), 0, 0); }
} // namespace qlm

