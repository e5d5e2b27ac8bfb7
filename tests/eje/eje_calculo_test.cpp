// The axis computation: element routines against the worked figures, the clothoid against an
// independent quadrature of the Fresnel integrals, whole axes against textbook geometry.
#include "kernels/eje_calculo.h"
#include "kernels/eje_calculo_interno.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QFile>
#include <cmath>
#include <map>
#include <gtest/gtest.h>
#include <vector>

using namespace qlm;
using namespace qlm::eje_interno;

namespace {

Eje_Entrada entrada(std::vector<std::array<double, 2>> v, std::vector<QString> codigos = {}, int32_t tipo = -3001) {
    Eje_Entrada e;
    e.Tipo = tipo;
    for (size_t i = 0; i < v.size(); ++i)
        e.Vertices.push_back(Eje_Vertice{v[i][0], v[i][1], int32_t(i + 1), i < codigos.size() ? codigos[i] : QString()});
    e.Ajustes.Etiq_Vert = e.Ajustes.Etiq_Esp = QStringLiteral("0");
    return e;
}

std::vector<double> pks(const Tabla_Estaciones_Datos& t) {
    std::vector<double> v;
    for (int32_t i = 1; i <= t.N; ++i) v.push_back(t.Fila[i].PK);
    return v;
}

void iguales(const std::vector<double>& a, const std::vector<double>& b, double tol = 1e-9) {
    ASSERT_EQ(a.size(), b.size()) << ::testing::PrintToString(a);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << "station " << i + 1;
}

double atributo(const QString& texto, const char* nombre) {
    const QRegularExpression re(QStringLiteral(" %1=\"([^\"]*)\"").arg(QLatin1String(nombre)));
    const auto m = re.match(texto);
    EXPECT_TRUE(m.hasMatch()) << nombre << " in " << texto.toStdString();
    return m.captured(1).toDouble();
}

std::vector<double> serie(double desde, double hasta, double paso) {
    std::vector<double> v;
    for (int k = 0; desde + k * paso <= hasta + 1e-9; ++k) v.push_back(desde + k * paso);
    return v;
}

// Independent clothoid: Simpson's rule on x(s) = ∫cos(u²/2A²), y(s) = ∫sin(u²/2A²).
void fresnel(double s, double A2, double& x, double& y) {
    const int n = 2000;
    const double h = s / n;
    x = y = 0;
    for (int i = 0; i <= n; ++i) {
        const double u = i * h, th = u * u / (2 * A2);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        x += w * std::cos(th);
        y += w * std::sin(th);
    }
    x *= h / 3;
    y *= h / 3;
}

} // namespace

TEST(Eje_Codigos, RadiusAndLengthTokens) {
    struct Caso {
        const char* codigo;
        double R0, L0, R, L;
    } casos[] = {
        {"R=250 L=60", 0, 0, 250, 60}, {"L=60 R=250", 0, 0, 250, 60},   {"r=250 l=60", 7, 8, 7, 8},
        {"R=-100 L=20", 0, 0, 0, 20},  {"R=100 R=200", 0, 0, 200, 0},   {"XR=5", 0, 0, 5, 0},
        {"CL=3", 0, 0, 0, 3},          {"R= 100", 0, 0, 0, 0},          {"R=100L=50", 0, 0, 100, 50},
        {"R=250,5", 0, 0, 250.5, 0},   {"", 7, 8, 7, 8},                {"KV=2", -5, 0, 0, 0},
    };
    for (const auto& c : casos) {
        double R = c.R0, L = c.L0;
        Eje_RL_Lee(QString::fromUtf8(c.codigo), R, L);
        EXPECT_EQ(R, c.R) << c.codigo;
        EXPECT_EQ(L, c.L) << c.codigo;
    }
    EXPECT_EQ(Eje_Codigo_Curva(150, 40), QStringLiteral("R=150.000 L=40.000"));
    EXPECT_EQ(Eje_Codigo_Curva(150, 0), QStringLiteral("R=150.000"));
    EXPECT_EQ(Eje_Codigo_Curva(0, 25), QStringLiteral("R=0.000 L=25.000"));
    // Values kept from a code: three decimals where they hold them, else the digits they came
    // with, read back to the same value.
    for (const char* c : {"R=150.000 L=40.000", "R=604.287907314 L=40.000", "R=0.000 L=25.000", "R=1E-06", "R=23645.455"}) {
        double R = 0, L = 0;
        Eje_RL_Lee(QString::fromUtf8(c), R, L);
        EXPECT_EQ(Eje_Codigo_Curva_Fiel(R, L), QString::fromUtf8(c));
    }
}

TEST(Eje_Codigos, ChainageText) {
    EXPECT_EQ(PK_Texto(1234.5), QStringLiteral("PK 1+234.500"));
    EXPECT_EQ(PK_Texto(25), QStringLiteral("PK 0+025"));
    EXPECT_EQ(PK_Texto(1000), QStringLiteral("PK 1+000"));
    EXPECT_EQ(PK_Texto(999.999), QStringLiteral("PK 0+999.999"));
    EXPECT_EQ(PK_Texto(0), QStringLiteral("PK 0+000"));
    EXPECT_EQ(PK_Texto(12345.25), QStringLiteral("PK 12+345.250"));
    // The millimetre carries into the metres.
    EXPECT_EQ(PK_Texto(10.9996), QStringLiteral("PK 0+011.000"));
}

