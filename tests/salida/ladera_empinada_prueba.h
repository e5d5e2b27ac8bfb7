// A steep hillside of the tests' own, opened as the program opens a work: 600 points on a 30 × 20
// grid 25 m apart (jittered) near 452000 4478000, the ground rising to the north at 30 to 48 %
// with a gully some 16 m deep running down it, and a road across it to the west with two
// clothoid–arc–clothoid curves (the second with an arc of a few metres), its grade line and its
// cross sections boxed with the road. On such ground the sections stand some 40 m tall.
#pragma once

#include "ladera_prueba.h"

#include "core/estado.h"
#include "road/ejemplo_obra_lineal.h"
#include "terrain/calcula_mdt.h"
#include "work/constructores.h"
#include "work/ejemplos.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace qlm::prueba {

// The ground: a slope to the north that steepens and eases along the hillside, cut by a gully.
inline double empinada_cota(double x, double y) {
    const double pendiente = 0.39 + 0.09 * std::sin(x / 95);
    const double cauce = 380 + 0.25 * (y - 240);
    return 620 + pendiente * y - 16 * std::exp(-std::pow((x - cauce) / 22, 2)) + 1.5 * std::sin(y / 37);
}

// The work, written once to `ruta` (a file of a temporary folder when none is given).
inline QString ladera_empinada_fichero(QString ruta = QString()) {
    static QTemporaryDir dir;
    if (ruta.isEmpty()) ruta = dir.filePath(QStringLiteral("Ladera empinada.top"));
    if (QFile::exists(ruta)) return ruta;
    constexpr double X0 = 452000, Y0 = 4478000;
    Ejemplo_Empieza("Ladera empinada", {{"Terreno", RGB(200, 200, 0)}, {"Eje", RGB(0, 255, 0)}});
    uint32_t semilla = 2024;
    const auto azar = [&semilla] {
        semilla = semilla * 1664525u + 1013904223u;
        return ((semilla >> 9) & 0x7FFF) / 32767.0 - 0.5;
    };
    const auto mm = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 30; ++i) {
            const double x = i * 25 + 7 * azar(), y = j * 25 + 7 * azar();
            Punto_crea(QString::number(W.NPuntos + 1), mm(X0 + x), mm(Y0 + y), mm(empinada_cota(x, y)), QStringLiteral("TN"), 1);
        }
    int16_t hecho = 0;
    MDT(0, 1000, hecho);
    const int32_t eje = Ejemplo_Eje_Anade(
        {{X0 + 690, Y0 + 230}, {X0 + 470, Y0 + 300, 150, 40}, {X0 + 250, Y0 + 200, 60, 36}, {X0 + 40, Y0 + 260}}, 2);
    Ejemplo_Ajustes_Eje();
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    ladera_carretera_escribe(eje, ruta);
    return ruta;
}

// The hillside opened as a new work, the scale bar shown as the program starts.
inline void ladera_empinada() {
    const QString ruta = ladera_empinada_fichero();
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(ruta), -1);
    Vista.Escala_Grafica_Ver = -1;
}

} // namespace qlm::prueba
