// Checks of a stripped section shared by the kernel and section tests: where the stripped line
// stands against the ground, and the area shapely finds between two section lines.
#pragma once

#include "road/cajeo_nucleo.h"
#include "road/desbroce_nucleo.h"
#include "seccion_prueba.h"

#include <QProcess>
#include <QString>
#include <QTemporaryFile>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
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

// The value a section line takes just left (lado < 0) or just right (lado > 0) of offset x: at a
// vertical step the two differ; none where the line does not reach that side of x.
inline std::optional<double> Valor_Lado(const Linea_Sec& l, double x, int lado) {
    if (lado < 0) {
        for (size_t k = 1; k < l.size(); ++k)
            if (l[k - 1].X < x && x <= l[k].X) return l[k - 1].Z + (l[k].Z - l[k - 1].Z) * (x - l[k - 1].X) / (l[k].X - l[k - 1].X);
    } else {
        for (size_t k = l.size(); k-- > 1;)
            if (l[k - 1].X <= x && x < l[k].X) return l[k - 1].Z + (l[k].Z - l[k - 1].Z) * (x - l[k - 1].X) / (l[k].X - l[k - 1].X);
    }
    return std::nullopt;
}

// The largest rise of the stripped line above the ground and its largest drop below the ground
// less the depth `e`. The two lines are compared just left and just right of every vertex of
// either line, so that the band is evaluated on both sides of a vertical step of either; and
// every vertex of the stripped line lies within the whole height range of the band at its offset
// (a step of the ground counts as all the heights it spans).
inline std::pair<double, double> Fuera_De_Banda(const Linea_Sec& terreno, const Linea_Sec& desbrozado, double e) {
    double encima = 0, debajo = 0;
    for (const Pto_Sec& p : desbrozado)
        if (const auto t = Valores_En(terreno, p.X)) {
            encima = std::max(encima, p.Z - t->second);
            debajo = std::max(debajo, t->first - e - p.Z);
        }
    std::vector<double> xs;
    for (const Linea_Sec* l : {&terreno, &desbrozado})
        for (const Pto_Sec& p : *l) xs.push_back(p.X);
    for (const double x : xs)
        for (const int lado : {-1, 1}) {
            const auto g = Valor_Lado(terreno, x, lado), s = Valor_Lado(desbrozado, x, lado);
            if (!g || !s) continue;
            encima = std::max(encima, *s - *g);
            debajo = std::max(debajo, *g - e - *s);
        }
    return {encima, debajo};
}

// A ground sampled every `paso` from `desde` to `hasta`, as a terrain model cuts it.
inline Linea_Sec Suelo_Cada(double desde, double hasta, double paso, const std::function<double(double)>& z) {
    Linea_Sec g;
    for (double x = desde; x < hasta + 1e-9; x += paso) g.push_back({x, z(x)});
    return g;
}

// The typical section, slopes and feet of the stripping the stepped grounds below are fitted with:
// a platform of 6 m, fill 1:2 on the left and 2:1 on the right, cut 3:2 and 1:1.
inline const Linea_Sec Tipo_Escalones{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
inline const Taludes_Seccion Taludes_Escalones = {{1, 2.0 / 3}, {1, 0.5}, {1, 1}, {2, 1}};
inline constexpr double Pie_Izq_Escalones = 2.0 / 3, Pie_Dch_Escalones = 1;

// A ground with one vertical step, the grade elevation and the stripping depth to fit it with.
struct Suelo_Escalonado {
    std::string nombre;
    Linea_Sec g;
    double cota = 0, e = 0;
};

// Grounds of crossfall 0 and 35 % through 100 at the axis, sampled every 10 m as a terrain model
// cuts them, each with one vertical step down or up, shorter and taller than the stripping depth
// (0.3 or 1 m): under the slopes, at the platform edges, under the platform, at a slope end of the
// ground without the step, and beyond the slope ends; the platform above the ground (fill), below
// it (cut) and between. Then grounds that end under the slopes, a step by each end.
inline std::vector<Suelo_Escalonado> Suelos_Escalonados() {
    std::vector<Suelo_Escalonado> r;
    const auto escalon = [](double desde, double hasta, double pendiente, double x0, double h) {
        Linea_Sec g;
        const auto z = [&](double x) { return 100 + pendiente * x; };
        for (double x = desde; x < hasta + 1e-9; x += 10) {
            if (x >= x0 && (g.empty() || g.back().X < x0)) {
                g.push_back({x0, z(x0)});
                g.push_back({x0, z(x0) + h});
            }
            if (x != x0) g.push_back({x, z(x) + (x > x0 ? h : 0)});
        }
        return g;
    };
    for (const double pendiente : {0.0, 0.35})
        for (const double cota : {96.8, 99.6, 101.2})
            for (const double e : {0.3, 1.0})
                for (const double h : {-1.8, -1.0, -0.2, 0.2, 1.0, 1.8}) {
                    const Encaje_Seccion llano = Encaja_Seccion(escalon(-40.3, 40, pendiente, 1e9, 0), Tipo_Escalones, cota,
                                                                Taludes_Escalones, e, Pie_Izq_Escalones, Pie_Dch_Escalones);
                    std::vector<double> sitios{-7.9, -3, -1.2, 1, 3, 8.3};
                    if (llano.Izq.Hallado) sitios.push_back(llano.Izq.P.X);
                    if (llano.Dch.Hallado) sitios.push_back(llano.Dch.P.X);
                    for (const double x0 : sitios)
                        r.push_back({"crossfall " + std::to_string(pendiente) + ", grade " + std::to_string(cota) + ", depth " +
                                         std::to_string(e) + ", step " + std::to_string(h) + " at " + std::to_string(x0),
                                     escalon(-40.3, 40, pendiente, x0, h), cota, e});
                }
    for (const double cota : {96.8, 101.2})
        for (const double h : {-1.0, 0.2, 1.0})
            for (const double x0 : {-4.7, 4.6})
                r.push_back({"short ground, grade " + std::to_string(cota) + ", step " + std::to_string(h) + " at " + std::to_string(x0),
                             escalon(-5.3, 4.7, 0.1, x0, h), cota, 0.3});
    return r;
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