// The straight's stations fall on whole multiples of the interval; its end is a station only when
// it is a vertex of the axis, and then once more as the vertex station (unless "Tipo" is 4).
TEST(Eje_Elementos, StraightStations) {
    struct Caso {
        double PK0, I, D;
        bool fin;
        int32_t vertice, tipo;
        std::vector<double> esperado;
    } casos[] = {
        {0, 10, 25, false, 0, 1, {0, 10, 20}},
        {3, 10, 25, false, 0, 1, {10, 20}},
        {3, 10, 25, true, 0, 1, {10, 20}},
        {0, 10, 25, true, 3, 1, {0, 10, 20, 25, 25}},
        {0, 10, 25, true, 3, 4, {0, 10, 20, 25}},
        {0, 10, 30, false, 0, 1, {0, 10, 20}},
        {0, 10, 5, false, 0, 1, {0}},
        {3, 10, 5, false, 0, 1, {}},
        {123.456, 20, 60, false, 0, 1, {140, 160, 180}},
    };
    for (const auto& c : casos) {
        Eje_Entrada e = entrada({{0, 0}, {c.D, 0}});
        e.Ajustes.Intervalo = c.I;
        e.Tipo_Acuerdo = c.tipo;
        Calculo k(e);
        EXPECT_DOUBLE_EQ(k.Cl_Recta({0, 0}, {0, c.D}, c.fin, c.PK0, false, c.vertice), c.D);
        iguales(pks(k.r.Estaciones), c.esperado);
        ASSERT_EQ(k.r.Elementos.N, 1);
        EXPECT_EQ(k.r.Elementos.Fila[1].Tipo, QStringLiteral("Recta"));
        EXPECT_NEAR(atributo(k.r.Elementos.Fila[1].Atributos, "length"), c.D, 1e-9);
        EXPECT_TRUE(k.r.Errores.isEmpty());
        // A straight heading north: every station looks north (stored as travel - 200) with its
        // left end to the west.
        for (int32_t i = 1; i <= k.r.Estaciones.N; ++i) {
            const Estacion_Eje& s = k.r.Estaciones.Fila[i];
            EXPECT_NEAR(s.Azimut, -200, 1e-9);
            EXPECT_NEAR(s.X_Izq, -30, 1e-9);
            EXPECT_NEAR(s.X_Dcha, 30, 1e-9);
        }
    }
    Eje_Entrada e = entrada({{0, 0}, {25, 0}});
    e.Ajustes.Intervalo = 0;
    Calculo k(e);
    k.Cl_Recta({0, 0}, {25, 0}, false, 0, false, 0);
    EXPECT_EQ(k.r.Estaciones.N, 0);
    EXPECT_EQ(k.r.Elementos.N, 0);
    ASSERT_EQ(k.r.Errores.size(), 1);
    EXPECT_TRUE(k.r.Errores[0].startsWith(QString::fromUtf8("Cl_Recta 1 - Error nº 11: "))) << k.r.Errores[0].toStdString();
}

