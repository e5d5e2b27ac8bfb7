#include "model/arbol_trabajo.h"

#include "core/estado.h"
#include "core/limpieza.h"
#include "shell/ventana.h"

namespace qlm {

void Arbol_de_Trabajo() {
    Limpia_Dibujos();
    Bandera_Activa ocupado(Sesion.Documento_Ocupado);
    Ventana().Arbol_Rellena();
}

} // namespace qlm
