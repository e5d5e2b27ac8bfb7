// The least-squares traverse: a connecting traverse adjusted by hand, a closed one that fits
// exactly, the inputs it refuses, an adjustment checked against numpy, and the command that
// draws the stations.
#include "commands/despachador.h"
#include "core/estado.h"
#include "work/nuevo_trabajo.h"
#include "model/capas_crea.h"
#include "kernels/poligonal_ajuste.h"
#include "platform/dialogos.h"
#include "prueba_util.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace qlm;

namespace {

Poligonal_Fila fijo(const char* n, double x, double y, double ang = NAN, double dist = NAN) {
    Poligonal_Fila f;
    f.Nombre = QString::fromUtf8(n);
    f.Con_XY = true, f.X = x, f.Y = y;
    if (!std::isnan(ang)) f.Con_Angulo = true, f.Angulo = ang;
    if (!std::isnan(dist)) f.Con_Distancia = true, f.Distancia = dist;
    return f;
}

Poligonal_Fila nuevo(const char* n, double ang = NAN, double dist = NAN) {
    Poligonal_Fila f = fijo(n, 0, 0, ang, dist);
    f.Con_XY = false;
    return f;
}

// A square of side 100 run clockwise from A, oriented on B due north, closed on A.
std::vector<Poligonal_Fila> cuadrado() {
    return {fijo("B", 0, 100), fijo("A", 0, 0, 100, 100), nuevo("S1", 300, 100), nuevo("S2", 300, 100),
            nuevo("S3", 300, 100), nuevo("A", 200), nuevo("B")};
}

} // namespace

// Between A and C, oriented on B behind and D ahead, all on the X axis. The angle at the new
// point P is read 60 cc too large and the distances 20 mm apart. Linearised, the angles at A,
// P and C move P's Y by -Y/100, +2Y/100 and -Y/100 radians, so with equal weights
// Y = 100 (2b - a - c) / 6 = 100 b / 3, each angle keeps a residual of -b/3 = -20 cc; the
// distances split their difference: X = 100.01, residuals -10 mm each. Then
// sigma0^2 = (3 (20/10)^2 + 2 (10/5)^2) / (5 - 2).
TEST(Poligonal, EncuadradaAjustadaAMano) {
    const double b = 60e-4; // gons
    const std::vector<Poligonal_Fila> filas = {fijo("B", -100, 0), fijo("A", 0, 0, 200, 100.02),
                                               nuevo("P", 200 + b, 100.00), fijo("C", 200, 0, 200), fijo("D", 300, 0)};
    const Poligonal_Resultado r = Poligonal_Ajusta(filas, {10, 5, 0});
    ASSERT_TRUE(r.Error.isEmpty()) << r.Error.toStdString();
    EXPECT_EQ(r.Primera, 1);
    EXPECT_EQ(r.Ultima, 3);
    EXPECT_EQ(r.Desconocidas, 1);
    EXPECT_EQ(r.Redundancia, 3);
    const double b_rad = b * std::numbers::pi / 200;
    EXPECT_NEAR(r.X[2], 100.01, 1e-6);
    EXPECT_NEAR(r.Y[2], 100 * b_rad / 3, 2e-6);
    for (int i : {1, 2, 3}) EXPECT_NEAR(r.V_Angulo[i], -20, 0.05) << i;
    for (int i : {1, 2}) EXPECT_NEAR(r.V_Distancia[i], -10, 0.01) << i;
    EXPECT_NEAR(r.Sigma0, std::sqrt(20.0 / 3), 1e-3);
    // The raw traverse ends 20 mm long and turned by b to the right of the known line.
    ASSERT_TRUE(r.Con_Cierre_Lineal && r.Con_Cierre_Angular);
    EXPECT_NEAR(r.Cierre_X, 0.02 - 100 * (1 - std::cos(b_rad)), 1e-9);
    EXPECT_NEAR(r.Cierre_Y, -100 * std::sin(b_rad), 1e-9);
    EXPECT_NEAR(r.Cierre_Angular, 60, 1e-6);
    // Known points stay where they were typed.
    EXPECT_EQ(r.X[3], 200);
    EXPECT_EQ(r.Y[3], 0);
}

