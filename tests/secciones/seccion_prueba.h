// Section drawings for the cross-section tests: the ground line's points first, in vertex order,
// then the design line's, as the section drawings hold them.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/poli_superficie.h"
#include "platform/dialogo_propiedades.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qlm::prueba {

using Vertices_XY = std::vector<std::pair<double, double>>;

// A polyline of the active drawing through new points on layer 1 (made when missing).
inline int32_t Linea_Seccion(const Vertices_XY& v, std::initializer_list<QString> codigos = {}) {
    if (W.NCapas < 1) Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    Arreglo<int32_t> idx;
    idx.Redim(int32_t(v.size()));
    int32_t k = 0;
    auto c = codigos.begin();
    for (const auto& [x, y] : v) {
        Punto_crea(QString(), x, y, 0, c != codigos.end() ? *c++ : QString(), 1);
        idx[++k] = W.NPuntos;
    }
    W.CapaActual = 1;
    Crea_Pol_Capa(k, idx);
    return W.NPol;
}

// The ground line as polyline 1 and the design line as polyline 2.
inline void Seccion_Dos_Lineas(const Vertices_XY& g, const Vertices_XY& d) {
    Linea_Seccion(g);
    Linea_Seccion(d);
}

// X, Y of the vertices of polyline p.
inline Vertices_XY Vertices_De(int32_t p) {
    Vertices_XY r;
    const Poli_Datos& l = W.Poli_Datos[p];
    for (int32_t k = 1; k <= l.NVertices; ++k) r.emplace_back(W.PtoX[l.Vertices[k]], W.PtoY[l.Vertices[k]]);
    return r;
}

// The codes of the vertices of polyline p.
inline QStringList Codigos_De(int32_t p) {
    QStringList r;
    const Poli_Datos& l = W.Poli_Datos[p];
    for (int32_t k = 1; k <= l.NVertices; ++k) r << W.PtoCod[l.Vertices[k]];
    return r;
}

// The spikes of a line or ring: vertices where it turns straight back, coming back along itself
// (the arm it leaves by within a millionth of a radian of the one it came by, reversed), however
// short either arm (a ring, its last vertex on its first, at its first vertex too). A corner with
// an arm shorter than a micrometre at any other angle is a corner: where a slope crosses a wall
// 0.5 um off the platform edge, the region's exact boundary turns there by 124 degrees.
inline int Espigas(const Vertices_XY& v) {
    const auto espiga = [](std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c) {
        const double ax = b.first - a.first, ay = b.second - a.second, bx = c.first - b.first, by = c.second - b.second;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        return la > 0 && lb > 0 && ax * bx + ay * by < 0 && std::fabs(ax * by - ay * bx) <= 1e-6 * la * lb;
    };
    int n = 0;
    for (size_t i = 1; i + 1 < v.size(); ++i) n += espiga(v[i - 1], v[i], v[i + 1]);
    if (v.size() > 3 && v.front() == v.back()) n += espiga(v[v.size() - 2], v[0], v[1]);
    return n;
}

// The answer to the section settings dialog: interval and widths (fields 2, 3, 4), PK origin (5),
// direction (6).
inline Respuesta_Propiedades Ajustes_Transversales(double par, double izq = 5, double dch = 5, double pko = 0, int inv = 0) {
    return {false,
            {{2, Texto_General(par)}, {3, Texto_General(izq)}, {4, Texto_General(dch)}, {5, Texto_General(pko)},
             {6, QString::number(inv)}}};
}

