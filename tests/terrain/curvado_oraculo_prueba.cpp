// The contour engine judged by matplotlib's tricontour on the same triangles: for every level the
// number of lines and their total length agree. Runs when python3 with matplotlib is installed.
#include "prueba_util.h"
#include "terrain/curvado_motor.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

using namespace qlm;

namespace {

// Reads one flat run of tokens: the two counts, n triples x y z, t triples of zero-based corners,
// then levels up to the end. Each level prints one row, and repr keeps every digit of the length.
const char* guion = R"PY(
import sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.tri as mtri
import matplotlib.pyplot as plt
import numpy as np
d = open(sys.argv[1]).read().split()
n, t = int(d[0]), int(d[1])
v = np.array(d[2:2 + 3 * n], dtype=float).reshape(n, 3)
tri = np.array(d[2 + 3 * n:2 + 3 * n + 3 * t], dtype=int).reshape(t, 3)
niveles = [float(x) for x in d[2 + 3 * n + 3 * t:]]
T = mtri.Triangulation(v[:, 0], v[:, 1], tri)
c = plt.tricontour(T, v[:, 2], levels=niveles)
for nivel, lineas in zip(niveles, c.allsegs):
    largo = sum(float(np.hypot(*np.diff(l, axis=0).T).sum()) for l in lineas if len(l) > 1)
    print(nivel, len(lineas), repr(largo))
)PY";

} // namespace

TEST(CurvadoOraculo, IgualQueMatplotlib) {
    const QString py = qlm::prueba::Python_Con(QStringLiteral("matplotlib.tri"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-matplotlib is not installed";
    // A jittered 30 × 30 grid with two hills and a pit, heights never near a level.
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(-0.35, 0.35);
    const int n = 30;
    // Index 0 is a placeholder, so vertices count from 1 as the triangles below do.
    std::vector<double> X{0}, Y{0}, Z{0};
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x = i + u(g), y = j + u(g);
            double z = 20 + 8 * std::exp(-((x - 8) * (x - 8) + (y - 9) * (y - 9)) / 30) +
                       6 * std::exp(-((x - 21) * (x - 21) + (y - 19) * (y - 19)) / 20) -
                       5 * std::exp(-((x - 20) * (x - 20) + (y - 6) * (y - 6)) / 15) + 0.05 * x;
            // Keeps heights at least about 0.01 from a whole number, where a contour through a
            // vertex would be ambiguous: 23.995 becomes 23.985 and 24.004 becomes 24.014.
            const double f = z - std::floor(z);
            if (f < 0.01) z += 0.01;
            if (f > 0.99) z -= 0.01;
            X.push_back(x), Y.push_back(y), Z.push_back(z);
        }
    std::vector<int32_t> T1, T2, T3;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            // For i = j = 0 and n = 30, the cell gives triangles 1, 2, 32 and 1, 32, 31.
            const int a = j * n + i + 1;
            T1.push_back(a), T2.push_back(a + 1), T3.push_back(a + n + 1);
            T1.push_back(a), T2.push_back(a + n + 1), T3.push_back(a + n);
        }
    // The last field is the highest triangle index, not the count: 1682 triangles give 1681.
    const Modelo_Curvado m{X, Y, Z, T1, T2, T3, int32_t(T1.size()) - 1};
    const auto lineas = Curvado_Calcula(m, 1, 5);
    std::map<int, std::pair<int, double>> nuestro;
    for (const auto& l : lineas) {
        // No closing edge is added, so a closed contour has its full length only if its last
        // vertex repeats the first.
        double s = 0;
        for (size_t k = 1; k < l.Vertices.size(); ++k)
            s += std::hypot(l.Vertices[k].X - l.Vertices[k - 1].X, l.Vertices[k].Y - l.Vertices[k - 1].Y);
        auto& e = nuestro[int(std::lround(l.Cota))];
        e.first += 1;
        e.second += s;
    }
    // The levels sent to matplotlib come from this map, so a nearly empty result would leave
    // little to compare.
    ASSERT_GE(nuestro.size(), 10u);

    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tin.txt"));
    {
        // The inner scope flushes and closes the file before Python opens it.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QTextStream s(&f);
        // Seventeen significant digits bring each double back unchanged, so both sides contour the
        // same vertices.
        s.setRealNumberPrecision(17);
        s << X.size() - 1 << ' ' << T1.size() << '\n';
        for (size_t i = 1; i < X.size(); ++i) s << X[i] << ' ' << Y[i] << ' ' << Z[i] << '\n';
        for (size_t t = 0; t < T1.size(); ++t) s << T1[t] - 1 << ' ' << T2[t] - 1 << ' ' << T3[t] - 1 << '\n';
        // The map yields levels in ascending order, which tricontour requires.
        for (const auto& [nivel, _] : nuestro) s << nivel << ' ';
    }
    QProcess p;
    p.start(py, {QStringLiteral("-c"), QString::fromUtf8(guion), ruta});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList filas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), int(nuestro.size()));
    for (const QString& f : filas) {
        const QStringList c = f.split(QLatin1Char(' '));
        const int nivel = int(std::lround(c[0].toDouble()));
        // A level absent from the map would be inserted with zero lines, and the count check would
        // then fail.
        const auto& e = nuestro[nivel];
        EXPECT_EQ(e.first, c[1].toInt()) << "level " << nivel;
        // A length of 50 may differ by 5.1e-8; the absolute term covers lengths near zero.
        EXPECT_NEAR(e.second, c[2].toDouble(), 1e-9 * e.second + 1e-9) << "level " << nivel;
    }
}
