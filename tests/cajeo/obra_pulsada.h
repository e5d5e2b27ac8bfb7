// A linear work made or recalculated as the user does it: "Crear o recalcular obra lineal" (5106),
// its polyline picked in the plan and the linear-work window confirmed; deleted and made again;
// and boxed as the user does it, "Cubicar" in the same window (5113).
#pragma once

#include "../commands/arnes.h"
#include "commands/despachador.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/ventana_obra.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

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

// The linear work deleted ("Borrar obra lineal", 5117) and made again from its axis (5106), with
// "Pk. origen" typed when given.
inline void Obra_Rehecha(const QString& origen = QString()) {
    Ejecuta_Orden(QStringLiteral("5117"));
    int32_t eje = 0;
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == -3200) eje = i;
    ASSERT_GT(eje, 0);
    Obra_Pulsada(eje, origen);
    ASSERT_EQ(W.Poli_Datos[eje].Vertices[0], -3001);
}

// 5113: "Pk. origen" typed when given, the rows of "PK Secc. Tipo" typed and confirmed when given
// (the table as the window shows it handed to `filas`), then "Cubicar". The messages of the run are
// those shown after it.
inline void Cubicar_En_Ventana(const QString& origen = QString(), std::function<void(Tabla_Secciones_PK&)> filas = nullptr) {
    const bool tabla = bool(filas);
    Ventana_Obra_Guion_Instala().usuarios.push_back([origen, tabla](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        if (!origen.isEmpty()) f.Geo[1] = origen;
        if (tabla) envia({Evento_Obra::Boton, 8});
        envia({Evento_Obra::Boton, 5});
    });
    if (tabla)
        Guion().ediciones_secciones_pk.push_back([filas = std::move(filas)](Tabla_Secciones_PK& t) {
            filas(t);
            return true;
        });
    Guion().mostrados.clear();
    Ejecuta_Orden(QStringLiteral("5113"));
}

// The texts shown under `titulo`, in order.
inline QStringList Mostrados(const QString& titulo) {
    QStringList r;
    for (const auto& m : Guion().mostrados)
        if (m.titulo == titulo) r << m.texto;
    return r;
}

} // namespace qlm::prueba
