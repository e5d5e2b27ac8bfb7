// A linear work made or recalculated as the user does it: "Crear o recalcular obra lineal" (5106),
// its polyline picked in the plan and the linear-work window confirmed.
#pragma once

#include "../commands/arnes.h"
#include "platform/ventana_obra.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>

namespace qlm::prueba {

// A click on the first segment of polyline `p` of the plan, off its vertices.
inline void Pulsa_Poli(int32_t p) {
    const QPointF a = Vertice(p, 1), b = Vertice(p, 2);
    Clic(0.7 * a.x() + 0.3 * b.x(), 0.7 * a.y() + 0.3 * b.y());
}

// 5106 on polyline `p`, the window confirmed ("Crear" or "Recalcular") with "Pk. origen" typed when given.
inline void Obra_Pulsada(int32_t p, const QString& origen = QString()) {
    Ventana_Obra_Guion_Instala().usuarios.push_back([origen](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        if (!origen.isEmpty()) f.Geo[1] = origen;
        envia({Evento_Obra::Boton, 9});
    });
    Ejecuta_Orden(QStringLiteral("5106"));
    Pulsa_Poli(p);
}

} // namespace qlm::prueba
