/*
 * Finds a layer by exact name to update it, or appends one through Capas_crea, and reports its
 * index through indice.
 */
#include "model/capas_busca.h"

#include "core/estado.h"
#include "model/capas_crea.h"

namespace qlm {

namespace {

int32_t busca(const QString& nombre) {
    const Trabajo& w = W;
    const int32_t ub = std::min<int32_t>(w.NCapas, w.Capa_Datos.Limite_Superior());
    for (int32_t i = 1; i <= ub; ++i)
        if (w.Capa_Datos[i].Nombre == nombre) return i;
    return 0;
}

} // namespace

void Capa_Propiedad_Pon(const QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo, int32_t& indice) {
    const int32_t k = busca(nombre);
    if (k > 0) {
        // The on flag is left as it is, so a layer that was switched off stays off.
        Capa_Datos& c = W.Capa_Datos[k];
        c.Grosor = grosor;
        c.Color = color;
        c.Tipo = int16_t(tipo);
        if (actual == -1) W.CapaActual = int16_t(k);
        indice = k;
        return;
    }
    Capas_crea(nombre, -1, color, tipo, actual, grosor, 0, 0);
    indice = W.NCapas;
}

void Capa_Busca_Crea(QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo, int32_t& indice) {
    // The empty name is left alone, having no last character to replace; a taken "A" becomes "1".
    if (busca(nombre) > 0 && !nombre.isEmpty()) nombre = nombre.left(nombre.size() - 1) + u'1';
    Capas_crea(nombre, -1, color, tipo, actual, grosor, 0, 0);
    indice = W.NCapas;
}

} // namespace qlm
