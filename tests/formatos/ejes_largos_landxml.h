// LandXML files of one alignment whose few bytes describe a long road, made for the tests and the
// benchmark: many long straights in zigzag, a chain of long arcs, one clothoid of 90 km that winds
// to a radius of 50 m, and a road of straights and arcs that meet on their tangents, longer than
// the stations an axis may have.
#pragma once

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>

namespace qlm::prueba {

// Numbers spread evenly over [a, b), the same run from the same seed on every machine.
struct Azar_lx {
    uint32_t semilla = 0;
    double operator()(double a, double b) {
        semilla = semilla * 1664525u + 1013904223u;
        return a + (b - a) * double(semilla >> 8) / double(1u << 24);
    }
};

// The file around the elements of one alignment.
inline QByteArray LandXML_Una_Alineacion(const QString& elementos, const QString& nombre = QStringLiteral("Eje")) {
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<LandXML><Units><Metric linearUnit=\"meter\"/></Units><Alignments>\n"
                           "<Alignment name=\"") +
            nombre + QStringLiteral("\" staStart=\"0\"><CoordGeom>\n") + elementos +
            QStringLiteral("</CoordGeom></Alignment>\n</Alignments></LandXML>\n"))
        .toUtf8();
}

// `n` straights of 19.9 km, each turning back on the one before it (a zigzag), whole metres and
// no lengths: about 69 bytes a straight.
inline QByteArray LandXML_Zigzag(int n) {
    QString e;
    const auto punto = [](int k) { return QString::asprintf("%d %d", 4539000 + (k % 2) * 19800, 452000 + k * 1990); };
    for (int k = 0; k < n; ++k) e += QStringLiteral("<Line><Start>") + punto(k) + QStringLiteral("</Start><End>") + punto(k + 1) +
                                     QStringLiteral("</End></Line>\n");
    return LandXML_Una_Alineacion(e);
}

// `n` arcs of radius 10 km, each turning one radian, the other way from the one before it, the
// next beginning where one ends: about 150 bytes an arc.
inline QByteArray LandXML_Arcos(int n) {
    QString e;
    const double R = 10000;
    double x = 452000, y = 4539000, t = 0.3;
    const auto yx = [](double px, double py) { return QString::asprintf("%.3f %.3f", py, px); };
    for (int k = 0; k < n; ++k) {
        const int s = k % 2 ? -1 : 1;
        const double cx = x - s * R * std::sin(t), cy = y + s * R * std::cos(t);
        const QString inicio = yx(x, y);
        t += s * 1.0;
        x = cx + s * R * std::sin(t), y = cy - s * R * std::cos(t);
        e += QStringLiteral("<Curve rot=\"%1\" radius=\"10000\"><Start>%2</Start><Center>%3</Center><End>%4</End></Curve>\n")
                 .arg(s > 0 ? QStringLiteral("ccw") : QStringLiteral("cw"), inicio, yx(cx, cy), yx(x, y));
    }
    return LandXML_Una_Alineacion(e);
}

// One clothoid of 90 km from a straight to a radius of 50 m: it turns 900 radians, winding ever
// tighter (348 bytes). Its end is integrated by Simpson's rule over steps of 2.25 cm.
inline QByteArray LandXML_Espiral_Larga() {
    const double L = 90000, R = 50;
    const int m = 4'000'000;
    const double h = L / m;
    double x = 0, y = 0;
    for (int i = 0; i <= m; ++i) {
        const double s = i * h, w = (i == 0 || i == m) ? 1 : (i % 2 ? 4 : 2), t = s * s / (2 * R * L);
        x += w * h / 3 * std::cos(t), y += w * h / 3 * std::sin(t);
    }
    return LandXML_Una_Alineacion(QString::asprintf("<Spiral length=\"90000\" radiusStart=\"INF\" radiusEnd=\"50\" rot=\"ccw\">"
                                                    "<Start>4539000.000 452000.000</Start><End>%.3f %.3f</End></Spiral>\n",
                                                    4539000 + y, 452000 + x));
}

// A road of `n` straights of 100 to 300 m, each followed by an arc of radius 300 to 1,500 m that
// turns 0.1 to 0.76 radians either way, every element beginning where the one before ends and
// along its direction; lengths and radii to the millimetre. A thousand of each make 597 km.
inline QByteArray LandXML_Carretera(int n) {
    Azar_lx azar{20260611};
    QString e;
    double x = 452000, y = 4539000, t = 0.3;
    const auto yx = [](double px, double py) { return QString::asprintf("%.4f %.4f", py, px); };
    for (int k = 0; k < n; ++k) {
        const double L = std::round(azar(100, 300) * 1000) / 1000;
        const QString a = yx(x, y);
        x += L * std::cos(t), y += L * std::sin(t);
        e += QStringLiteral("<Line length=\"%1\"><Start>%2</Start><End>%3</End></Line>\n").arg(L, 0, 'f', 3).arg(a, yx(x, y));
        const double R = std::round(azar(300, 1500) * 1000) / 1000;
        const int s = azar(0, 1) < 0.5 ? 1 : -1;
        const double giro = azar(0.1, 0.76);
        const double cx = x - s * R * std::sin(t), cy = y + s * R * std::cos(t);
        const QString inicio = yx(x, y);
        t += s * giro;
        x = cx + s * R * std::sin(t), y = cy - s * R * std::cos(t);
        e += QStringLiteral("<Curve rot=\"%1\" radius=\"%2\" length=\"%3\"><Start>%4</Start><Center>%5</Center><End>%6</End></Curve>\n")
                 .arg(s > 0 ? QStringLiteral("ccw") : QStringLiteral("cw"))
                 .arg(R, 0, 'f', 3)
                 .arg(R * giro, 0, 'f', 4)
                 .arg(inicio, yx(cx, cy), yx(x, y));
    }
    return LandXML_Una_Alineacion(e);
}

} // namespace qlm::prueba
