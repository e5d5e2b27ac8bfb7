// Small drawings for the layer tests: named layers with points, polylines and texts on them.
#pragma once

#include "commands/arnes.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "view/capas_estado.h"
#include "prueba_util.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace qlm::prueba {

// One plan drawing whose layers have these names, all on, colour = 1000 + index; the first is
// current. The drawing's key store sits in element 0.
inline void Capas_Obra(std::initializer_list<const char*> nombres) {
    W = Trabajo{};
    Sel_Anula();
    Capas_Estado = Capas_Estado_Datos{};
    Obra_Un_Dibujo();
    W.Capa_Datos.Redim(0);
    W.Capa_Datos[0].Nombre = QStringLiteral("claves de la obra");
    for (const char* n : nombres) Capa_Anade(QString::fromUtf8(n), -1, 1000 + W.NCapas + 1, 0);
    W.CapaActual = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
}

// A point on a layer at (x, 0); returns its index.
inline int32_t Punto_En(int32_t capa, double x = 0) {
    Punto_crea(QString::number(W.NPuntos + 1), x, 0, 0, QString(), capa);
    return W.NPuntos;
}

// A two-vertex polyline on a layer; returns its index.
inline int32_t Pol_En(int32_t capa, int32_t a, int32_t b) {
    Pol_crea_2_Vertices(a, b, capa);
    return W.NPol;
}

// A text on a layer; returns its index.
inline int32_t Texto_En(int32_t capa, const QString& t = QStringLiteral("T")) {
    const int16_t antes = W.CapaActual;
    W.CapaActual = int16_t(capa);
    Crea_Texto(t, 0, 0, 0, 1, QStringLiteral("Arial"), 0, 0);
    W.CapaActual = antes;
    W.Texto_Datos[W.NTex].Capa = int16_t(capa);
    return W.NTex;
}

inline QStringList Nombres() {
    QStringList r;
    for (int32_t i = 1; i <= W.NCapas; ++i) r << W.Capa_Datos[i].Nombre;
    return r;
}

} // namespace qlm::prueba