TEST(Eje_Elementos, ClothoidFiguresAndStations) {
    Eje_Entrada e = entrada({{0, 0}, {1, 0}});
    e.Ajustes.Intervalo = 10;
    e.Ajustes.Etiq_Esp = QStringLiteral("1");
    Calculo k(e);
    // Entry spiral heading east from (0, 0), turning left.
    k.Cl_Clotoide(40, 100, {0, 0}, {10, 0}, {39.84, 2.66}, true, 100.3, 4);
    const QString at = k.r.Elementos.Fila[1].Atributos;
    EXPECT_NEAR(atributo(at, "theta"), 11.459156, 1e-6);
    EXPECT_NEAR(atributo(at, "totalX"), 39.840296, 1e-6);
    EXPECT_NEAR(atributo(at, "totalY"), 2.659057, 1e-6);
    EXPECT_NEAR(atributo(at, "tanShort"), 13.384337, 1e-6);
    EXPECT_NEAR(atributo(at, "tanLong"), 26.722754, 1e-6);
    EXPECT_TRUE(at.contains(QStringLiteral("theta=\"11.45915590")));
    EXPECT_EQ(k.r.Elementos.Fila[1].Radio, 100);
    EXPECT_EQ(k.r.Elementos.Fila[1].Tipo, QStringLiteral("ClotoideE"));
    std::vector<double> esperado{100.3};
    for (double p : serie(101, 140, 1)) esperado.push_back(p);
    iguales(pks(k.r.Estaciones), esperado);
    EXPECT_EQ(k.r.Estaciones.Fila[1].Etiqueta, QStringLiteral("4- T.E. IZDA."));
    ASSERT_EQ(k.r.Etiquetas.N, 1);
    EXPECT_EQ(k.r.Etiquetas.Fila[1].Texto, QStringLiteral("CE 0+100.300  L=40.000"));
    EXPECT_EQ(k.r.Etiquetas.Fila[1].Tipo, 1);

    // A short spiral steps every 0.1 m.
    Calculo c(e);
    c.Cl_Clotoide(8, -100, {0, 0}, {10, 0}, {8, 0}, true, 20.05, 2);
    ASSERT_GE(c.r.Estaciones.N, 2);
    EXPECT_NEAR(c.r.Estaciones.Fila[2].PK, 20.1, 1e-12);
    EXPECT_EQ(c.r.Estaciones.Fila[1].Etiqueta, QStringLiteral("2- T.E. DCHA."));
    EXPECT_EQ(c.r.Elementos.Fila[1].Radio, -100);

    // Exit spiral: the arc's last row becomes CS, rows on the metres, then TS.
    Calculo s(e);
    s.Nueva_Estacion().PK = 199;
    s.Cl_Clotoide(30, 150, {0, 0}, {10, 0}, {29.9, 1}, false, 200.25, 4);
    std::vector<double> salida{200.25};
    for (double p : serie(201, 230, 1)) salida.push_back(p);
    salida.push_back(230.25);
    iguales(pks(s.r.Estaciones), salida);
    EXPECT_EQ(s.r.Estaciones.Fila[1].Etiqueta, QStringLiteral("R.S."));
    EXPECT_EQ(s.r.Estaciones.Fila[s.r.Estaciones.N].Etiqueta, QStringLiteral("4- T.S. DCHA"));
    EXPECT_EQ(s.r.Elementos.Fila[1].Radio, -150);

    // A spiral of 1e-8 adds nothing.
    Calculo n(e);
    n.Cl_Clotoide(1e-8, 100, {0, 0}, {10, 0}, {0, 0}, true, 0, 1);
    EXPECT_EQ(n.r.Estaciones.N, 0);
    EXPECT_EQ(n.r.Elementos.N, 0);
}

TEST(Eje_Elementos, ArcSteps) {
    Eje_Entrada e = entrada({{0, 0}, {1, 0}});
    // Arcs of radius 100 about the origin, from (0, 100) clockwise, 9.99 m and 10 m long.
    for (const auto& [largo, paso] : {std::pair{9.99, 0.1}, std::pair{10.0, 1.0}}) {
        Calculo k(e);
        const double ang = largo / 100;  // radians
        double PK = 0;
        k.Cl_Arco(100, 0, {0, 100}, {0, 0}, {100 * std::sin(ang), 100 * std::cos(ang)}, PK, 3);
        EXPECT_NEAR(PK, largo, 1e-6);
        const auto& t = k.r.Estaciones;
        ASSERT_GE(t.N, 4);
        EXPECT_EQ(t.Fila[1].Etiqueta, QStringLiteral("3- T.E. DCHA."));
        EXPECT_EQ(t.Fila[t.N].Etiqueta, QStringLiteral("3- T.S. DCHA."));
        EXPECT_NEAR(t.Fila[2].PK, paso, 1e-9);
        EXPECT_NEAR(t.Fila[3].PK - t.Fila[2].PK, paso, 1e-9);
        int medio = 0;
        for (int32_t i = 1; i <= t.N; ++i)
            if (t.Fila[i].Etiqueta == QLatin1String("M.")) {
                medio = i;
                EXPECT_NEAR(t.Fila[i].PK, largo / 2, 1e-6);
            }
        ASSERT_GT(medio, 1);
        EXPECT_LE(t.Fila[medio - 1].PK, largo / 2);
        EXPECT_GT(t.Fila[medio + 1].PK, largo / 2);
        const Elemento_Eje& a = k.r.Elementos.Fila[1];
        EXPECT_EQ(a.Radio, -100);
        EXPECT_NEAR(atributo(a.Atributos, "radius"), 100, 1e-8);
        EXPECT_NEAR(atributo(a.Atributos, "midOrd"), 100 * (1 - std::cos(ang / 2)), 1e-6);
        EXPECT_NEAR(atributo(a.Atributos, "external"), 100 * (1 / std::cos(ang / 2) - 1), 1e-6);
        EXPECT_FALSE(a.Atributos.contains(QStringLiteral("=\"\"")));
    }
}