// Whether a ring (its last vertex on its first) touches itself: a vertex within 1e-7 of a point
// of an edge more than a micrometre from it along the ring, as where the ring runs along a
// stretch and back over it, or meets itself at a point.
inline bool Anillo_Se_Toca(const Vertices_XY& v) {
    if (v.size() < 4) return false;
    const size_t n = v.size() - 1;   // edges; edge k runs from vertex k to vertex k + 1
    std::vector<double> s(n + 1, 0.0);   // the length along the ring to each vertex
    for (size_t k = 0; k < n; ++k) s[k + 1] = s[k] + std::hypot(v[k + 1].first - v[k].first, v[k + 1].second - v[k].second);
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < n; ++k) {
            const double ax = v[k].first, ay = v[k].second, dx = v[k + 1].first - ax, dy = v[k + 1].second - ay;
            const double l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((v[i].first - ax) * dx + (v[i].second - ay) * dy) / l2, 0.0, 1.0) : 0.0;
            if (std::hypot(v[i].first - ax - t * dx, v[i].second - ay - t * dy) > 1e-7) continue;
            const double a = std::fabs(s[i] - (s[k] + t * (s[k + 1] - s[k])));
            if (std::min(a, s[n] - a) > 1e-6) return true;
        }
    return false;
}

// The cut and fill between a ground line and a design line, both running left to right, over the
// stretch both cover, with no tolerance anywhere: the integrals of how far the ground rises above
// the design line and falls below it. Between two consecutive offsets where either line has a
// vertex both lines are straight, taken from their heights just right of the first offset and just
// left of the second (a vertical step counts on its own side), and cut where they cross.
inline std::pair<double, double> Regiones_Exactas(const Vertices_XY& g, const Vertices_XY& d) {
    // The height of line l just right (lado > 0) or just left (lado < 0) of offset x.
    const auto altura = [](const Vertices_XY& l, double x, int lado) -> long double {
        for (size_t k = 1; k < l.size(); ++k) {
            const auto [xa, ya] = l[k - 1];
            const auto [xb, yb] = l[k];
            if (lado > 0 ? (xa <= x && x < xb) : (xa < x && x <= xb))
                return ya + ((long double)yb - ya) * ((long double)x - xa) / ((long double)xb - xa);
        }
        return 0;
    };
    const double xa = std::max(g.front().first, d.front().first), xb = std::min(g.back().first, d.back().first);
    std::vector<double> xs{xa, xb};
    for (const Vertices_XY* l : {&g, &d})
        for (const auto& [x, y] : *l)
            if (xa < x && x < xb) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    long double des = 0, terr = 0;
    for (size_t k = 1; k < xs.size(); ++k) {
        const long double w = (long double)xs[k] - xs[k - 1];
        const long double h0 = altura(g, xs[k - 1], 1) - altura(d, xs[k - 1], 1), h1 = altura(g, xs[k], -1) - altura(d, xs[k], -1);
        const auto suma = [&](long double a, long double b, long double ancho) { (a + b > 0 ? des : terr) += std::fabs(a + b) / 2 * ancho; };
        if ((h0 < 0 && h1 > 0) || (h0 > 0 && h1 < 0)) {
            const long double t = h0 / (h0 - h1);
            suma(h0, 0, t * w);
            suma(0, h1, (1 - t) * w);
        } else {
            suma(h0, h1, w);
        }
    }
    return {double(des), double(terr)};
}

// One cut or fill piece: its kind, area and the offsets it spans.
struct Pieza_Seccion {
    bool desmonte = false;
    double area = 0, x0 = 0, x1 = 0;
};

// Pieces left to right, those of one kind that meet end to end (within a millimetre) taken as one
// (slivers of the rounding between them left out), and without those under 0.01 m2 that the
// program leaves out. Where a line passes through a
// vertex of the other without crossing it, the parts either side touch: one ring may go round
// both, or a boundary point part them, and either is the same region.
inline std::vector<Pieza_Seccion> Piezas_Unidas(std::vector<Pieza_Seccion> v) {
    std::erase_if(v, [](const Pieza_Seccion& p) { return p.area < 1e-6; });   // slivers of the rounding
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.x0 + a.x1 < b.x0 + b.x1; });
    std::vector<Pieza_Seccion> r;
    for (const Pieza_Seccion& p : v) {
        if (!r.empty() && r.back().desmonte == p.desmonte && p.x0 <= r.back().x1 + 1e-5 && p.x0 >= r.back().x1 - 1e-5) {
            r.back().area += p.area;
            r.back().x1 = std::max(r.back().x1, p.x1);
        } else {
            r.push_back(p);
        }
    }
    std::erase_if(r, [](const Pieza_Seccion& p) { return p.area < 0.01; });
    return r;
}

