#include "model/capas_lista.h"

#include "shell/ventana.h"

namespace qlm {

void LISTA_DE_CAPAS() { Ventana().Capas_Lista_Rellena(); }

} // namespace qlm
