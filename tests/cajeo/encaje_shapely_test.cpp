// Sections fitted on rough ground: the slope ends lie on the ground line, and the cut and fill
// between the ground and the fitted line are the areas shapely gives for the differences of the
// two closed down to a datum between the slope ends, to the micrometre square.
#include "prueba_util.h"
#include "road/cajeo_nucleo.h"
#include "road/superf_dos_pol.h"
#include "secciones/seccion_prueba.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {

struct Oraculo {
    double desmonte = -1, terraplen = -1, distancia = -1;
};

// One shapely run judges every case (a Python start costs more than the sums): case k's ground
// and design lines go in as "G k x z" and "D k x z" lines, its answer comes back on line k.
std::vector<Oraculo> shapely(const QString& py, const std::vector<std::pair<Linea_Sec, Linea_Sec>>& casos) {
    QTemporaryFile f;
    if (!f.open()) return {};
    QTextStream s(&f);
    s.setRealNumberPrecision(17);
    for (size_t k = 0; k < casos.size(); ++k) {
        for (const Pto_Sec& p : casos[k].first) s << "G " << k << ' ' << p.X << ' ' << p.Z << '\n';
        for (const Pto_Sec& p : casos[k].second) s << "D " << k << ' ' << p.X << ' ' << p.Z << '\n';
    }
    s.flush();
    const QString programa = QStringLiteral(R"(
import sys
from shapely.geometry import Polygon, LineString, Point, box
n = int(sys.argv[2])
lineas = [([], []) for _ in range(n)]
for l in open(sys.argv[1]):
    c = l.split()
    lineas[int(c[1])][0 if c[0] == 'G' else 1].append((float(c[2]), float(c[3])))
for g, d in lineas:
    base = min(y for _, y in g + d) - 10
    cierra = lambda l: Polygon(l + [(l[-1][0], base), (l[0][0], base)])
    caja = box(d[0][0], base - 1, d[-1][0], max(y for _, y in g + d) + 1)
    G, D = cierra(g).intersection(caja), cierra(d)
    suelo = LineString(g)
    lejos = max(suelo.distance(Point(d[0])), suelo.distance(Point(d[-1])))
    medida = lambda a: sum(p.area for p in getattr(a, 'geoms', [a]) if p.area >= 0.01)
    print(medida(G.difference(D)), medida(D.difference(G)), lejos)
)");
    QProcess p;
    p.start(py, {QStringLiteral("-c"), programa, f.fileName(), QString::number(casos.size())});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    std::vector<Oraculo> r;
    for (const QByteArray& l : p.readAllStandardOutput().trimmed().split('\n')) {
        const QList<QByteArray> v = l.trimmed().split(' ');
        r.push_back({v.value(0).toDouble(), v.value(1).toDouble(), v.value(2).toDouble()});
    }
    return r;
}

Vertices_XY xy(const Linea_Sec& l) {
    Vertices_XY r;
    for (const Pto_Sec& p : l) r.emplace_back(p.X, p.Z);
    return r;
}

} // namespace

TEST(Cajeo_Encaje, AreasComoShapely) {
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    std::mt19937 gen(2727);
    std::uniform_real_distribution<double> u(-1, 1);
    const Linea_Sec tipo{{-9, -2}, {-6, 0}, {-3.5, 0.07}, {0, 0.14}, {3.5, 0.07}, {6, 0}, {9, -2}};
    const Taludes_Seccion t = {{1, 2.0 / 3}, {1, 0.5}, {1, 1}, {2, 1}};
    struct Medido {
        int caso;
        double des, terr;
    };
    std::vector<Medido> medidos;
    std::vector<std::pair<Linea_Sec, Linea_Sec>> lineas;
    int lados_mixtos = 0;
    for (int caso = 0; caso < 20; ++caso) {
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        Linea_Sec g;
        double z = 100 + 3 * u(gen);
        const double ladera = 0.25 * u(gen);
        for (double x = -40; x <= 40.001; x += 2 + u(gen)) {
            g.push_back({x, z});
            z += ladera * 2 + 0.8 * u(gen);
        }
        const Encaje_Seccion e = Encaja_Seccion(g, tipo, 100 + 2 * u(gen), t, 0, 1, 1);
        ASSERT_TRUE(e.Izq.Hallado && e.Dch.Hallado) << "case " << caso;
        if (e.Izq.Marca || e.Dch.Marca) continue;  // a slope end beyond the ground's end
        lados_mixtos += e.Izq.Letra != e.Dch.Letra;
        Seccion_Dos_Lineas(xy(e.Terreno), xy(e.Tipo));
        double des = 0, terr = 0;
        Superf_dos_Pol0(1, 2, 0, des, terr);
        medidos.push_back({caso, des, terr});
        lineas.emplace_back(e.Terreno, e.Tipo);
        // The side letters agree with what lies next to each slope end.
        const double zi = e.Tipo[1].Z, zd = e.Tipo[e.Tipo.size() - 2].Z;
        EXPECT_EQ(e.Izq.Letra == 'D', e.Izq.P.Z > zi) << "case " << caso;
        EXPECT_EQ(e.Dch.Letra == 'D', e.Dch.P.Z > zd) << "case " << caso;
    }
    const std::vector<Oraculo> oraculo = shapely(py, lineas);
    ASSERT_EQ(oraculo.size(), medidos.size()) << "shapely did not run";
    for (size_t k = 0; k < medidos.size(); ++k) {
        const Oraculo& o = oraculo[k];
        const Medido& m = medidos[k];
        ASSERT_GE(o.desmonte, 0) << "case " << m.caso;
        EXPECT_LT(o.distancia, 1e-6) << "case " << m.caso;
        // Each piece is bounded by the ground and the fitted line alone (pieces under 0.01 m2
        // are left out on both sides).
        EXPECT_NEAR(m.des, o.desmonte, 1e-6) << "case " << m.caso;
        EXPECT_NEAR(m.terr, o.terraplen, 1e-6) << "case " << m.caso;
    }
    EXPECT_GT(lados_mixtos, 0);
    EXPECT_GE(medidos.size(), 10u);
}
