// The closed region around a clicked point, by the command and against shapely's faces of the
// same segments on random layouts.
#include "commands/iniciar.h"
#include "model/region_contorno.h"
#include "obra_poli.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <random>

using namespace qlm;
using prueba::Clic;
using prueba::Pto;
using prueba::Vertices;
using V = std::vector<int32_t>;

// The lines are y = 0, y = 2x and y = 200 - 2x. They cross at (0, 0), (100, 0) and (50, 100), so
// the click at (50, 30) falls inside that triangle and the stubs beyond the crossings must stay
// out of the outline.
TEST(Poli_Region, TrianguloDeTresRectasQueSeCruzan) {
    prueba::Plano({{-20, 0, 1}, {120, 0, 1}, {-10, -20, 1}, {60, 120, 1}, {110, -20, 1}, {40, 120, 1}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    prueba::Poli({5, 6});
    Ejecuta_Orden(QStringLiteral("3441"));
    Clic(50, 30);
    ASSERT_EQ(W.NPol, 4);
    ASSERT_EQ(W.NPuntos, 9) << "the crossings used, and no other";
    EXPECT_EQ(prueba::Tipo(4), -54);
    EXPECT_EQ(Vertices(4), (V{7, 8, 9, 7}));
    for (int32_t i = 7; i <= 9; ++i) {
        EXPECT_EQ(W.PtoCod[i], QStringLiteral("X"));
        // The three lines lie at height 1, yet the points made at their crossings take height 0.
        EXPECT_EQ(W.PtoZ[i], 0);
    }
    // The x values 0, 100 and 50 add up to 150 whichever corner the outline starts at.
    EXPECT_NEAR(Pto(8)[0] + Pto(9)[0] + Pto(7)[0], 150, 1e-9);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Contorno")) << "each click builds another";
}

TEST(Poli_Region, CopiaDeUnContornoConSusPuntosYCasosSinRegion) {
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 300, 0}, {100, 300, 0}, {0, 350, 0},
                   {100, 350, 0}});
    prueba::Poli({1, 2, 3, 4, 1});
    prueba::Poli({5, 6});
    prueba::Poli({7, 8});
    Ejecuta_Orden(QStringLiteral("3441"));
    Clic(30, 60);
    ASSERT_EQ(W.NPol, 4);
    // The corners of the region fall on points 1 to 4, which are reused, so the count stays at 8;
    // the outline then has four corners plus the first one repeated to close it.
    EXPECT_EQ(W.NPuntos, 8);
    EXPECT_EQ(Vertices(4).size(), 5u);
    // Between two parallel lines nothing closes; nothing is made.
    Clic(50, 320);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("No encuentro una región cerrada desde el punto indicado"));
    EXPECT_EQ(W.NPol, 4);
    EXPECT_EQ(W.NPuntos, 8);
    // A region bounded by a polyline on a hidden layer is not found.
    Capa_Anade(QStringLiteral("Oculta"), 0, 0, 0);
    // Polyline 4 is the copy of square 1 just made. Both go to the hidden layer, because either
    // one left visible would still close the region.
    W.Poli_Datos[1].Capa = W.Poli_Datos[4].Capa = 2;
    const size_t vistos = prueba::Guion().mostrados.size();
    Clic(30, 60);
    EXPECT_EQ(prueba::Guion().mostrados.size(), vistos + 1);
    EXPECT_EQ(W.NPol, 4);
}

