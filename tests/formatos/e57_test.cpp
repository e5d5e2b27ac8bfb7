#include "commands/despachador.h"
#include "core/estado.h"
#include "exchange/nube_e57.h"
#include "platform/dialogos.h"
#include "formatos/e57_escritor.h"
#include "formatos/formatos_prueba.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"
#include "qlm_rutas.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <algorithm>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

Nube_Lectura lee_e57(const QByteArray& b) { return E57_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size())); }

} // namespace

// The points come back moved by the scan's pose, with their colours, across page boundaries.
TEST(E57, ReadsPointsAcrossPages) {
    EXPECT_EQ(Crc32c(reinterpret_cast<const uchar*>("123456789"), 9), 0xE3069283u);
    std::vector<Punto_e57> p;
    for (int i = 0; i < 100; ++i) p.push_back({double(i), 2.0 * i, 0.5 * i, double(i), 0, 255});
    const Nube_Lectura l = lee_e57(e57(p, {.traslado = {1000, 2000, 10}}));
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.size(), 100u);
    EXPECT_DOUBLE_EQ(l.X[99], 1099);
    EXPECT_DOUBLE_EQ(l.Y[50], 2100);
    EXPECT_DOUBLE_EQ(l.Z[10], 15);
    ASSERT_EQ(l.Color.size(), 100u);
    EXPECT_EQ(l.Color[7], 7 + 65536 * 255);
}

// A scan of range, azimuth and elevation only: each point in the scan's frame (azimuth from +X
// towards +Y, elevation up from the horizontal), then turned and moved by the pose; the points the
// scanner marked invalid are left out. Here the pose turns a quarter turn about Z and moves the
// scanner to (100, 200, 10).
TEST(E57, SphericalScansThroughThePose) {
    const double pi = std::acos(-1.0), s = std::sqrt(0.5);
    Forma_e57 f{{"sphericalRange", "sphericalAzimuth", "sphericalElevation"}, {s, 0, 0, s}, {100, 200, 10}, "sphericalInvalidState"};
    const std::vector<Punto_e57> p = {
        {10, 0, 0, 0, 0, 0, 0},               // 10 m along the scanner's +X
        {10, pi / 2, 0, 0, 0, 0, 0},          // along its +Y
        {4, 0, pi / 6, 0, 0, 0, 0},           // up 30 degrees: 2 m high, 3.46 m out
        {5, pi, -pi / 2, 0, 0, 0, 0},         // straight down
        {7, 1, 1, 0, 0, 0, 1},                // a direction without range
        {0, 0, 0, 0, 0, 0, 2},                // no return
        {3, -pi / 4, 0, 0, 0, 0, 0},
    };
    const Nube_Lectura l = lee_e57(e57(p, f));
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    const std::vector<std::array<double, 3>> esperado = {
        {100, 210, 10}, {90, 200, 10}, {100, 200 + 2 * std::sqrt(3.0), 12}, {100, 200, 5}, {100 + 3 * s, 200 + 3 * s, 10}};
    ASSERT_EQ(l.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_NEAR(l.X[i], esperado[i][0], 1e-9) << i;
        EXPECT_NEAR(l.Y[i], esperado[i][1], 1e-9) << i;
        EXPECT_NEAR(l.Z[i], esperado[i][2], 1e-9) << i;
    }
    // A scan with neither coordinate set is refused, naming what it lacks.
    Forma_e57 mal;
    mal.ejes = {"sphericalRange", "sphericalAzimuth", "intensity"};
    EXPECT_TRUE(lee_e57(e57({{1, 0, 0}}, mal)).Error.contains(QStringLiteral("esféricas incompletas")));
}