// For the Python programs of the tests: a line without the vertical stretches at its ends, which
// bound nothing (the region under the line is that under the rest of it).
inline const QString Python_Sin_Paredes = QStringLiteral(R"(
def sin_paredes(l):
    while len(l) > 2 and l[1][0] == l[0][0]:
        l = l[1:]
    while len(l) > 2 and l[-2][0] == l[-1][0]:
        l = l[:-1]
    return l
)");

// The pieces shapely gives for each case (ground, design), left to right: each line closed down
// to a datum (a closed line that touches itself, where a slope of no length turns back within the
// rounding, made valid) and cut to the stretch both lines cover, then the two differences, without
// the pieces under 0.01 m2 that the program leaves out; every case in one Python run, since
// starting Python costs more than the sums. Each part is taken without its necks and tails
// narrower than a fifth of a micrometre, where the lines run together within the rounding: where
// they part again on the same side, the parts either side are two pieces, as the lines meet
// there. Pieces of one kind that touch (within a micrometre) are one piece (where a line passes
// through a vertex of the other without crossing it, one ring may go round both). A case whose
// lines shapely cannot close into valid polygons has none. Empty when shapely did not run.
inline std::vector<std::vector<Pieza_Seccion>> Shapely_Piezas(const QString& py,
                                                             const std::vector<std::pair<Vertices_XY, Vertices_XY>>& casos) {
    QTemporaryFile f;
    if (!f.open()) return {};
    QTextStream s(&f);
    s.setRealNumberPrecision(17);
    for (size_t k = 0; k < casos.size(); ++k) {
        for (const auto& [x, y] : casos[k].first) s << "G " << k << ' ' << x << ' ' << y << '\n';
        for (const auto& [x, y] : casos[k].second) s << "D " << k << ' ' << x << ' ' << y << '\n';
    }
    s.flush();
    const QString programa = QStringLiteral(R"(
import sys
from shapely.geometry import Polygon, box
lineas = [([], []) for _ in range(int(sys.argv[2]))]
for l in open(sys.argv[1]):
    c = l.split()
    lineas[int(c[1])][0 if c[0] == 'G' else 1].append((float(c[2]), float(c[3])))
def piezas(a, d):
    partes = []
    for p in getattr(a, 'geoms', [a]):
        if p.area > 0:
            q = p.buffer(-1e-7).buffer(1e-7)
            q = [c for c in getattr(q, 'geoms', [q]) if c.area > 0]
            if len(q) > 1:
                partes += [(c, c.area, c.bounds) for c in q]
            elif q:
                partes.append((q[0], p.area, q[0].bounds))
            else:
                partes.append((p, p.area, None))   # all neck: its area, and no offsets
    grupo = list(range(len(partes)))
    def raiz(i):
        while grupo[i] != i:
            i = grupo[i]
        return i
    for i in range(len(partes)):
        for j in range(i):
            if partes[i][0].distance(partes[j][0]) < 1e-6:
                grupo[raiz(i)] = raiz(j)
    r = []
    for g in set(raiz(i) for i in range(len(partes))):
        ps = [partes[i] for i in range(len(partes)) if raiz(i) == g]
        x = [b for _, _, b in ps if b] or [p.bounds for p, _, _ in ps]
        r.append((d, sum(a for _, a, _ in ps), min(b[0] for b in x), max(b[2] for b in x)))
    return r
)") + Python_Sin_Paredes + QStringLiteral(R"(for g, d in lineas:
    g, d = sin_paredes(g), sin_paredes(d)
    base = min(y for _, y in g + d) - 10
    caja = box(max(g[0][0], d[0][0]), base - 1, min(g[-1][0], d[-1][0]), max(y for _, y in g + d) + 1)
    cierra = lambda l: Polygon(l + [(l[-1][0], base), (l[0][0], base)])
    G, D = cierra(g), cierra(d)
    G, D = [P if P.is_valid else P.buffer(0) for P in (G, D)]
    if not (G.is_valid and D.is_valid):
        print()
        continue
    G, D = G.intersection(caja), D.intersection(caja)
    print(' '.join('%d %r %r %r' % p for p in piezas(G.difference(D), 1) + piezas(D.difference(G), 0)))
)");
    QProcess p;
    p.start(py, {QStringLiteral("-c"), programa, f.fileName(), QString::number(casos.size())});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    std::vector<std::vector<Pieza_Seccion>> r;
    for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
        if (r.size() == casos.size()) break;
        const QList<QByteArray> v = l.simplified().split(' ');
        std::vector<Pieza_Seccion> piezas;
        for (qsizetype i = 0; i + 3 < v.size(); i += 4)
            piezas.push_back({v[i] == "1", v[i + 1].toDouble(), v[i + 2].toDouble(), v[i + 3].toDouble()});
        r.push_back(Piezas_Unidas(std::move(piezas)));
    }
    if (r.size() != casos.size()) return {};
    return r;
}