// The group of a right-angle right turn, against textbook geometry: T = (R + p)·tan(Δ/2) + k.
TEST(Eje_Calculo, ClothoidGroupTextbook) {
    Eje_Entrada e = entrada({{0, -300}, {0, 0}, {300, 0}}, {{}, QStringLiteral("R=100 L=40"), {}});
    const Eje_Resultado r = Eje_Calcula(e);
    ASSERT_TRUE(r.Errores.isEmpty()) << r.Errores.join('\n').toStdString();
    ASSERT_EQ(r.Elementos.N, 5);
    const auto& el = r.Elementos.Fila;
    EXPECT_EQ(el[1].Tipo, QStringLiteral("Recta"));
    EXPECT_EQ(el[2].Tipo, QStringLiteral("ClotoideE"));
    EXPECT_EQ(el[3].Tipo, QStringLiteral("Arco"));
    EXPECT_EQ(el[4].Tipo, QStringLiteral("ClotoideS"));
    EXPECT_NEAR(el[2].X_Ini, 0, 1e-6);
    EXPECT_NEAR(el[2].Y_Ini, -120.639078, 1e-5);
    EXPECT_NEAR(el[4].X_Fin, 120.639078, 1e-5);
    EXPECT_NEAR(el[3].X_Centro, 100.665715, 1e-5);
    EXPECT_NEAR(el[3].Y_Centro, -100.665715, 1e-5);
    EXPECT_NEAR(el[3].Longitud, 117.079633, 1e-5);
    for (int i : {2, 3, 4}) EXPECT_EQ(el[i].Radio, i == 2 || i == 4 ? -100 : -100) << i;
    EXPECT_NEAR(r.PK_Final, 555.801477, 1e-5);
    EXPECT_NEAR(el[2].Longitud + el[3].Longitud + el[4].Longitud, 197.079633, 1e-5);
    EXPECT_TRUE(r.Avisos.empty());
    // The stations run on in chainage order, the last one labelled.
    for (int32_t i = 2; i <= r.Estaciones.N; ++i) EXPECT_GT(r.Estaciones.Fila[i].PK, r.Estaciones.Fila[i - 1].PK) << i;

    // The mirror turn (to the left) gives the same chainages and mirrored points.
    const Eje_Resultado m = Eje_Calcula(entrada({{0, -300}, {0, 0}, {-300, 0}}, {{}, QStringLiteral("R=100 L=40"), {}}));
    ASSERT_EQ(m.Estaciones.N, r.Estaciones.N);
    for (int32_t i = 1; i <= m.Estaciones.N; ++i) {
        EXPECT_NEAR(m.Estaciones.Fila[i].PK, r.Estaciones.Fila[i].PK, 1e-9);
        EXPECT_NEAR(m.Estaciones.Fila[i].X, -r.Estaciones.Fila[i].X, 1e-6);
        EXPECT_NEAR(m.Estaciones.Fila[i].Y, r.Estaciones.Fila[i].Y, 1e-6);
    }
    EXPECT_EQ(m.Elementos.Fila[3].Radio, 100);
}

// At a vertex that turns a milliradian or two between short legs (as in a chain of arcs standing
// for a clothoid), both chords the side tests use pass within millimetres of the vertex; a small
// clothoid's offset is a fraction of a millimetre. The curve still turns the way the legs do, to
// either side, with a clothoid or none; with long legs as well.
TEST(Eje_Calculo, FlatVertexTurnsItsOwnWay) {
    struct Caso {
        double giro;                       // radians, counter-clockwise positive
        double pierna;                     // length of both legs
        const char* codigo;
    };
    for (const Caso& c : {Caso{-0.0012, 4, "R=3000"}, Caso{0.0012, 4, "R=3000"}, Caso{-0.0016, 4, "R=3000 L=2"},
                          Caso{0.0016, 4, "R=3000 L=2"}, Caso{-0.0016, 300, "R=3000 L=2"}, Caso{0.0016, 300, "R=3000 L=2"}}) {
        SCOPED_TRACE(c.codigo + std::string(c.giro < 0 ? " clockwise, legs " : " counter-clockwise, legs ") +
                     std::to_string(int(c.pierna)) + " m");
        const double x = -c.pierna * std::sin(c.giro), y = c.pierna * std::cos(c.giro);
        const Eje_Resultado r =
            Eje_Calcula(entrada({{0, -c.pierna}, {0, 0}, {x, y}}, {{}, QString::fromLatin1(c.codigo), {}}));
        ASSERT_TRUE(r.Errores.isEmpty()) << r.Errores.join('\n').toStdString();
        ASSERT_GE(r.Elementos.N, 3);
        const int s = c.giro > 0 ? 1 : -1;
        for (int32_t i = 1; i <= r.Elementos.N; ++i) {
            const auto& el = r.Elementos.Fila[i];
            if (el.Tipo == QStringLiteral("Recta")) continue;
            EXPECT_EQ(el.Radio, s * 3000) << el.Tipo.toStdString();
            if (el.Tipo == QStringLiteral("Arco")) EXPECT_NEAR(el.X_Centro, -s * 3000, 1);
        }
        // Every station lies between the legs, on the inner side of both.
        for (int32_t i = 1; i <= r.Estaciones.N; ++i) {
            const auto& e = r.Estaciones.Fila[i];
            EXPECT_GE(-s * e.X, -1e-6) << "station " << i;
            EXPECT_GE(s * (x * e.Y - y * e.X) / c.pierna, -1e-6) << "station " << i;
        }
    }
}

