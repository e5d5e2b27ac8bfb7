// Linear works made from the axes of a plan as the user makes them: a flat terrain model under the
// LandXML fixtures, an imported axis found by its name, and "Crear o recalcular obra lineal" (5106)
// with "Crear" in its window.
#pragma once

#include "commands/arnes.h"
#include "core/estado.h"
#include "platform/ventana_obra.h"
#include "prueba_util.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace qlm::prueba {

// A flat terrain model at height 100 for the work's cross sections, by default under every
// alignment of the fixtures: the square from (451000, 4538000) to (456000, 4543000).
inline void terreno_plano(double x0 = 451000, double y0 = 4538000, double x1 = 456000, double y1 = 4543000) {
    const int32_t a = W.NPuntos + 1;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) Ptos_crea_uno_NXYZC(QString(), x, y, 100, QString(), 1);
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(1);
    W.Tri1[0] = a, W.Tri2[0] = a + 1, W.Tri3[0] = a + 2;
    W.Tri1[1] = a, W.Tri2[1] = a + 2, W.Tri3[1] = a + 3;
    W.NTri = 1;
}

// The imported axis (kind -3200) whose first vertex carries this name; 0 when none.
inline int32_t alineacion_llamada(const QString& nombre) {
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == -3200 && W.PtoNum[W.Poli_Datos[i].Vertices[1]] == nombre) return i;
    return 0;
}

// The linear work of polyline p as the user makes it: the command, a click on its first side,
// "Crear" in the window; `origen` takes what "Pk. origen" showed.
inline void crea_obra(int32_t p, QString* origen = nullptr) {
    Ventana_Obra_Guion_Instala().usuarios.push_back([origen](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        if (origen) *origen = f.Geo[1];
        envia({Evento_Obra::Boton, 9});
    });
    Ejecuta_Orden(QStringLiteral("5106"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Obra Lineal"));
    const QPointF a = Vertice(p, 1), b = Vertice(p, 2);
    Clic(0.7 * a.x() + 0.3 * b.x(), 0.7 * a.y() + 0.3 * b.y());
}

} // namespace qlm::prueba