TEST(Poli_Region, IslaYExtremosQueTocanOtroTramo) {
    // A square with a smaller square inside it and a line whose end stops on the square's side.
    const std::vector<Tramo_Region> t{
        {0, 0, 100, 0, 1, 2},    {100, 0, 100, 100, 2, 3}, {100, 100, 0, 100, 3, 4}, {0, 100, 0, 0, 4, 1},
        {40, 40, 60, 40, 5, 6},  {60, 40, 60, 60, 6, 7},   {60, 60, 40, 60, 7, 8},   {40, 60, 40, 40, 8, 5},
        {50, 0, 50, 20, 0, 0},   {50, 20, 80, 20, 0, 0}, // a dangling hook off the bottom side
    };
    // (10, 80) lies between the square and the island. The five vertices are the four corners and
    // the hook's foot (50, 0); here the first is not repeated at the end, and the loose end of the
    // hook adds none.
    const auto r = Region_Calcula(t, 10, 80, {});
    ASSERT_TRUE(r.hallada);
    EXPECT_NEAR(r.area, 10000, 1e-6) << "the outline of the face, the island not cut out";
    EXPECT_EQ(r.vertices.size(), 5u) << "the hook's foot cuts the bottom side";
    const auto isla = Region_Calcula(t, 50, 50, {});
    EXPECT_NEAR(isla.area, 400, 1e-9);
    EXPECT_FALSE(Region_Calcula(t, 150, 50, {}).hallada);
}

namespace {

// Faces of shapely's noded union of the segments: the exterior area of the polygon holding each
// point, -1 for none. Empty when shapely cannot be run.
std::vector<double> caras_shapely(const QString& python, const std::vector<Tramo_Region>& t, const std::vector<std::pair<double, double>>& q) {
    QTemporaryFile f;
    if (!f.open()) return {};
    QTextStream s(&f);
    // The default of six significant digits would shift the segment ends; 17 let Python read back
    // the same doubles.
    s.setRealNumberPrecision(17);
    for (const auto& r : t) s << r.x1 << ' ' << r.y1 << ' ' << r.x2 << ' ' << r.y2 << '\n';
    for (const auto& p : q) s << "P " << p.first << ' ' << p.second << '\n';
    // Python opens the file by name while this stream is still alive, so the buffered text has to
    // reach the file first.
    s.flush();
    // The area is taken from the exterior ring alone, holes ignored, to match the area that
    // Region_Calcula gives for a face with an island.
    const QString programa = QStringLiteral(R"(
import sys
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union, polygonize
lineas, puntos = [], []
for l in open(sys.argv[1]):
    c = l.split()
    if c[0] == 'P': puntos.append(Point(float(c[1]), float(c[2])))
    else: lineas.append(LineString([(float(c[0]), float(c[1])), (float(c[2]), float(c[3]))]))
caras = list(polygonize(unary_union(lineas)))
for p in puntos:
    a = [c for c in caras if c.contains(p)]
    print(Polygon(a[0].exterior).area if a else -1)
)");
    QProcess py;
    py.start(python, {QStringLiteral("-c"), programa, f.fileName()});
    if (!py.waitForFinished(60000) || py.exitCode() != 0) return {};
    std::vector<double> r;
    for (const QByteArray& l : py.readAllStandardOutput().split('\n'))
        if (!l.trimmed().isEmpty()) r.push_back(l.trimmed().toDouble());
    return r;
}

} // namespace

TEST(Poli_Region, IgualQueLasCarasDeShapely) {
    const QString py = prueba::Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    // The fixed seed repeats the same layouts on every run with a given standard library, so a
    // failing pair of indices can be reproduced.
    std::mt19937 g(20);
    std::uniform_real_distribution<double> u(0, 100);
    for (int trazado = 0; trazado < 4; ++trazado) {
        std::vector<Tramo_Region> t;
        for (int i = 0; i < 40; ++i) t.push_back({u(g), u(g), u(g), u(g), 0, 0});
        std::vector<std::pair<double, double>> q;
        for (int i = 0; i < 60; ++i) q.emplace_back(u(g), u(g));
        const auto esperado = caras_shapely(py, t, q);
        // A failed Python run returns an empty list and must stop the test here, before
        // esperado[i] is read past its end.
        ASSERT_EQ(esperado.size(), q.size());
        for (size_t i = 0; i < q.size(); ++i) {
            const auto r = Region_Calcula(t, q[i].first, q[i].second, {});
            const double area = r.hallada ? r.area : -1;
            // The tolerance is relative for large faces and has a floor: an area of 2000 allows
            // 0.002, while an expected -1 allows 1e-6, so a face found by one side alone fails.
            EXPECT_NEAR(area, esperado[i], 1e-6 * std::max(1.0, esperado[i])) << trazado << " " << i;
        }
    }
}
