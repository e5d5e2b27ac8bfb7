#include "model/arbol_trabajo.h"

#include "core/dibujos_obra.h"
#include "core/estado.h"
#include "core/limpieza.h"
#include "core/nuevo_trabajo.h"
#include "shell/ventana.h"

namespace qlm {

void Arbol_de_Trabajo() {
    Limpia_Dibujos();
    if (Doc.NDibujos == 0) Dibujos_Inicia();
    Bandera_Activa ocupado(Sesion.Documento_Ocupado);
    Ventana().Arbol_Rellena();
    m_Numeros_de_Dibujos();
}

} // namespace qlm
