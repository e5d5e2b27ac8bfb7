#include "commands/vista_servicios.h"
#include "view/transformaciones.h"

#include "core/estado.h"
#include "view/pintores.h"
#include "view/vista.h"

#include <algorithm>
#include <cmath>

namespace qlm {

void Vista_Dibuja() {}

} // namespace qlm

namespace qlm {
void Vista_Dibuja_1() {}
void Vista_Dibuja_Polilineas() { Dibuja_Polilinea1(Pic_Dibujo(), 0, 0); }
} // namespace qlm

