// A survey drawn as DXF points in a 100 m square, made for the tests, the benchmark and the fuzzing
// seeds, with or without one entity that reaches a coordinate no survey holds (a line to a vertex
// at X = 1e18, a far curve), which the import refuses while it keeps the rest. Every 50th
// point is surveyed twice, the second time 0.04 mm off in X, so that the repeated-point check of
// the import has pairs to find.
#pragma once

#include "rejillas_dxf.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qlm::prueba {

// Entities that give a coordinate past the reach, or whose curve a careless reader would draw
// there: a line from the square to X = 1e18; an ellipse about the square whose major axis is 1e18
// long; a light polyline whose side bulges by 1e-300 (its arc lies within 1e-297 m of the side,
// about a centre 1e297 m away); one whose side of 1 km bulges by 1e6 (all but a whole turn of a
// circle 500,000 km across).
inline const QString Dxf_Linea_Lejana =
    QStringLiteral("0\nLINE\n8\nLejos\n10\n431050.12345\n20\n4582050.12345\n30\n0\n11\n1e18\n21\n4582050.12345\n31\n0\n");
inline const QString Dxf_Elipse_Lejana =
    QStringLiteral("0\nELLIPSE\n8\nLejos\n10\n431050.12345\n20\n4582050.12345\n30\n0\n11\n1e18\n21\n0\n31\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n");
inline const QString Dxf_Bulto_Diminuto =
    QStringLiteral("0\nLWPOLYLINE\n8\nLejos\n90\n2\n70\n0\n10\n431050.12345\n20\n4582050.12345\n42\n1e-300\n10\n431060.12345\n20\n4582050.12345\n");
inline const QString Dxf_Bulto_Lejano =
    QStringLiteral("0\nLWPOLYLINE\n8\nLejos\n90\n2\n70\n0\n10\n431050.12345\n20\n4582050.12345\n42\n1e6\n10\n432050.12345\n20\n4582050.12345\n");

// `n` points (plus one repeat every 50) in a 100 m square about (431000, 4582000), their
// coordinates to the hundredth of a millimetre; halfway through the file, `entidad`.
inline QByteArray Dxf_Puntos_Cuadrado(int n, const QString& entidad) {
    QString e;
    e.reserve(n * 60);
    uint32_t s = 20240917;
    const auto azar = [&s] {
        s = s * 1664525u + 1013904223u;
        return double(s >> 8) / double(1u << 24);
    };
    const auto punto = [&e](double x, double y, double z) {
        e += QStringLiteral("0\nPOINT\n8\nPuntos\n10\n%1\n20\n%2\n30\n%3\n")
                 .arg(x, 0, 'f', 5)
                 .arg(y, 0, 'f', 5)
                 .arg(z, 0, 'f', 3);
    };
    for (int i = 0; i < n; ++i) {
        if (i == n / 2) e += entidad;
        const double x = 431000 + 100 * azar(), y = 4582000 + 100 * azar(), z = 700 + 10 * azar();
        punto(x, y, z);
        if (i % 50 == 0) punto(x + 0.00004, y, z);
    }
    return Dxf_Fichero(QString(), e);
}
// With `lejano`, the line to X = 1e18.
inline QByteArray Dxf_Puntos_Cuadrado(int n, bool lejano) { return Dxf_Puntos_Cuadrado(n, lejano ? Dxf_Linea_Lejana : QString()); }

} // namespace qlm::prueba