// Cut and fill by shapely, the sums of its pieces. Empty when shapely did not run.
inline std::vector<std::pair<double, double>> Shapely_Desmonte_Terraplen(
    const QString& py, const std::vector<std::pair<Vertices_XY, Vertices_XY>>& casos) {
    std::vector<std::pair<double, double>> r;
    for (const std::vector<Pieza_Seccion>& piezas : Shapely_Piezas(py, casos)) {
        auto& [des, terr] = r.emplace_back(0.0, 0.0);
        for (const Pieza_Seccion& p : piezas) (p.desmonte ? des : terr) += p.area;
    }
    return r;
}

// A section's ground and design lines with the cut and fill the program measured between them.
struct Corte_Medido {
    Vertices_XY g, d;
    double des, terr;
};

// Judges every case's cut and fill by shapely in one run, to the micrometre square.
inline void Compara_Con_Shapely(const QString& py, const std::vector<Corte_Medido>& casos) {
    std::vector<std::pair<Vertices_XY, Vertices_XY>> lineas;
    for (const Corte_Medido& m : casos) lineas.emplace_back(m.g, m.d);
    const auto oraculo = Shapely_Desmonte_Terraplen(py, lineas);
    ASSERT_EQ(oraculo.size(), casos.size()) << "shapely did not run";
    for (size_t caso = 0; caso < casos.size(); ++caso) {
        const Corte_Medido& m = casos[caso];
        const auto [sd, st] = oraculo[caso];
        EXPECT_NEAR(m.des, sd, 1e-6) << "case " << caso;
        EXPECT_NEAR(m.terr, st, 1e-6) << "case " << caso;
    }
}

// The cut and fill pieces of the active drawing (the polylines of the layers "Desmonte" and
// "Terraplen"), left to right, those that meet taken as one as above.
inline std::vector<Pieza_Seccion> Piezas_Dibujo() {
    std::vector<Pieza_Seccion> r;
    for (int32_t i = 1; i <= W.NPol; ++i) {
        const Poli_Datos& l = W.Poli_Datos[i];
        const QString& capa = W.Capa_Datos[l.Capa].Nombre;
        if (capa != QLatin1String("Desmonte") && capa != QLatin1String("Terraplen")) continue;
        std::vector<double> x, y;
        for (int32_t k = 1; k <= l.NVertices; ++k) {
            x.push_back(W.PtoX[l.Vertices[k]]);
            y.push_back(W.PtoY[l.Vertices[k]]);
        }
        r.push_back({capa == QLatin1String("Desmonte"), Superficie_Plana(x, y), *std::min_element(x.begin(), x.end()),
                     *std::max_element(x.begin(), x.end())});
    }
    return Piezas_Unidas(std::move(r));
}

inline QString Texto_Piezas(const std::vector<Pieza_Seccion>& piezas) {
    QString t;
    for (const Pieza_Seccion& p : piezas)
        t += QStringLiteral(" %1 %2 [%3, %4]").arg(QChar(p.desmonte ? u'D' : u'T')).arg(p.area, 0, 'f', 7).arg(p.x0, 0, 'f', 3).arg(p.x1, 0, 'f', 3);
    return t;
}

} // namespace qlm::prueba