TEST(Poligonal, CerradaExactaYEntradasRechazadas) {
    const Poligonal_Resultado r = Poligonal_Ajusta(cuadrado(), {});
    ASSERT_TRUE(r.Error.isEmpty()) << r.Error.toStdString();
    EXPECT_EQ(r.Primera, 1);
    EXPECT_EQ(r.Ultima, 5);
    EXPECT_EQ(r.Desconocidas, 3);
    EXPECT_EQ(r.Redundancia, 3);
    const double esperado[][2] = {{0, 100}, {0, 0}, {100, 0}, {100, -100}, {0, -100}, {0, 0}, {0, 100}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(r.X[i], esperado[i][0], 1e-9) << i;
        EXPECT_NEAR(r.Y[i], esperado[i][1], 1e-9) << i;
    }
    EXPECT_NEAR(r.Sigma0, 0, 1e-6);
    EXPECT_NEAR(r.Cierre_Angular, 0, 1e-6);
    EXPECT_NEAR(std::hypot(r.Cierre_X, r.Cierre_Y), 0, 1e-9);

    struct Caso { std::vector<Poligonal_Fila> filas; const char* error; };
    auto sin = [](std::vector<Poligonal_Fila> f, int i, bool angulo) {
        (angulo ? f[i].Con_Angulo : f[i].Con_XY) = false;
        return f;
    };
    auto nombre = [](std::vector<Poligonal_Fila> f, int i, const char* n) {
        f[i].Nombre = QString::fromUtf8(n);
        return f;
    };
    const Caso casos[] = {
        {{fijo("B", 0, 100), fijo("A", 0, 0, 100)}, "Faltan las distancias entre las estaciones"},
        {{fijo("B", 0, 100), fijo("A", 0, 0, 100, 10)}, "Falta el punto al que llega la distancia de A"},
        {sin(cuadrado(), 3, true), "Falta el ángulo en la estación S2"},
        {sin(cuadrado(), 0, false), "La primera estación y el punto anterior, al que se orienta, necesitan coordenadas"},
        {nombre(cuadrado(), 4, " "), "Falta el nombre del punto de la fila 5"},
        {nombre(cuadrado(), 3, "S1"), "La distancia de S1 llega al mismo punto"},
        {{fijo("B", 0, 0), fijo("A", 0, 0, 100, 10), nuevo("C")},
         "La primera estación y su punto de orientación están en el mismo sitio"},
        {{fijo("B", 0, 100), fijo("A", 0, 0, 100, 0), nuevo("C")}, "La distancia de A a C debe ser mayor que cero"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Poligonal_Ajusta(c.filas, {}).Error, QString::fromUtf8(c.error)) << c.error;
}

// A closed traverse of nine stations with noisy observations, adjusted again by numpy's least
// squares on a Jacobian taken by finite differences.
TEST(Poligonal, ComoNumpy) {
    const QString py = prueba::Python_Con(QStringLiteral("numpy"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-numpy is not installed";
    std::mt19937 gen(155);
    std::normal_distribution<double> ruido(0, 1);
    // True stations on a rough circle, run clockwise.
    std::vector<std::pair<double, double>> v = {{500, 1100}, {500, 1000}};
    for (int k = 1; k < 9; ++k) {
        const double a = -k * 2 * std::numbers::pi / 9;
        v.emplace_back(500 + 150 * (std::cos(a) - 1) * -1 + 10 * ruido(gen), 1000 + 150 * std::sin(a) + 10 * ruido(gen));
    }
    v.push_back(v[1]);
    v.push_back(v[0]);
    auto az = [&](int i, int j) { return std::atan2(v[j].first - v[i].first, v[j].second - v[i].second); };
    std::vector<Poligonal_Fila> filas;
    for (int i = 0; i < int(v.size()); ++i) {
        Poligonal_Fila f;
        f.Nombre = i == int(v.size()) - 2 ? QStringLiteral("E1") : i == int(v.size()) - 1 ? QStringLiteral("E0")
                                                                                            : QStringLiteral("E%1").arg(i);
        if (i < 2) f.Con_XY = true, f.X = v[i].first, f.Y = v[i].second;
        if (i >= 1 && i + 1 < int(v.size())) {
            double a = std::fmod(az(i, i + 1) - az(i, i - 1) + 4 * std::numbers::pi, 2 * std::numbers::pi);
            f.Con_Angulo = true, f.Angulo = a * 200 / std::numbers::pi + 15e-4 * ruido(gen);
        }
        if (i >= 1 && i + 2 < int(v.size())) {
            f.Con_Distancia = true;
            f.Distancia = std::hypot(v[i + 1].first - v[i].first, v[i + 1].second - v[i].second) + 0.006 * ruido(gen);
        }
        filas.push_back(f);
    }
    const Poligonal_Precision pr{12, 3, 4};
    const Poligonal_Resultado r = Poligonal_Ajusta(filas, pr);
    ASSERT_TRUE(r.Error.isEmpty()) << r.Error.toStdString();
    ASSERT_EQ(r.Desconocidas, 8);

    QTemporaryFile f;
    ASSERT_TRUE(f.open());
    QTextStream s(&f);
    s.setRealNumberPrecision(17);
    for (std::size_t i = 0; i < filas.size(); ++i)
        s << filas[i].Nombre << ' ' << filas[i].Con_XY << ' ' << filas[i].X << ' ' << filas[i].Y << ' '
          << filas[i].Con_Angulo << ' ' << filas[i].Angulo << ' ' << filas[i].Con_Distancia << ' ' << filas[i].Distancia
          << ' ' << r.X[i] << ' ' << r.Y[i] << '\n';
    s.flush();
    const QString programa = QStringLiteral(R"(
import sys, math
import numpy as np
filas = [l.split() for l in open(sys.argv[1])]
nombres = [f[0] for f in filas]
fijos = {f[0]: (float(f[2]), float(f[3])) for f in filas if f[1] == '1'}
nuevos = sorted({n for n in nombres if n not in fijos})
col = {n: 2 * k for k, n in enumerate(nuevos)}
x0 = np.array([float(v) for n in nuevos for v in next(f[8:10] for f in filas if f[0] == n)])
def xy(x, n):
    return fijos[n] if n in fijos else (x[col[n]], x[col[n] + 1])
sa, mm, ppm = 12 * math.pi / 2e6, 3e-3, 4e-6
def residuos(x):
    r = []
    for i, f in enumerate(filas):
        if f[4] == '1' and 0 < i < len(filas) - 1:
            s, a, b = xy(x, f[0]), xy(x, nombres[i + 1]), xy(x, nombres[i - 1])
            c = math.atan2(a[0] - s[0], a[1] - s[1]) - math.atan2(b[0] - s[0], b[1] - s[1])
            d = c - float(f[5]) * math.pi / 200
            r.append(math.remainder(d, 2 * math.pi) / sa)
        if f[6] == '1':
            a, b = xy(x, f[0]), xy(x, nombres[i + 1])
            o = float(f[7])
            r.append((math.hypot(b[0] - a[0], b[1] - a[1]) - o) / (mm + ppm * o))
    return np.array(r)
x = x0 + 0.05
for _ in range(10):
    J = np.array([(residuos(x + h) - residuos(x - h)) / 2e-6 for h in np.eye(len(x)) * 1e-6]).T
    dx = np.linalg.lstsq(J, -residuos(x), rcond=None)[0]
    x = x + dx
print(' '.join(repr(v) for v in x))
print(math.sqrt((residuos(x) ** 2).sum() / (len(residuos(x)) - len(x))))
)");
    QProcess p;
    p.start(py, {QStringLiteral("-c"), programa, f.fileName()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QList<QByteArray> lineas = p.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lineas.size(), 2);
    const QList<QByteArray> x = lineas[0].split(' ');
    ASSERT_EQ(x.size(), 16);
    QStringList nuevos;
    for (const Poligonal_Fila& fl : filas)
        if (!fl.Con_XY && !nuevos.contains(fl.Nombre) && fl.Nombre != QStringLiteral("E0") && fl.Nombre != QStringLiteral("E1"))
            nuevos << fl.Nombre;
    nuevos.sort();
    for (int k = 0; k < nuevos.size(); ++k) {
        const int i = int(std::find_if(filas.begin(), filas.end(), [&](const Poligonal_Fila& fl) { return fl.Nombre == nuevos[k]; }) -
                          filas.begin());
        EXPECT_NEAR(r.X[i], x[2 * k].toDouble(), 1e-5) << nuevos[k].toStdString();
        EXPECT_NEAR(r.Y[i], x[2 * k + 1].toDouble(), 1e-5) << nuevos[k].toStdString();
    }
    EXPECT_NEAR(r.Sigma0, lineas[1].toDouble(), 1e-4);
}

TEST(Poligonal, OrdenDibujaLasEstaciones) {
    auto& g = prueba::Guion();
    Nuevo_FF();
    const int32_t capas = W.NCapas;

    // Cancelled: nothing.
    Ejecuta_Orden(QStringLiteral("2155"));
    ASSERT_EQ(g.tablas_poligonal.size(), 1u);
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(W.NCapas, capas);

    // A station without its angle is said and the window comes back with the table as typed;
    // then the square closes on A: four points, five vertices, the last one A's point.
    g.ediciones_poligonal.push_back([](Tabla_Poligonal& t) {
        t.filas = cuadrado();
        t.filas[2].Con_Angulo = false;
        return true;
    });
    g.ediciones_poligonal.push_back([](Tabla_Poligonal& t) {
        EXPECT_FALSE(t.filas[2].Con_Angulo);
        t.filas[2].Con_Angulo = true;
        t.Altura_Texto = 2;
        return true;
    });
    Ejecuta_Orden(QStringLiteral("2155"));
    EXPECT_TRUE(g.Textos().contains(QStringLiteral("Falta el ángulo en la estación S1")));
    ASSERT_EQ(W.NPuntos, 4);
    const char* nombres[] = {"A", "S1", "S2", "S3"};
    const double xy[][2] = {{0, 0}, {100, 0}, {100, -100}, {0, -100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(W.PtoNum[i + 1], QString::fromUtf8(nombres[i]));
        EXPECT_NEAR(W.PtoX[i + 1], xy[i][0], 1e-9);
        EXPECT_NEAR(W.PtoY[i + 1], xy[i][1], 1e-9);
        EXPECT_EQ(W.PtoZ[i + 1], 0);
    }
    const int32_t poligonal = Capa_Numero(QStringLiteral("Poligonal"));
    ASSERT_GT(poligonal, 0);
    EXPECT_EQ(W.PtoCapa[1], poligonal);
    ASSERT_GE(W.NPol, 1);
    const Poli_Datos& p = W.Poli_Datos[1];
    ASSERT_EQ(p.NVertices, 5);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.Vertices[i], i);
    EXPECT_EQ(p.Vertices[5], 1);
    EXPECT_EQ(p.Capa, poligonal);
    EXPECT_GT(W.NTex, 0);                  // its sides and angles dimensioned
    EXPECT_EQ(W.Ver_Flags.Polilineas_Ver, 1);
    EXPECT_EQ(W.Ver_Flags.Puntos_Ver(), 1);
    EXPECT_TRUE(g.Textos().back().startsWith(QStringLiteral("Poligonal ajustada por mínimos cuadrados")));
    EXPECT_TRUE(g.informes.empty());

    // The window offers the last traverse again; a second run makes a second layer of the same
    // name for its stations. A traverse that ends open gets a point for its last station.
    g.ediciones_poligonal.push_back([](Tabla_Poligonal& t) {
        EXPECT_EQ(t.filas.size(), 7u);
        t.filas.resize(5); // B A S1 S2 S3, without the closing
        t.filas[4].Con_Distancia = false;
        return true;
    });
    const int32_t puntos = W.NPuntos, pols = W.NPol;
    Ejecuta_Orden(QStringLiteral("2155"));
    EXPECT_EQ(W.NPuntos, puntos + 4);
    EXPECT_EQ(W.Poli_Datos[pols + 1].Vertices[4], puntos + 4);
    const int32_t segunda = W.Poli_Datos[pols + 1].Capa;
    EXPECT_EQ(W.Capa_Datos[segunda].Nombre, QStringLiteral("Poligonal"));
    EXPECT_GT(segunda, poligonal);

    // Two stations create nothing.
    g.ediciones_poligonal.push_back([](Tabla_Poligonal& t) {
        t.filas = {fijo("B", 0, 100), fijo("A", 0, 0, 100, 50), nuevo("C")};
        return true;
    });
    const int32_t capas2 = W.NCapas;
    Ejecuta_Orden(QStringLiteral("2155"));
    EXPECT_EQ(W.NCapas, capas2);
    EXPECT_EQ(W.NPuntos, puntos + 4);
}