// Every station on a spiral lies within a millimetre of the clothoid integrated numerically,
// for spirals up to 100 m sharp enough to turn a radian.
TEST(Eje_Calculo, ClothoidAgainstFresnelQuadrature) {
    // A spiral of 100 m joining R 60 turns 0.83 rad: the corner turns 1.86 rad.
    for (const auto& [R, L, Y3] : {std::tuple{300.0, 100.0, 400.0}, std::tuple{60.0, 100.0, -300.0},
                                   std::tuple{500.0, 45.0, 400.0}}) {
        Eje_Entrada e = entrada({{0, -1000}, {0, 0}, {1000, Y3}}, {{}, QStringLiteral("R=%1 L=%2").arg(R).arg(L), {}});
        const Eje_Resultado r = Eje_Calcula(e);
        ASSERT_TRUE(r.Errores.isEmpty());
        ASSERT_TRUE(r.Avisos.empty()) << R;
        int vistas = 0;
        for (int32_t k = 1; k <= r.Elementos.N; ++k) {
            const Elemento_Eje& el = r.Elementos.Fila[k];
            if (!el.Tipo.startsWith(QLatin1String("Clotoide"))) continue;
            const bool entra = el.Tipo == QLatin1String("ClotoideE");
            // The spiral's straight end, its tangent towards the curve, and the side it bends to.
            const double x0 = entra ? el.X_Ini : el.X_Fin, y0 = entra ? el.Y_Ini : el.Y_Fin;
            double tx = el.X_PI - x0, ty = el.Y_PI - y0;
            const double n = std::hypot(tx, ty);
            tx /= n;
            ty /= n;
            const double lado = (el.Radio < 0) == entra ? -1 : 1;  // +1 to the left of the tangent
            const double nx = -ty * lado, ny = tx * lado;
            // Chainage of the straight end.
            double pk0 = 0;
            for (int32_t i = 1; i <= r.Estaciones.N; ++i) {
                const Estacion_Eje& s = r.Estaciones.Fila[i];
                if (std::hypot(s.X - x0, s.Y - y0) < 1e-9) pk0 = s.PK;
            }
            EXPECT_GT(pk0, 0) << el.Tipo.toStdString();
            for (int32_t i = 1; i <= r.Estaciones.N; ++i) {
                const Estacion_Eje& s = r.Estaciones.Fila[i];
                const double l = entra ? s.PK - pk0 : pk0 - s.PK;
                if (l <= 0 || l > L + 1e-9) continue;
                double fx = 0, fy = 0;
                fresnel(l, R * L, fx, fy);
                const double ex = x0 + fx * tx + fy * nx, ey = y0 + fx * ty + fy * ny;
                EXPECT_LT(std::hypot(s.X - ex, s.Y - ey), 0.001) << "R " << R << " L " << L << " l " << l;
                ++vistas;
            }
        }
        EXPECT_GT(vistas, int(2 * L) - 4);
    }
}

TEST(Eje_Calculo, TangentLengthChecks) {
    // R 50 without clothoid at a right angle: T = 50, on legs of 100 m it fits.
    {
        const Eje_Resultado r = Eje_Calcula(entrada({{0, -100}, {0, 0}, {100, 0}}, {{}, QStringLiteral("R=50"), {}}));
        ASSERT_EQ(r.Elementos.N, 3);
        EXPECT_NEAR(r.Elementos.Fila[1].Longitud, 50, 1e-6);
        EXPECT_EQ(r.Elementos.Fila[2].Tipo, QStringLiteral("Arco"));
        EXPECT_NEAR(r.Elementos.Fila[2].Longitud, 50 * 3.141592654 / 2, 1e-6);
        EXPECT_TRUE(r.Avisos.empty());
    }
    // On legs of 40 m it does not: a plain corner, a warning sign, a station across the corner.
    {
        const Eje_Resultado r = Eje_Calcula(entrada({{0, -40}, {0, 0}, {40, 0}}, {{}, QStringLiteral("R=50"), {}}));
        ASSERT_EQ(r.Avisos.size(), 1u);
        EXPECT_EQ(r.Elementos.N, 2);
        bool esquina = false;
        for (int32_t i = 1; i <= r.Estaciones.N; ++i)
            if (r.Estaciones.Fila[i].X == 0 && r.Estaciones.Fila[i].Y == 0) {
                esquina = true;
                EXPECT_NEAR(r.Estaciones.Fila[i].PK, 40, 1e-9);
                EXPECT_NEAR(r.Estaciones.Fila[i].Azimut, 350, 1e-9);  // the bisector, to the left
            }
        EXPECT_TRUE(esquina);
        EXPECT_NEAR(r.PK_Final, 80, 1e-9);
    }
    // Two curves whose tangents overlap on the common leg: the second does not fit.
    {
        const Eje_Resultado r = Eje_Calcula(entrada({{0, -200}, {0, 0}, {60, 0}, {60, 200}},
                                                    {{}, QStringLiteral("R=40"), QStringLiteral("R=40"), {}}));
        EXPECT_EQ(r.Avisos.size(), 1u);
        EXPECT_EQ(r.Avisos[0].X, 60);
    }
    // Spirals that together turn more than the corner (2τ just above the deflection) overlap.
    {
        const double a = 20 * 3.141592654 / 200;  // a deflection of 20 gons
        const Eje_Resultado r =
            Eje_Calcula(entrada({{0, -1000}, {0, 0}, {1000 * std::sin(a), 1000 * std::cos(a)}},
                                {{}, QStringLiteral("R=100 L=33"), {}}));
        EXPECT_EQ(r.Avisos.size(), 1u);
        const Eje_Resultado b = Eje_Calcula(entrada({{0, -1000}, {0, 0}, {1000 * std::sin(a), 1000 * std::cos(a)}},
                                                    {{}, QStringLiteral("R=100 L=30"), {}}));
        EXPECT_TRUE(b.Avisos.empty());
    }
    // Curves whose tangents take their whole legs: one that starts the axis at its first vertex,
    // one that meets it with no straight between, and one that ends the axis at its last vertex
    // (a tangent over its leg by rounding alone). Two arcs and nothing between them: no
    // straight of no length, no station turned another way.
    {
        const double t = 50 * std::tan(3.141592653589793 / 4) * (1 + 1e-15);
        const Eje_Resultado r = Eje_Calcula(entrada({{0, 0}, {0, 100}, {100 + t, 100}, {100 + t, 100 + t}},
                                                    {{}, QStringLiteral("R=100"), QStringLiteral("R=50"), {}}));
        EXPECT_TRUE(r.Avisos.empty());
        ASSERT_EQ(r.Elementos.N, 2);
        EXPECT_EQ(r.Elementos.Fila[1].Tipo, QStringLiteral("Arco"));
        EXPECT_EQ(r.Elementos.Fila[2].Tipo, QStringLiteral("Arco"));
        EXPECT_NEAR(r.PK_Final, 150 * 3.141592654 / 2, 1e-6);
        for (int32_t i = 2; i <= r.Estaciones.N; ++i) {
            const Estacion_Eje& a = r.Estaciones.Fila[i - 1];
            const Estacion_Eje& b = r.Estaciones.Fila[i];
            // Stations about a metre apart turn by a few gons at most.
            EXPECT_LT(std::fabs(std::remainder(b.Azimut - a.Azimut, 400.0)), 5) << "station " << i;
        }
    }
}