// A damaged page or a short file is refused, naming what is wrong: a file cut short says
// "fichero truncado" as the other clouds do, whether it is shorter than its header says or its
// end was never written (zeros from the cut on); a damaged XML section names its line.
TEST(E57, DamagedFilesAreRefused) {
    std::vector<Punto_e57> p;
    for (int i = 0; i < 100; ++i) p.push_back({double(i), 2.0 * i, 0.5 * i, double(i), 0, 255});
    const QByteArray b = e57(p);
    ASSERT_GE(b.size(), 3 * 1024);
    QByteArray danado = b;
    danado[100] = char(danado[100] ^ 1);
    EXPECT_TRUE(lee_e57(danado).Error.contains(QStringLiteral("CRC-32C")));
    for (const qsizetype corte : {qsizetype(1000), qsizetype(1024), b.size() - 1})
        EXPECT_EQ(lee_e57(b.left(corte)).Error, QStringLiteral("fichero truncado")) << corte;
    QByteArray sin_final = b;
    std::fill(sin_final.begin() + 1500, sin_final.end(), '\0');  // cut inside the second page
    EXPECT_EQ(lee_e57(sin_final).Error, QStringLiteral("fichero truncado"));
    QByteArray otra_version = b;
    otra_version[8] = 2;
    EXPECT_EQ(lee_e57(otra_version).Error, QStringLiteral("la cabecera está dañada"));
    EXPECT_TRUE(lee_e57(QByteArray(2048, 'x')).Error.contains(QStringLiteral("no es un fichero E57")));
    // A byte of the XML section its encoding cannot read: the line of the section it lies on.
    Forma_e57 latin;
    latin.tras_declaracion = QByteArray(40, '\n') + "<!-- Pe\xf1on -->\n";
    EXPECT_EQ(lee_e57(e57(p, latin)).Error.toStdString(), "la sección XML está dañada: hay texto mal codificado (línea 41)");
    // A field the reader does not take, named in the message cut after 40 characters whatever
    // the length of its name.
    const QByteArray nombre = "campo" + QByteArray(2000, 'x');
    for (const auto& [campo, motivo] : {std::pair{"<" + nombre + " type=\"String\"/>", " es de un tipo que no se lee"},
                                        std::pair{"<" + nombre + " type=\"Integer\" minimum=\"3\" maximum=\"2\"/>", " tiene un intervalo que no vale"}}) {
        Forma_e57 f;
        f.campo = campo;
        EXPECT_EQ(lee_e57(e57(p, f)).Error.toStdString(), "el campo campo" + std::string(34, 'x') + "…" + motivo);
    }
}

// Command 1428: the cloud into a new plan drawing.
TEST(E57, ImportCommand) {
    QTemporaryDir dir;
    Dibujo_Puntos({{0, 0, 0}});
    Guion().ficheros.push_back(Escribe_Fichero(dir, "escaneo.e57", e57({{1, 2, 3, 255, 0, 0}, {4, 5, 1, 0, 0, 0}}, {.traslado = {500, 600, 0}})));
    Ejecuta_Orden(QStringLiteral("1428"));
    ASSERT_EQ(Doc.NDibujos, 2);
    ASSERT_EQ(W.NPuntos, 2);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 1);
    EXPECT_DOUBLE_EQ(W.PtoX[2], 501);
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("C255"));
}

// Points whose coordinates are no finite numbers are left out and the import says so: the count,
// the first five named by their record and scan, the rest counted. A clean scan says nothing.
TEST(E57, PointsWithoutFiniteCoordinatesAreCounted) {
    QTemporaryDir dir;
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        std::vector<int> malos;   // the records (from 1) of no finite coordinate
        const char* mensaje;
    };
    const Caso casos[] = {
        {{}, ""},
        {{2}, "1 punto sin leer por una coordenada que no es un número finito: registro 2 del escaneo 1 (Z inf)"},
        {{2, 5, 6, 7, 8, 9, 10},
         "7 puntos sin leer por coordenadas que no son números finitos: registro 2 del escaneo 1 (Z inf), registro 5 del escaneo 1 (X nan), "
         "registro 6 del escaneo 1 (Y -inf), registro 7 del escaneo 1 (Z inf), registro 8 del escaneo 1 (X nan) y 2 más"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        Dibujo_Puntos({{0, 0, 0}});
        std::vector<Punto_e57> p;
        for (int i = 1; i <= 12; ++i) {
            Punto_e57 q{double(i), 2.0 * i, 3.0 * i, 0, 0, 0};
            if (std::count(c.malos.begin(), c.malos.end(), i)) {
                const int k = int(std::find(c.malos.begin(), c.malos.end(), i) - c.malos.begin()) % 3;
                q[size_t(k == 0 ? 2 : k == 1 ? 0 : 1)] = k == 0 ? inf : k == 1 ? nan : -inf;
            }
            p.push_back(q);
        }
        Guion().ficheros.push_back(Escribe_Fichero(dir, "escaneo.e57", e57(p)));
        Ejecuta_Orden(QStringLiteral("1428"));
        ASSERT_EQ(Doc.NDibujos, 2);
        EXPECT_EQ(W.NPuntos, 12 - int(c.malos.size()));
        const QStringList textos = Guion().Textos();
        if (*c.mensaje == 0) EXPECT_TRUE(textos.isEmpty()) << textos.join(u'|').toStdString();
        else EXPECT_EQ(textos.join(u'|').toStdString(), c.mensaje);
    }
}

// A kilobyte declaring a hundred million points in fields of no bits (minimum equal to maximum):
// the count cannot be backed by the file's bytes, so it is refused before anything is decoded.
TEST(E57, CountsNotBackedByTheFileAreRefusedBeforeDecoding) {
    QFile f(QStringLiteral(QLM_TEST_DATA "/fuzz/nube_e57/registros_sin_datos.e57"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Nube_Lectura l = lee_e57(f.readAll());
    EXPECT_EQ(l.size(), size_t(0));
    EXPECT_TRUE(l.Error.contains(QStringLiteral("no tiene datos para tantos"))) << l.Error.toStdString();
}
