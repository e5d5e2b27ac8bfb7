#include "model/capas_crea.h"

#include "core/estado.h"
#include "model/capas_lista.h"

namespace qlm {

void Capas_crea(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                int16_t grosor, int16_t buscar, int16_t borrar) {
    auto& w = W;
    int32_t k = 0;
    if (buscar == -1 || borrar == -1) {
        const int32_t ub = std::min<int32_t>(w.NCapas, w.Capa_Datos.Limite_Superior());
        for (int32_t i = 1; i <= ub; ++i)
            if (w.Capa_Datos[i].Nombre.compare(nombre, Qt::CaseInsensitive) == 0) {
                k = i;
                break;
            }
        if (k > 0 && borrar == -1) {
            // The layer is taken out of the table; entities keep their index.
            for (int32_t i = k; i < ub; ++i) w.Capa_Datos[i] = w.Capa_Datos[i + 1];
            w.NCapas = ub - 1;
            w.Capa_Datos.Redim_Preserve(w.NCapas);
            k = 0;
        }
    }
    if (k == 0) {
        k = std::max<int32_t>(w.NCapas, 0) + 1;
        w.NCapas = k;
        w.Capa_Datos.Redim_Preserve(k);
    }
    Capa_Datos& c = w.Capa_Datos[k];
    c.Nombre = nombre;
    c.Activa = activa;
    c.Color = color;
    c.Tipo = static_cast<int16_t>(tipo);
    c.Grosor = grosor;
    if (actual == -1) w.CapaActual = static_cast<int16_t>(k);
    LISTA_DE_CAPAS();
}

} // namespace qlm
