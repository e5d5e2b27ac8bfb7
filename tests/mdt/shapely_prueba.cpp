// The models the tools leave, judged by shapely: their triangles cover the ground they should,
// once, with no overlap and no gap.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "prueba_util.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The area of shapely's union of the model's triangles, the sum of their areas and the number of
// holes in the union; empty when shapely cannot be run.
std::vector<double> union_shapely(const QString& python) {
    QTemporaryFile f;
    if (!f.open()) return {};
    QTextStream s(&f);
    s.setRealNumberPrecision(17);
    for (int32_t t = 0; t <= W.NTri; ++t)
        for (int32_t v : {W.Tri1[t], W.Tri2[t], W.Tri3[t]}) s << W.PtoX[v] << ' ' << W.PtoY[v] << (v == W.Tri3[t] ? '\n' : ' ');
    s.flush();
    const QString programa = QStringLiteral(R"(
import sys
from shapely.geometry import Polygon
from shapely.ops import unary_union
t = []
for l in open(sys.argv[1]):
    c = [float(v) for v in l.split()]
    t.append(Polygon([(c[0], c[1]), (c[2], c[3]), (c[4], c[5])]))
u = unary_union(t)
huecos = sum(len(p.interiors) for p in getattr(u, 'geoms', [u]))
print(u.area, sum(p.area for p in t), huecos, len(getattr(u, 'geoms', [u])))
)");
    QProcess py;
    py.start(python, {QStringLiteral("-c"), programa, f.fileName()});
    if (!py.waitForFinished(60000) || py.exitCode() != 0) return {};
    std::vector<double> r;
    for (const QByteArray& v : py.readAllStandardOutput().trimmed().split(' ')) r.push_back(v.toDouble());
    return r;
}

} // namespace

// An irregular design model set into a terrain: the result covers the terrain's square once (the
// contact vertices stand on the design model's sides, so the two meet without a gap or overlap
// wider than their rounding).
TEST(Inserta_Dibujo, CubreElTerrenoUnaVez) {
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    Obra_MDT(QStringLiteral("Terreno"));
    Malla_Cuadrada(0, 0, 100, 7, [](double x, double y) { return 0.01 * x * y; });
    Quiloma_Haz1();
    M_Anade_planta(QStringLiteral("Obra"), 0);
    Dibujo_Base();
    // A fan of triangles around (47, 52) inside a pentagon.
    const double px[] = {31.3, 58.1, 71.7, 60.2, 29.9}, py5[] = {34.4, 28.6, 49.3, 73.8, 64.1};
    const int32_t c = Punto_Z(47, 52, 10);
    for (int k = 0; k < 5; ++k) Punto_Z(px[k], py5[k], 8);
    W.NTri = 4;
    W.Tri1.Redim(4), W.Tri2.Redim(4), W.Tri3.Redim(4);
    for (int k = 0; k < 5; ++k) W.Tri1[k] = c, W.Tri2[k] = c + 1 + k, W.Tri3[k] = c + 1 + (k + 1) % 5;
    Polilinea({c + 1, c + 2, c + 3, c + 4, c + 5, c + 1}, -200);
    Quiloma_Haz1();
    M_Dibujo_Pon(1, 0);
    Ejecuta_Orden(QStringLiteral("1522"));
    ASSERT_EQ(Doc.Dibujo_Actual, 1);
    const std::vector<double> r = union_shapely(py);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(r[0], 10000, 1e-6);        // the square covered
    EXPECT_NEAR(r[1], 10000, 1e-6);        // once
}

// The model from the sides of two-vertex polylines drawn as a triangulated grid with a few
// diagonals crossed: its triangles never overlap, and they cover the cells without crossings.
TEST(MDT_saca_de_Pol, TriangulosSinSolape) {
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    Obra_MDT();
    const int n = 8;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) Punto_Z(i * 10 + (j % 3) * 1.3, j * 10 + (i % 2) * 0.9, i + j);
    auto p = [&](int i, int j) { return 1 + j * (n + 1) + i; };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            if (i < n) Polilinea({p(i, j), p(i + 1, j)});
            if (j < n) Polilinea({p(i, j), p(i, j + 1)});
            if (i < n && j < n) Polilinea({p(i, j), p(i + 1, j + 1)});
            if (i < n && j < n && (i * j) % 5 == 1) Polilinea({p(i + 1, j), p(i, j + 1)});
        }
    Guion().respuestas = {msg::RespOk};
    Ejecuta_Orden(QStringLiteral("2618"));
    ASSERT_GT(W.NTri, 50);
    const std::vector<double> r = union_shapely(py);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(r[0], r[1], 1e-6);
    EXPECT_GT(r[0], 0.8 * 6400);
}