TEST(Eje_Calculo, StraightAxisStationsAndOrigin) {
    Eje_Entrada e = entrada({{0, 0}, {0, 100}});
    e.Ajustes.Intervalo = 20;
    Eje_Resultado r = Eje_Calcula(e);
    iguales(pks(r.Estaciones), {0, 20, 40, 60, 80, 100});
    EXPECT_EQ(r.PK_Final, 100);
    EXPECT_TRUE(r.Estaciones.Fila[r.Estaciones.N].Etiqueta.isEmpty());  // "FINAL" went with the duplicate
    EXPECT_EQ(r.Rotuladas.N, 2);

    e.Ajustes.PK_Origen = 5;
    r = Eje_Calcula(e);
    iguales(pks(r.Estaciones), {5, 20, 40, 60, 80, 100, 105});
    EXPECT_EQ(r.Estaciones.Fila[1].Y, 0);
    EXPECT_NEAR(r.Estaciones.Fila[1].X_Izq, -30, 1e-9);
    EXPECT_EQ(r.PK_Final, 105);

    e.Ajustes.PK_Origen = 100;
    iguales(pks(Eje_Calcula(e).Estaciones), {100, 120, 140, 160, 180, 200});

    // A negative origin off the grid keeps its own first station.
    e.Ajustes.PK_Origen = -5;
    iguales(pks(Eje_Calcula(e).Estaciones), {-5, 0, 20, 40, 60, 80, 95});

    // Fewer than two vertices, or a polyline that is no axis: nothing.
    EXPECT_FALSE(Eje_Calcula(entrada({{0, 0}})).Valido);
    EXPECT_FALSE(Eje_Calcula(entrada({{0, 0}, {0, 1}}, {}, -400)).Valido);
}

