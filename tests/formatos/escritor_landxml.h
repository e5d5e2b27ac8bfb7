// LandXML alignments written as other programs write them, for the tests and the benchmarks:
// straights, arcs and clothoids (an egg clothoid between two radii too) laid one after another on
// their tangents from a start point and heading, each element with its Start, End and Center and,
// where asked, the PI of its clothoids (northing first), the coordinates to so many decimals;
// clothoids integrated by Simpson's rule. And a file shaped like a real road's.
#pragma once

#include "ejes_largos_landxml.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace qlm::prueba {

struct Escritor_LandXML {
    double x = 452000, y = 4539000, t = 0.3;   // where the next element starts, and its heading (radians from east)
    int decimales = 4;
    int decimales_inicio = -1;                  // of each element's Start, where a file writes them apart (-1: the same)
    int decimales_radio = -1;                   // of a clothoid's radii, where a file rounds them (-1: as they are)
    bool con_pi = false;                        // each clothoid with its PI
    double quiebro = 0;                         // the turn where the next element meets the one before
    QString texto;
    int n = 0;

    struct P {
        double x = 0, y = 0;
    };
    QString yx(P p, int d = -1) const {
        if (d < 0) d = decimales;
        return QString::asprintf("%.*f %.*f", d, p.y, d, p.x);
    }
    QString inicio(P p) const { return yx(p, decimales_inicio); }
    P aqui() const { return {x, y}; }
    // Where the line through a along ta meets the line through b along tb; none when they are parallel.
    static bool corte(P a, double ta, P b, double tb, P& q) {
        const double dx = std::cos(ta), dy = std::sin(ta), ex = std::cos(tb), ey = std::sin(tb), d = dx * ey - dy * ex;
        if (std::fabs(d) < 1e-12) return false;
        const double k = ((b.x - a.x) * ey - (b.y - a.y) * ex) / d;
        q = {a.x + dx * k, a.y + dy * k};
        return true;
    }
    static QString rot(int s) { return s > 0 ? QStringLiteral("ccw") : QStringLiteral("cw"); }
    void quiebra() {
        t += quiebro;
        quiebro = 0;
    }

    void recta(double L) {
        quiebra();
        const P a = aqui();
        x += L * std::cos(t), y += L * std::sin(t);
        texto += QStringLiteral("<Line length=\"%1\">\n<Start>%2</Start>\n<End>%3</End>\n</Line>\n").arg(L).arg(inicio(a), yx(aqui()));
        ++n;
    }
    // `s` +1 turning left.
    void arco(double R, double L, int s) {
        quiebra();
        const P a = aqui();
        const P c{x - s * R * std::sin(t), y + s * R * std::cos(t)};
        t += s * L / R;
        x = c.x + s * R * std::sin(t), y = c.y - s * R * std::cos(t);
        texto += QStringLiteral("<Curve rot=\"%1\" radius=\"%2\" length=\"%3\">\n<Start>%4</Start>\n<Center>%5</Center>\n<End>%6</End>\n</Curve>\n")
                     .arg(rot(s))
                     .arg(R)
                     .arg(L)
                     .arg(inicio(a), yx(c), yx(aqui()));
        ++n;
    }
    // A clothoid from radius R0 to R1 (0: a straight).
    void espiral(double L, double R0, double R1, int s) {
        quiebra();
        const P a = aqui();
        const double k0 = R0 > 0 ? s / R0 : 0, k1 = R1 > 0 ? s / R1 : 0, t0 = t;
        const auto rumbo = [&](double u) { return t0 + k0 * u + (k1 - k0) * u * u / (2 * L); };
        const int m = 2 * std::max(200, int(std::ceil(L)));
        const double h = L / m;
        for (int i = 0; i <= m; ++i) {
            const double w = (i == 0 || i == m) ? 1 : (i % 2 ? 4 : 2);
            x += w * h / 3 * std::cos(rumbo(i * h));
            y += w * h / 3 * std::sin(rumbo(i * h));
        }
        t = rumbo(L);
        const auto r = [&](double v) {
            return !(v > 0) ? QStringLiteral("INF") : decimales_radio < 0 ? QString::number(v) : QString::number(v, 'f', decimales_radio);
        };
        P q;
        const QString pi = con_pi && corte(a, t0, aqui(), t, q) ? QStringLiteral("<PI>") + yx(q) + QStringLiteral("</PI>\n") : QString();
        texto += QStringLiteral("<Spiral length=\"%1\" radiusStart=\"%2\" radiusEnd=\"%3\" rot=\"%4\">\n<Start>%5</Start>\n<End>%6</End>\n")
                     .arg(L)
                     .arg(r(R0), r(R1), rot(s), inicio(a), yx(aqui())) +
                 pi + QStringLiteral("</Spiral>\n");
        ++n;
    }
    // The elements written so far as an alignment, and a fresh start for the next.
    QString alineacion(const QString& nombre, double pk = 0) {
        const QString r = QStringLiteral("<Alignment name=\"") + nombre + QStringLiteral("\" staStart=\"") + QString::number(pk) +
                          QStringLiteral("\">\n<CoordGeom>\n") + texto + QStringLiteral("</CoordGeom>\n</Alignment>\n");
        texto.clear();
        n = 0;
        return r;
    }
};

