/*
 * Creates, finds and updates layers by name in the table of the active drawing. Capas_crea does
 * the appending, and the two helpers that return the index of a layer they set up go through it
 * when one has to be made. A new layer takes the number NCapas + 1, so afterwards NCapas is its
 * index. Line types and layer numbers are narrowed to 16 bits by a_entero, which raises an
 * overflow instead of wrapping.
 */
#include "model/capas_crea.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "model/capa_elimina.h"
#include "model/capas_lista.h"

#include <limits>

namespace qlm {

namespace {

int16_t a_entero(int32_t v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) Lanza_Desbordamiento();
    return int16_t(v);
}

} // namespace

int32_t Capa_Numero(const QString& nombre) {
    const auto& w = W;
    const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (w.Capa_Datos[i].Nombre == nombre) return i;
    return 0;
}

void Capas_crea(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                int16_t grosor, int16_t buscar, int16_t reemplazar) {
    Guarda_Procedimiento(QStringLiteral("Capas_crea "), [&] {
        auto& w = W;
        // The type is converted before anything changes, so an overflow leaves no half-made layer.
        const int16_t tipo16 = a_entero(tipo);
        int32_t k = 0;
        if (reemplazar == -1) {
            const int32_t viejo = Capa_Numero(nombre);
            // k stays 0, so the layer is appended below; NCapas is read again there, after the
            // deletion.
            if (viejo > 0) Capa_Elimina(viejo);
        } else if (buscar == -1) {
            k = Capa_Numero(nombre);
            if (k > 0) {
                Capa_Datos& c = w.Capa_Datos[k];
                c.Activa = activa;
                c.Color = color;
                c.Tipo = tipo16;
                c.Grosor = float(grosor);
                if (actual == -1) w.CapaActual = a_entero(k);
            }
        }
        if (k == 0) {
            k = std::max(w.NCapas, 0) + 1;
            // Checked before the table grows: with 32767 layers the next number overflows and the
            // table stays as it was.
            const int16_t k16 = a_entero(k);
            w.Capa_Datos.Redim_Preserve(k);
            w.NCapas = k;
            Capa_Datos& c = w.Capa_Datos[k];
            c = Capa_Datos{};
            c.Nombre = nombre;
            c.Activa = activa;
            c.Color = color;
            c.Tipo = tipo16;
            if (grosor > 0) c.Grosor = float(grosor);
            if (actual == -1) w.CapaActual = k16;
        }
    });
    // LISTA_DE_CAPAS calls back into this function only for an empty table, so after an append the
    // two do not keep calling each other.
    LISTA_DE_CAPAS();
}

int32_t Capa_Propiedad_Pon(const QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo) {
    auto& w = W;
    const int32_t k = Capa_Numero(nombre);
    if (k == 0) {
        Capas_crea(nombre, -1, color, tipo, actual, grosor, 0, 0);
        return w.NCapas;
    }
    // Narrowed first, so an overflow leaves the layer unchanged.
    const int16_t tipo16 = a_entero(tipo);
    Capa_Datos& c = w.Capa_Datos[k];
    c.Grosor = float(grosor);
    c.Color = color;
    c.Tipo = tipo16;
    if (actual == -1) w.CapaActual = a_entero(k);
    return k;
}

int32_t Capa_Busca_Crea(QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo) {
    if (Capa_Numero(nombre) > 0) nombre = nombre.left(nombre.size() - 1) + QLatin1Char('1');
    Capas_crea(nombre, -1, color, tipo, actual, grosor, 0, 0);
    return W.NCapas;
}

} // namespace qlm