// An axis with a vertex thousands of kilometres out (a damaged file), or one of more curves than
// its stations hold, stops at the most stations an axis has, with one overflow error for the whole
// axis, instead of filling the memory; a vertex more than the table holds costs its own station no
// more. It is cut there: its elements follow one another up to where the last of them ends
// (PK_Corte), and none is laid out after it, not even a straight too short for a station.
TEST(Eje_Calculo, HugeAxesStopAtTheMostStations) {
    // A road of 150 curves of radius 1,000 m turning 1.2 radians, each leg a short straight of 5 m
    // beyond the two tangents: 180 km of curves, stationed every metre.
    std::vector<std::array<double, 2>> curvas{{0, 0}};
    std::vector<QString> codigos{QString()};
    const double T = 1000 * std::tan(0.6);
    for (int k = 0; k <= 150; ++k) {
        const double rumbo = k % 2 ? 0.6 : -0.6, paso = k == 0 || k == 150 ? T + 100 : 2 * T + 5;
        curvas.push_back({curvas.back()[0] + paso * std::sin(rumbo), curvas.back()[1] + paso * std::cos(rumbo)});
        codigos.push_back(k < 150 ? QStringLiteral("R=1000") : QString());
    }
    for (const auto& [v, c] : std::vector<std::pair<std::vector<std::array<double, 2>>, std::vector<QString>>>{
             {{{0, 0}, {0, 1e9}}, {}},
             {{{0, 0}, {0, 1e12}, {1e12, 1e12}, {1e12, 0}}, {}},
             {{{0, 0}, {0, 1e308}, {1e308, 1e308}}, {}},
             {curvas, codigos}}) {
        Eje_Entrada e = entrada(v, c);
        e.Ajustes.Intervalo = 20;
        e.Ajustes.PK_Origen = 12.5;
        const Eje_Resultado r = Eje_Calcula(e);
        EXPECT_LE(r.Estaciones.N, Eje_Max_Estaciones) << v.size();
        EXPECT_GT(r.Estaciones.N, Eje_Max_Estaciones - 10) << v.size();
        ASSERT_EQ(r.Errores.size(), 1) << r.Errores.join(u'|').toStdString();
        EXPECT_TRUE(r.Errores[0].contains(QStringLiteral("más de 100000 estaciones"))) << r.Errores[0].toStdString();
        EXPECT_TRUE(r.Cortado);
        double pk = 12.5;
        for (int32_t i = 1; i <= r.Elementos.N; ++i) {
            const Elemento_Eje& el = r.Elementos.Fila[i];
            if (i > 1) EXPECT_NEAR(std::hypot(el.X_Ini - r.Elementos.Fila[i - 1].X_Fin, el.Y_Ini - r.Elementos.Fila[i - 1].Y_Fin), 0, 1e-6) << i;
            pk += el.Longitud;
        }
        EXPECT_EQ(r.PK_Corte, pk);
        // The stations reach into the element that filled the table, no further.
        EXPECT_GE(r.Estaciones.Fila[r.Estaciones.N].PK, r.PK_Corte - 1e-6);
        if (v.size() > 4) {
            EXPECT_GT(r.PK_Corte, 90000);
            EXPECT_LT(r.Estaciones.Fila[r.Estaciones.N].PK, r.PK_Corte + 1300);
        }
    }
    {
        const Eje_Resultado r = Eje_Calcula(entrada({{0, 0}, {0, 400}, {300, 700}}, {{}, QStringLiteral("R=200"), {}}));
        EXPECT_FALSE(r.Cortado);
        EXPECT_TRUE(r.Errores.isEmpty());
    }
}

// An axis of several curves: chainages rise steadily and every element starts where the last one
// ended.
TEST(Eje_Calculo, ElementsJoinAndStationsRise) {
    Eje_Entrada e = entrada({{0, 0}, {0, 400}, {300, 700}, {300, 1100}, {0, 1400}},
                            {{}, QStringLiteral("R=200 L=60"), QStringLiteral("R=250"), QStringLiteral("R=150 L=40"), {}});
    e.Ajustes.Etiq_Esp = e.Ajustes.Etiq_Vert = QStringLiteral("1");
    const Eje_Resultado r = Eje_Calcula(e);
    ASSERT_TRUE(r.Errores.isEmpty()) << r.Errores.join('\n').toStdString();
    for (int32_t i = 2; i <= r.Estaciones.N; ++i) EXPECT_GT(r.Estaciones.Fila[i].PK, r.Estaciones.Fila[i - 1].PK);
    double largo = 0;
    for (int32_t k = 1; k <= r.Elementos.N; ++k) {
        const Elemento_Eje& a = r.Elementos.Fila[k];
        largo += a.Longitud;
        if (k > 1) {
            EXPECT_NEAR(a.X_Ini, r.Elementos.Fila[k - 1].X_Fin, 1e-6) << k;
            EXPECT_NEAR(a.Y_Ini, r.Elementos.Fila[k - 1].Y_Fin, 1e-6) << k;
        }
    }
    EXPECT_NEAR(largo, r.PK_Final, 1e-6);
    EXPECT_NEAR(r.Estaciones.Fila[r.Estaciones.N].PK, r.PK_Final, 1e-9);
    // Vertex labels, special labels and chainage labels.
    int vertices = 0, pk = 0;
    for (int32_t i = 1; i <= r.Etiquetas.N; ++i) {
        vertices += r.Etiquetas.Fila[i].Texto.startsWith(QString::fromUtf8(" Vértice "));
        pk += r.Etiquetas.Fila[i].Tipo == 0;
    }
    EXPECT_EQ(vertices, 5);
    EXPECT_GT(pk, 50);
}

