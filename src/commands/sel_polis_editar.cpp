/*
 * Takes the drawing's polylines and layers through one round of editing: clean, copy into a plain
 * table, let the dialog change the copy, check it, write it. Rows and drawing records are matched
 * by position alone, row 0 being record 1, so the table has to come back in the same order and
 * size. Nothing from the table is written unless all of it passes the check, while the layer
 * refresh and the redraw follow a cancelled or refused edit too.
 */
#include "commands/sel_polis_editar.h"

#include "view/sel_entorno.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "model/capas_actualiza.h"
#include "platform/dialogos.h"

#include <algorithm>
#include <cmath>

namespace qlm {

Tabla_Polilineas Tabla_Polilineas_Lee() {
    const Trabajo& w = W;
    Tabla_Polilineas t;
    const int32_t npol = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= npol; ++i) {
        const Poli_Datos& p = w.Poli_Datos[i];
        Tabla_Polilineas::Polilinea f;
        // Element 0 of the vertex array holds the kind, not a vertex; an array without elements
        // gives kind 0.
        f.tipo = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
        f.vertices = p.NVertices;
        f.capa = p.Capa;
        f.color = p.Color;
        t.polilineas.push_back(f);
    }
    const int32_t ncapas = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    for (int32_t k = 1; k <= ncapas; ++k) {
        const Capa_Datos& c = w.Capa_Datos[k];
        t.capas.push_back({c.Nombre, c.Activa != 0, c.Color, c.Tipo, c.Grosor});
    }
    return t;
}

QString Tabla_Polilineas_Fallo(const Tabla_Polilineas& t) {
    const Trabajo& w = W;
    // Uses the same limits as Tabla_Polilineas_Lee. With other sizes the write by position would
    // run past the records or leave some of them out.
    if (int32_t(t.polilineas.size()) != std::min(w.NPol, w.Poli_Datos.Limite_Superior()) ||
        int32_t(t.capas.size()) != std::min(w.NCapas, w.Capa_Datos.Limite_Superior()))
        return QStringLiteral("El editor ha devuelto un número de polilíneas o de capas distinto del dibujo");
    const auto color_valido = [](int32_t c) { return c >= 0 && c <= 0xFFFFFF; };
    for (size_t k = 0; k < t.capas.size(); ++k) {
        const auto& c = t.capas[k];
        const int n = int(k) + 1;
        if (c.nombre.trimmed().isEmpty()) return QStringLiteral("La capa %1 no tiene nombre").arg(n);
        if (!color_valido(c.color)) return QStringLiteral("Color no válido en la capa %1: %2").arg(n).arg(c.color);
        if (c.tipo < 0) return QStringLiteral("Tipo de línea no válido en la capa %1: %2").arg(n).arg(c.tipo);
        // NaN fails every comparison, so without isfinite it would get through the range test.
        if (!std::isfinite(c.grosor) || c.grosor < 0 || c.grosor > 20)
            return QStringLiteral("Grosor no válido en la capa %1: %2").arg(n).arg(double(c.grosor));
    }
    for (size_t i = 0; i < t.polilineas.size(); ++i) {
        const auto& p = t.polilineas[i];
        const int n = int(i) + 1;
        // Checked against the layers of the table itself: with three of them, 0 and 4 are refused.
        if (p.capa < 1 || p.capa > int32_t(t.capas.size()))
            return QStringLiteral("No existe la capa %1 (polilínea %2)").arg(p.capa).arg(n);
        if (!color_valido(p.color)) return QStringLiteral("Color no válido en la polilínea %1: %2").arg(n).arg(p.color);
    }
    return QString();
}

void Polis_Editar() {
    Guarda_Procedimiento(QStringLiteral("Polis_Editar"), [] {
        Limpia_Polis();
        Tabla_Polilineas t = Tabla_Polilineas_Lee();
        if (Dialogos().Editor_Polilineas(t)) {
            const QString fallo = Tabla_Polilineas_Fallo(t);
            if (!fallo.isEmpty()) {
                MsgBox(fallo + QStringLiteral(".\nNo se ha cambiado nada."), msg::Exclamacion,
                       QStringLiteral("Editar polilíneas:"));
            } else {
                Trabajo& w = W;
                // Only the layer and the colour go back to a polyline; the table's kind and vertex
                // count are not written.
                for (size_t i = 0; i < t.polilineas.size(); ++i) {
                    Poli_Datos& p = w.Poli_Datos[int32_t(i) + 1];
                    p.Capa = t.polilineas[i].capa;
                    p.Color = t.polilineas[i].color;
                }
                for (size_t k = 0; k < t.capas.size(); ++k) {
                    Capa_Datos& c = w.Capa_Datos[int32_t(k) + 1];
                    const auto& e = t.capas[k];
                    c.Nombre = e.nombre.trimmed();
                    // On is stored as -1, the one value that capa_encendida in the window
                    // selection takes as on.
                    c.Activa = e.activa ? -1 : 0;
                    c.Color = e.color;
                    c.Tipo = e.tipo;
                    c.Grosor = e.grosor;
                }
            }
        }
        CAPAS_ACTUALIZA(-1);
        Sel_Redibuja();
    });
}

} // namespace qlm
