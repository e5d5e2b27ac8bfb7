#include "model/arbol_trabajo.h"

#include "core/dibujos_obra.h"
#include "core/estado.h"
#include "core/limpieza.h"
#include "core/nuevo_trabajo.h"
#include "shell/ventana.h"

#include <algorithm>

namespace qlm {

const Arbol_Grupo Arbol_Grupos[7] = {{"PLANTA", "Planta"},   {"LONGITUDINAL", "Longitudinal"},
                                     {"SECCION", "Sección"}, {"PERFIL", "Perfiles"},
                                     {"PLANOS", "Planos"},   {"OTROS", "Documentos"},
                                     {"BLOQUE", "Bloques"}};

std::vector<int32_t> Arbol_Orden() {
    std::vector<int32_t> orden;
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (const Arbol_Grupo& g : Arbol_Grupos)
        for (int32_t i = 1; i <= n; ++i)
            if (Doc.Dibujos[i].Tipo == QLatin1String(g.Tipo)) orden.push_back(i);
    return orden;
}

void Arbol_de_Trabajo() {
    Limpia_Dibujos();
    if (Doc.NDibujos == 0) Dibujos_Inicia();
    Bandera_Activa ocupado(Sesion.Documento_Ocupado);
    Ventana().Arbol_Rellena();
    m_Numeros_de_Dibujos();
}

} // namespace qlm