// A file of these alignments.
inline QByteArray LandXML_Alineaciones(const QStringList& alineaciones) {
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<LandXML><Units><Metric linearUnit=\"meter\"/></Units><Alignments>\n") +
            alineaciones.join(QString()) + QStringLiteral("</Alignments>\n</LandXML>\n"))
        .toUtf8();
}

// A file shaped like a road project's: `ejes` alignments of 1 to 14 km far from the origin, of
// straights (some split in two), clothoid–arc–clothoid curves (about half with clothoids of
// unequal length), curves with an egg clothoid between two arcs, reverse curves whose clothoids
// meet with no straight, arcs that meet, and short flat arcs; the coordinates to the micrometre
// (each Start to ten micrometres, as the End before it was written apart), the clothoids' radii
// to the centimetre, and turns of up to 15 microradians where some elements meet. Eleven of them
// hold about 330 elements, 120 of them clothoids.
inline QByteArray LandXML_Como_Real(int ejes) {
    Azar_lx azar{20260612};
    QStringList al;
    for (int k = 0; k < ejes; ++k) {
        Escritor_LandXML e;
        e.x = 2683000 + 900 * k, e.y = 1251000 + 700 * k, e.t = azar(0, 6.28);
        e.decimales = 6, e.decimales_inicio = 5, e.decimales_radio = 2, e.con_pi = true;
        const int curvas = k == 0 ? 14 : int(azar(2, 6.8));
        int s = 1;
        const auto redondo = [](double v, double d) { return std::round(v * d) / d; };
        for (int c = 0; c < curvas; ++c) {
            const double tipo = azar(0, 1);
            if (azar(0, 1) < 0.3) e.quiebro = azar(-1.5e-5, 1.5e-5);
            if (tipo < 0.15 && c > 0) {
                // Reverse curve: the exit clothoid of the one before meets this one's entry.
                s = -s;
            } else {
                e.recta(redondo(azar(60, 500), 1e5));
                if (azar(0, 1) < 0.25) e.recta(redondo(azar(50, 300), 1e5));
                if (azar(0, 1) < 0.1) {
                    e.arco(26000, redondo(azar(0.3, 2), 1e5), s);
                    e.recta(redondo(azar(50, 300), 1e5));
                }
                s = azar(0, 1) < 0.5 ? 1 : -1;
            }
            const double R = redondo(azar(300, 2000), 1e3), L1 = redondo(azar(30, 120), 1e5);
            const double L2 = azar(0, 1) < 0.5 ? L1 : redondo(L1 + azar(-5, 5), 1e5);
            e.espiral(L1, 0, R, s);
            e.arco(R, redondo(azar(30, 300), 1e5), s);
            if (tipo > 0.8) {
                // An egg clothoid to a second arc, or an arc meeting the first.
                const double R2 = redondo(R * azar(0.5, 0.9), 1e3);
                if (azar(0, 1) < 0.6) e.espiral(redondo(azar(20, 60), 1e5), R, R2, s);
                else e.quiebro = 0;
                e.arco(R2, redondo(azar(30, 200), 1e5), s);
                e.espiral(L2, R2, 0, s);
            } else {
                e.espiral(L2, R, 0, s);
            }
        }
        e.recta(redondo(azar(60, 500), 1e5));
        al << e.alineacion(QStringLiteral("A%1").arg(50034 + k));
    }
    return LandXML_Alineaciones(al);
}

} // namespace qlm::prueba
