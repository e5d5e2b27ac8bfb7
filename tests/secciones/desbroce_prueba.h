// Checks of a stripped section shared by the kernel and section tests: where the stripped line
// stands against the ground, and the area shapely finds between two section lines.
#pragma once

#include "road/desbroce_nucleo.h"
#include "seccion_prueba.h"

#include <QProcess>
#include <QString>
#include <QTemporaryFile>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qlm::prueba {

// The values a section line takes at offset x (two at a vertical step), as [lowest, highest];
// none outside the line.
inline std::optional<std::pair<double, double>> Valores_En(const Linea_Sec& l, double x) {
    std::optional<std::pair<double, double>> r;
    const auto toma = [&](double z) { r = r ? std::pair{std::min(r->first, z), std::max(r->second, z)} : std::pair{z, z}; };
    for (size_t k = 0; k + 1 < l.size(); ++k) {
        const Pto_Sec a = l[k], b = l[k + 1];
        if (x < std::min(a.X, b.X) || x > std::max(a.X, b.X)) continue;
        if (a.X == b.X) {
            toma(a.Z), toma(b.Z);
        } else {
            toma(a.Z + (b.Z - a.Z) * (x - a.X) / (b.X - a.X));
        }
    }
    return r;
}

// The largest rise of the stripped line above the ground and its largest drop below the ground
// less the depth `e`, checked at every vertex of either line.
inline std::pair<double, double> Fuera_De_Banda(const Linea_Sec& terreno, const Linea_Sec& desbrozado, double e) {
    double encima = 0, debajo = 0;
    for (const Pto_Sec& p : desbrozado)
        if (const auto t = Valores_En(terreno, p.X)) {
            encima = std::max(encima, p.Z - t->second);
            debajo = std::max(debajo, t->first - e - p.Z);
        }
    for (const Pto_Sec& p : terreno)
        if (const auto v = Valores_En(desbrozado, p.X)) {
            encima = std::max(encima, v->second - p.Z);
            debajo = std::max(debajo, p.Z - e - v->first);
        }
    return {encima, debajo};
}

// A ground sampled every `paso` from `desde` to `hasta`, as a terrain model cuts it.
inline Linea_Sec Suelo_Cada(double desde, double hasta, double paso, const std::function<double(double)>& z) {
    Linea_Sec g;
    for (double x = desde; x < hasta + 1e-9; x += paso) g.push_back({x, z(x)});
    return g;
}

inline Linea_Sec Linea_De(const std::vector<Pto_Desbroce>& l) {
    Linea_Sec r;
    for (const Pto_Desbroce& p : l) r.push_back({p.X, p.Y});
    return r;
}

// Two section lines and the stretch between them to measure.
struct Entre_Lineas {
    Linea_Sec a, b;
    double x0 = 0, x1 = 0;
};

// The area shapely finds between each pair of lines from `x0` to `x1`: each line closed down to a
// datum, the symmetric difference of the two regions cut to that stretch; all pairs in one Python
// run. Empty when shapely did not run.
inline std::vector<double> Shapely_Entre(const QString& py, const std::vector<Entre_Lineas>& casos) {
    QTemporaryFile f;
    if (!f.open()) return {};
    QTextStream s(&f);
    s.setRealNumberPrecision(17);
    for (size_t k = 0; k < casos.size(); ++k) {
        s << "X " << k << ' ' << casos[k].x0 << ' ' << casos[k].x1 << '\n';
        for (const Pto_Sec& p : casos[k].a) s << "A " << k << ' ' << p.X << ' ' << p.Z << '\n';
        for (const Pto_Sec& p : casos[k].b) s << "B " << k << ' ' << p.X << ' ' << p.Z << '\n';
    }
    s.flush();
    const QString programa = QStringLiteral(R"(
import sys
from shapely.geometry import Polygon, box
n = int(sys.argv[2])
a, b, x = [[] for _ in range(n)], [[] for _ in range(n)], [None] * n
for l in open(sys.argv[1]):
    c = l.split()
    k = int(c[1])
    if c[0] == 'X':
        x[k] = (float(c[2]), float(c[3]))
    else:
        (a if c[0] == 'A' else b)[k].append((float(c[2]), float(c[3])))
)") + Python_Sin_Paredes + QStringLiteral(R"(for k in range(n):
    p, q = sin_paredes(a[k]), sin_paredes(b[k])
    base = min(y for _, y in p + q) - 10
    debajo = lambda l: Polygon(l + [(l[-1][0], base), (l[0][0], base)])
    caja = box(x[k][0], base - 1, x[k][1], max(y for _, y in p + q) + 1)
    print(repr(debajo(p).symmetric_difference(debajo(q)).intersection(caja).area))
)");
    QProcess p;
    p.start(py, {QStringLiteral("-c"), programa, f.fileName(), QString::number(casos.size())});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    std::vector<double> r;
    for (const QByteArray& l : p.readAllStandardOutput().split('\n'))
        if (!l.trimmed().isEmpty()) r.push_back(l.trimmed().toDouble());
    return r.size() == casos.size() ? r : std::vector<double>{};
}

} // namespace qlm::prueba
