/*
 * Copies the layer table with its entity counts into an editor table, shows it, and writes the
 * rows back when it is accepted. Rows and layers are matched by position, row 1 to layer 1, so
 * entities follow the position of a row and not its name.
 */
#include "model/capas_editor.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "model/capas_nombres.h"
#include "platform/dialogos.h"
#include "view/desplazamiento.h"

#include <cmath>

namespace qlm {

void Capas_Editor() {
    auto& w = W;
    Guarda_Procedimiento(QStringLiteral("Editor de capas en "), [&] {
        Comprueba_Nombres_capas();
        const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
        Arreglo<int32_t> pun, pol, ver, tex;
        Capis(pun, pol, ver, tex);
        Tabla_Capas t;
        for (int32_t i = 1; i <= n; ++i) {
            const Capa_Datos& c = std::as_const(w.Capa_Datos)[i];
            Tabla_Capas::Fila f;
            f.nombre = c.Nombre;
            // The on state travels as text: "Si" is on, and on the way back anything else counts
            // as off.
            f.activa = c.Activa == -1 ? QStringLiteral("Si") : QStringLiteral("No");
            f.color = c.Color;
            f.grosor = int32_t(std::nearbyint(double(c.Grosor)));
            f.tipo = c.Tipo;
            if (i <= pun.Limite_Superior()) f.puntos = pun[i], f.polilineas = pol[i], f.vertices = ver[i], f.textos = tex[i];
            t.filas.push_back(f);
        }
        if (Dialogos().Editor_Capas(t)) {
            const int32_t m = int32_t(std::min<size_t>(t.filas.size(), 32767));
            if (m >= 1) {
                // Reached only with at least one row, so an empty result leaves the table as it
                // was.
                w.Capa_Datos.Redim_Preserve(m);
                for (int32_t i = 1; i <= m; ++i) {
                    const Tabla_Capas::Fila& f = t.filas[size_t(i - 1)];
                    Capa_Datos& c = w.Capa_Datos[i];
                    c.Nombre = f.nombre;
                    c.Activa = f.activa == QLatin1String("Si") ? -1 : 0;
                    c.Color = f.color;
                    c.Grosor = float(f.grosor);
                    c.Tipo = int16_t(std::clamp(f.tipo, -32768, 32767));
                }
                w.NCapas = m;
                if (m != n) w.CapaActual = int16_t(m);
            }
            CAPAS_ACTUALIZA();
            Dibuja_Orden(0);
        }
    });
    // Also run after a cancelled edit, so the current layer does not stay above the count on the
    // way out.
    if (w.CapaActual == 0 || w.CapaActual > w.NCapas) w.CapaActual = int16_t(std::clamp(w.NCapas, 0, 32767));
}

} // namespace qlm
