/*
 * Hands each stage of an object's life to the axis-label and grade-line-box painters in turn.
 */
#include "view/rotulos_aplazados.h"

#include "view/perfil_rasante.h"
#include "view/pinta_eje.h"

namespace qlm {

Rotulos_Aplazados::Rotulos_Aplazados() {
    Ejes_Etiquetas_Aplaza();
    Rasante_Cajas_Aplaza();
}

Rotulos_Aplazados::~Rotulos_Aplazados() {
    Ejes_Etiquetas_Aplazadas_Olvida();
    Rasante_Cajas_Aplazadas_Olvida();
}

// The boxes come second, so they cover axis labels they overlap.
void Rotulos_Aplazados::Dibuja(Picture& img) {
    Ejes_Etiquetas_Aplazadas_Dibuja(img);
    Rasante_Cajas_Aplazadas_Dibuja(img);
}

} // namespace qlm
