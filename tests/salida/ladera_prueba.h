// A hillside survey with a road of its own, opened as the program opens a work: 400 points on a
// 25 × 16 grid 28 m apart (jittered) near 452000 4478000, rising some 72 m to the north-east, its
// terrain model shown in height bands with contours, an axis of two clothoid–arc–clothoid curves
// across it, the grade line of its longitudinal drawing, its cross sections and the road boxed
// with them. Built as the shipped example road is, on other ground.
#pragma once

#include "salida_prueba.h"

#include "core/estado.h"
#include "core/fichero_top.h"
#include "road/ejemplo_cajeo.h"
#include "road/ejemplo_obra_lineal.h"
#include "road/ejemplo_rasante.h"
#include "terrain/calcula_mdt.h"
#include "work/constructores.h"
#include "work/ejemplos.h"
#include "work/empaquetado.h"
#include "work/limpieza.h"
#include "work/nuevo_trabajo.h"
#include "work/vista.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace qlm::prueba {

inline double ladera_cota(double x, double y) { return 540 + 0.07 * x + 0.05 * y + 6 * std::sin(x / 90) * std::cos(y / 70); }

// The road of a hillside whose plan holds its points, terrain model and axis (polyline `eje`):
// its grade line and its cross sections boxed with the road; then the work written to `ruta`.
inline void ladera_carretera_escribe(int32_t eje, const QString& ruta) {
    W.Vista_Estado.Escala = -1;
    W.CapaActual = 1;
    Quiloma_Haz();
    Ejemplo_Rasante_Anade(eje);
    Ejemplo_Cajeo_Anade();
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(Top_Escribe(Doc, bytes, error)) << error.toStdString();
    EXPECT_TRUE(Top_Fichero_Escribe(ruta, bytes, error)) << error.toStdString();
}

// The work, written once to a file of its own.
inline QString ladera_fichero() {
    static QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Ladera.top"));
    if (QFile::exists(ruta)) return ruta;
    constexpr double X0 = 452000, Y0 = 4478000;
    Ejemplo_Empieza("Ladera", {{"Terreno", RGB(200, 200, 0)}, {"Eje", RGB(0, 255, 0)}});
    auto punto = [&](double x, double y, double z, int32_t capa, const QString& codigo) {
        const auto mm = [](double v) { return std::round(v * 1000.0) / 1000.0; };
        Punto_crea(QString::number(W.NPuntos + 1), mm(X0 + x), mm(Y0 + y), mm(z), codigo, capa);
        return W.NPuntos;
    };
    uint32_t semilla = 12345;
    const auto azar = [&semilla] {
        semilla = semilla * 1103515245u + 12345u;
        return ((semilla >> 8) & 0xFFFF) / 65535.0 - 0.5;
    };
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 25; ++i) {
            const double x = i * 28 + 8 * azar(), y = j * 28 + 8 * azar();
            punto(x, y, ladera_cota(x, y), 1, QStringLiteral("TN"));
        }
    int16_t hecho = 0;
    MDT(0, 1000, hecho);
    const int32_t eje_pol = Ejemplo_Eje_Anade(
        {{X0 + 60, Y0 + 70}, {X0 + 250, Y0 + 330, 150, 40}, {X0 + 450, Y0 + 110, 150, 40}, {X0 + 640, Y0 + 340}}, 2);
    Ejemplo_Ajustes_Eje();
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    W.Ver_Flags.Terreno.MDT_Coloreado = 1;
    ladera_carretera_escribe(eje_pol, ruta);
    return ruta;
}

// The hillside work opened as a new work, the scale bar and the bands' legend shown.
inline void ladera_con_carretera() {
    const QString ruta = ladera_fichero();
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(ruta), -1);
    Vista.Escala_Grafica_Ver = -1;
    Vista.Escala_Color_Ver = -1;
}

} // namespace qlm::prueba
