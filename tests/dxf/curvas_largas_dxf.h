// DXF drawings whose few bytes ask for millions of chords, made for the tests, the benchmark and
// the fuzzing seeds: curves hundreds of kilometres long, each asking for thousands of chords to
// keep within half a millimetre of the curve. And an ordinary road drawing whose arcs, all
// together, ask for more chords than the memory allowed for curves.
#pragma once

#include "rejillas_dxf.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qlm::prueba {

enum class Curvas_Largas {
    Bultos,        // one light polyline of n vertices going back and forth 10 km, each side a half circle
    Elipses,       // n whole ellipses of 1,000 km by 500 km
    Splines,       // n cubic splines of four control points 100 km apart, bent 300 km
    Polilineas,    // n light polylines of two half circles of 10 km each
};

// The file, with nothing but those curves in its model space.
inline QByteArray Dxf_Curvas_Largas(Curvas_Largas tipo, int n) {
    QString e;
    switch (tipo) {
    case Curvas_Largas::Bultos:
        e = QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n%1\n70\n0\n").arg(n);
        for (int i = 0; i < n; ++i) e += QStringLiteral("10\n%1\n20\n0\n42\n1\n").arg(i % 2 == 0 ? 0 : 10000);
        break;
    case Curvas_Largas::Elipses:
        for (int i = 0; i < n; ++i)
            e += QStringLiteral("0\nELLIPSE\n8\n0\n10\n%1\n20\n0\n30\n0\n11\n1000000\n21\n0\n31\n0\n40\n0.5\n41\n0\n42\n6.283185307\n").arg(i);
        break;
    case Curvas_Largas::Splines:
        for (int i = 0; i < n; ++i)
            e += QStringLiteral("0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
                                "10\n0\n20\n0\n30\n0\n10\n100000\n20\n300000\n30\n0\n10\n200000\n20\n-300000\n30\n0\n10\n300000\n20\n%1\n30\n0\n")
                     .arg(i);
        break;
    case Curvas_Largas::Polilineas:
        for (int i = 0; i < n; ++i)
            e += QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n0\n20\n%1\n42\n1\n10\n10000\n20\n%1\n42\n1\n10\n0\n20\n%1\n").arg(i);
        break;
    }
    return Dxf_Fichero(QString(), e);
}

// A vertex of a light polyline and the bulge of the side it begins (0: a straight).
struct Vertice_Bulto {
    double x = 0, y = 0, bulto = 0;
};

// The lines of a road as a design program draws them: `lineas` parallels of one axis 2.5 m apart,
// each of `curvas` straights 60 to 250 m long, every one followed by an arc of radius 250 to
// 1,200 m turning 0.15 to 0.6 rad either way; coordinates to the millimetre.
inline std::vector<std::vector<Vertice_Bulto>> Carretera_Lineas(int lineas, int curvas) {
    uint32_t semilla = 20240611;
    const auto azar = [&](double a, double b) {
        semilla = semilla * 1664525u + 1013904223u;
        return a + (b - a) * double(semilla >> 8) / double(1u << 24);
    };
    const auto mm = [](double v) { return std::round(v * 1000) / 1000; };
    std::vector<std::vector<Vertice_Bulto>> r(static_cast<size_t>(lineas));
    double x = 431000, y = 4472000, rumbo = 0.3;
    const auto pon = [&](double bulto) {
        for (int k = 0; k < lineas; ++k) {
            const double d = 2.5 * (k - (lineas - 1) / 2.0);
            r[size_t(k)].push_back({mm(x - d * std::sin(rumbo)), mm(y + d * std::cos(rumbo)), bulto});
        }
    };
    for (int i = 0; i < curvas; ++i) {
        pon(0);
        const double largo = azar(60, 250);
        x += largo * std::cos(rumbo), y += largo * std::sin(rumbo);
        const double radio = azar(250, 1200), giro = azar(0.15, 0.6) * (azar(0, 1) < 0.5 ? -1 : 1);
        // Every parallel turns with the axis: its arc on the same centre, by the same angle.
        pon(std::tan(giro / 4));
        const double cuerda = 2 * radio * std::sin(std::fabs(giro) / 2);
        x += cuerda * std::cos(rumbo + giro / 2), y += cuerda * std::sin(rumbo + giro / 2);
        rumbo += giro;
    }
    pon(0);
    return r;
}

// Those lines as a drawing's light polylines, or as 2D polylines of vertex entities (a bulge
// written only where there is one).
inline QByteArray Dxf_Carretera(const std::vector<std::vector<Vertice_Bulto>>& lineas, bool vertices_aparte = false) {
    QString e;
    for (const auto& l : lineas) {
        e += vertices_aparte ? QStringLiteral("0\nPOLYLINE\n8\nCarretera\n66\n1\n70\n0\n")
                             : QStringLiteral("0\nLWPOLYLINE\n8\nCarretera\n90\n%1\n70\n0\n").arg(l.size());
        for (const Vertice_Bulto& v : l) {
            if (vertices_aparte) e += QStringLiteral("0\nVERTEX\n8\nCarretera\n");
            e += QStringLiteral("10\n%1\n20\n%2\n").arg(v.x, 0, 'f', 3).arg(v.y, 0, 'f', 3);
            if (v.bulto != 0) e += QStringLiteral("42\n%1\n").arg(v.bulto, 0, 'g', 12);
        }
        if (vertices_aparte) e += QStringLiteral("0\nSEQEND\n8\nCarretera\n");
    }
    return Dxf_Fichero(QString(), e);
}

} // namespace qlm::prueba