// The element table as the LandXML writer takes it: each element's tag with its attribute text
// makes well-formed XML whose every numeric attribute is a number, and the figures of a spiral
// and of an arc agree with one another.
TEST(Eje_Calculo, ElementsReadyForLandXml) {
    const Eje_Resultado r = Eje_Calcula(entrada({{0, 0}, {0, 400}, {300, 700}, {300, 1100}, {0, 1400}},
                                                {{}, QStringLiteral("R=200 L=60"), QStringLiteral("R=250"),
                                                 QStringLiteral("R=150 L=40"), {}}));
    ASSERT_TRUE(r.Errores.isEmpty());
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<CoordGeom>\n");
    for (int32_t k = 1; k <= r.Elementos.N; ++k) {
        const Elemento_Eje& a = r.Elementos.Fila[k];
        const QString tag = a.Tipo == u"Recta" ? QStringLiteral("Line")
                            : a.Tipo == u"Arco" ? QStringLiteral("Curve")
                                                : QStringLiteral("Spiral");
        xml += QLatin1Char('<') + tag + a.Atributos + QStringLiteral("/>\n");
    }
    xml += QStringLiteral("</CoordGeom>\n");

    QXmlStreamReader x(xml);
    int elementos = 0;
    while (x.readNextStartElement()) {
        if (x.name() == u"CoordGeom") continue;
        ++elementos;
        const Elemento_Eje& a = r.Elementos.Fila[elementos];
        std::map<QString, double> v;
        for (const QXmlStreamAttribute& at : x.attributes()) {
            if (at.name() == u"crvType") continue;
            bool ok = false;
            v[at.name().toString()] = at.value().toDouble(&ok);
            EXPECT_TRUE(ok) << a.Tipo.toStdString() << " " << at.name().toString().toStdString();
        }
        if (x.name() == u"Line") {
            EXPECT_NEAR(v["length"], a.Longitud, 1e-9);
        } else if (x.name() == u"Spiral") {
            const double th = v["theta"] * 3.141592653589793 / 180;
            EXPECT_NEAR(v["totalX"], v["tanLong"] + v["tanShort"] * std::cos(th), 1e-8);
            EXPECT_NEAR(v["totalY"], v["tanShort"] * std::sin(th), 1e-8);
            EXPECT_NEAR(th, a.Longitud / (2 * std::fabs(a.Radio)), 1e-9);
        } else {
            const double d = v["delta"] * 3.141592653589793 / 180, R = v["radius"];
            EXPECT_NEAR(v["length"], R * d, 1e-6);
            EXPECT_NEAR(v["chord"], 2 * R * std::sin(d / 2), 1e-6);
            EXPECT_NEAR(v["tangent"], R * std::tan(d / 2), 1e-6);
            EXPECT_NEAR(R, std::fabs(a.Radio), 1e-9);
        }
        x.skipCurrentElement();
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ(elementos, r.Elementos.N);
    EXPECT_EQ(elementos, 11);

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("eje.xml"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), ruta});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// A closed axis: the closing vertex's curve comes last.
TEST(Eje_Calculo, ClosedAxis) {
    Eje_Entrada e = entrada({{0, 0}, {0, 300}, {300, 300}, {300, 0}, {0, 0}},
                            {QStringLiteral("R=60"), QStringLiteral("R=60"), QStringLiteral("R=60"), QStringLiteral("R=60"), {}});
    e.Vertices.back().Punto = 1;
    const Eje_Resultado r = Eje_Calcula(e);
    ASSERT_TRUE(r.Errores.isEmpty());
    int arcos = 0;
    for (int32_t k = 1; k <= r.Elementos.N; ++k) arcos += r.Elementos.Fila[k].Tipo == QLatin1String("Arco");
    EXPECT_EQ(arcos, 4);
    EXPECT_EQ(r.Elementos.Fila[r.Elementos.N].Tipo, QStringLiteral("Arco"));
    EXPECT_NEAR(r.PK_Final, 4 * (300 - 120) + 4 * 60 * 3.141592654 / 2, 1e-4);
}

// Two curves with half a millimetre of straight between them: one station where they meet, the
// first curve's end, and the labelled stations, from which the superelevation is laid out, still
// hold the second curve's start there.
TEST(Eje_Calculo, CurvasCasiSeguidas) {
    auto eje = [](double tramo) {
        const double s = std::sqrt(0.5);
        Eje_Entrada e = entrada({{0, 0}, {0, 400}, {tramo * s, 400 + tramo * s}, {tramo * s, 700 + tramo * s}},
                                {{}, QStringLiteral("R=300"), QStringLiteral("R=300"), {}});
        e.Ajustes.Intervalo = 20;
        return e;
    };
    auto punto = [](const Tabla_Estaciones_Datos& t, const char* nombre) {
        for (int32_t i = 1; i <= t.N; ++i)
            if (t.Fila[i].Etiqueta.contains(QString::fromUtf8(nombre))) return t.Fila[i].PK;
        return -1.0;
    };
    const Eje_Resultado largo = Eje_Calcula(eje(400));
    const double recta = punto(largo.Estaciones, "2- T.E.") - punto(largo.Estaciones, "1- T.S.");
    ASSERT_GT(recta, 100);
    const Eje_Resultado r = Eje_Calcula(eje(400 - recta + 0.0005));
    const auto& t = r.Estaciones;
    for (int32_t i = 2; i <= t.N; ++i) EXPECT_GE(t.Fila[i].PK - t.Fila[i - 1].PK, 0.001) << i;
    const double ts = punto(t, "1- T.S.");
    EXPECT_EQ(punto(t, "2- T.E."), -1);
    std::vector<QString> ahi;
    for (int32_t i = 1; i <= r.Rotuladas.N; ++i)
        if (r.Rotuladas.PK[i] == ts) ahi.push_back(r.Rotuladas.Etiqueta[i]);
    ASSERT_EQ(ahi.size(), 2u);
    EXPECT_TRUE(ahi[0].startsWith(QStringLiteral("1- T.S."))) << ahi[0].toStdString();
    EXPECT_TRUE(ahi[1].startsWith(QStringLiteral("2- T.E."))) << ahi[1].toStdString();
}
