// Hillside surveys with a road of their own, opened as the program opens a work: points on a
// jittered grid near 452000 4478000 with their terrain model shown in height bands with contours,
// an axis of two clothoid–arc–clothoid curves across it, the grade line of its longitudinal
// drawing, its cross sections and the road boxed with them. Built as the shipped example road is,
// on other ground.
//
// The gentle hillside: 400 points on a 25 × 16 grid 28 m apart, rising some 72 m to the
// north-east. The steep one: 600 points on a 30 × 20 grid 25 m apart, slopes of 30 to 50 % down to
// the south cut by a gully some 16 m deep, an axis running west whose second curve has a circular
// arc of about 5 m, and a grade line with a crest near its start.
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
#include <map>
#include <vector>

namespace qlm::prueba {

inline double ladera_cota(double x, double y) { return 540 + 0.07 * x + 0.05 * y + 6 * std::sin(x / 90) * std::cos(y / 70); }

// The road of a hillside whose plan holds its points, terrain model and axis (polyline `eje`):
// its grade line (`rasante`) and its cross sections boxed with the road; then the work written to
// `ruta`.
inline void ladera_carretera_escribe(int32_t eje, const QString& ruta,
                                     const std::vector<Ejemplo_Rasante_Vertice>& rasante = Ejemplo_Rasante_Vertices) {
    W.Vista_Estado.Escala = -1;
    W.CapaActual = 1;
    Quiloma_Haz();
    Ejemplo_Rasante_Anade(eje, rasante);
    Ejemplo_Cajeo_Anade();
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(Top_Escribe(Doc, bytes, error)) << error.toStdString();
    EXPECT_TRUE(Top_Fichero_Escribe(ruta, bytes, error)) << error.toStdString();
}

// The steep hillside's ground: rising 0.4 to the north, undulating, and a gully running down it.
inline double ladera_empinada_cota(double x, double y) {
    const double g = (x - 0.35 * y - 300) / 24;
    return 420 + 0.4 * y + 0.05 * x + 6 * std::sin(x / 80) * std::cos(y / 65) - 16 * std::exp(-g * g);
}

// A hillside work: its ground, the grid of its survey, and its road's axis (from the grid's
// origin) and grade line.
struct Ladera_Obra {
    const char* nombre;
    double (*cota)(double x, double y);
    int columnas, filas;
    double paso, temblor;
    double ancho;                          // of the cross sections, to each side of the axis
    std::vector<Ejemplo_Vertice> eje;
    std::vector<Ejemplo_Rasante_Vertice> rasante;
};

inline const Ladera_Obra Ladera_Suave{"Ladera",
                                      ladera_cota,
                                      25,
                                      16,
                                      28,
                                      8,
                                      15,
                                      {{60, 70}, {250, 330, 150, 40}, {450, 110, 150, 40}, {640, 340}},
                                      Ejemplo_Rasante_Vertices};

inline const Ladera_Obra Ladera_Empinada{"Ladera empinada",
                                         ladera_empinada_cota,
                                         30,
                                         20,
                                         25,
                                         6,
                                         40,
                                         {{690, 65}, {480, 170, 150, 40}, {250, 150, 57, 40}, {40, 330}},
                                         {{0, 0.5}, {0.21, 6, 600}, {0.42, -3, 600}, {0.63, 4, 500}, {1, 0.5}}};

// The work, written once to a file of its own (in QUILOMA_PRUEBA_PDF's folder when it names one,
// to be opened in the program).
inline QString ladera_fichero(const Ladera_Obra& o = Ladera_Suave) {
    static QTemporaryDir dir;
    static std::map<QString, QString> hechos;
    const QString nombre = QString::fromUtf8(o.nombre);
    if (const auto it = hechos.find(nombre); it != hechos.end() && QFile::exists(it->second)) return it->second;
    const QString carpeta = qEnvironmentVariable("QUILOMA_PRUEBA_PDF");
    const QString ruta = (carpeta.isEmpty() ? dir.path() : carpeta) + u'/' + nombre + QStringLiteral(".top");
    constexpr double X0 = 452000, Y0 = 4478000;
    Ejemplo_Empieza(o.nombre, {{"Terreno", RGB(200, 200, 0)}, {"Eje", RGB(0, 255, 0)}});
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
    for (int j = 0; j < o.filas; ++j)
        for (int i = 0; i < o.columnas; ++i) {
            const double x = i * o.paso + o.temblor * azar(), y = j * o.paso + o.temblor * azar();
            punto(x, y, o.cota(x, y), 1, QStringLiteral("TN"));
        }
    int16_t hecho = 0;
    MDT(0, 1000, hecho);
    std::vector<Ejemplo_Vertice> eje = o.eje;
    for (Ejemplo_Vertice& v : eje) v.X += X0, v.Y += Y0;
    const int32_t eje_pol = Ejemplo_Eje_Anade(eje, 2);
    Ejemplo_Ajustes_Eje(o.ancho);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    W.Ver_Flags.Terreno.MDT_Coloreado = 1;
    ladera_carretera_escribe(eje_pol, ruta, o.rasante);
    hechos[nombre] = ruta;
    return ruta;
}

// The hillside work opened as a new work, the scale bar and the bands' legend shown.
inline void ladera_con_carretera(const Ladera_Obra& o = Ladera_Suave) {
    const QString ruta = ladera_fichero(o);
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(ruta), -1);
    Vista.Escala_Grafica_Ver = -1;
    Vista.Escala_Color_Ver = -1;
}

} // namespace qlm::prueba
