// DXF drawings whose few bytes ask for millions of chords, made for the tests, the benchmark and
// the fuzzing seeds: curves hundreds of kilometres long, each asking for thousands of chords to
// keep within half a millimetre of the curve.
#pragma once

#include "rejillas_dxf.h"

#include <QByteArray>
#include <QString>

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

} // namespace qlm::prueba
