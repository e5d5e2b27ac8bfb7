// Radiation: the position of an observed point, the typed observation, the names that follow,
// and the command that turns a station's observations into points.
#include "commands/despachador.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "work/nuevo_trabajo.h"
#include "model/radiacion_calculo.h"
#include "platform/dialogos.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qlm;

TEST(Radiacion, PuntoObservado) {
    const Radiacion_Estacion e{100, 200, 50, 1.5, 0};
    const double r = std::sqrt(0.5) * 10;
    struct Caso { Radiacion_Observacion o; double x, y, z; };
    const Caso casos[] = {
        {{100, 10, 100, 1.5}, 110, 200, 50},         // east, level, target as high as the instrument
        {{0, 10, 50, 1.5}, 100, 200 + r, 50 + r},   // north, 45 degrees up
        {{300, 10, 150, 0}, 100 - r, 200, 51.5 - r}, // west, 45 degrees down, target on the ground
        {{200, 0, 100, 2}, 100, 200, 49.5},          // no distance: the station's plan position
    };
    for (const Caso& c : casos) {
        const Radiacion_Punto p = Radiacion_Calcula(e, c.o);
        EXPECT_NEAR(p.X, c.x, 1e-9) << c.o.Horizontal;
        EXPECT_NEAR(p.Y, c.y, 1e-9) << c.o.Horizontal;
        EXPECT_NEAR(p.Z, c.z, 1e-9) << c.o.Horizontal;
    }
    // A backsight due north read at 50 g: the reading 0 points at 350 g.
    EXPECT_NEAR(Radiacion_Acimut_Cero(0, 0, 0, 10, 50), 350, 1e-9);
    EXPECT_NEAR(Radiacion_Acimut_Cero(0, 0, 10, 0, 50), 50, 1e-9);
}

TEST(Radiacion, ObservacionTecleadaYNombres) {
    const auto o = Radiacion_Lee(QStringLiteral(" 100,5; 10.25\t99 1,2 "));
    ASSERT_TRUE(o);
    EXPECT_DOUBLE_EQ(o->Horizontal, 100.5);
    EXPECT_DOUBLE_EQ(o->Distancia, 10.25);
    EXPECT_DOUBLE_EQ(o->Cenital, 99);
    EXPECT_DOUBLE_EQ(o->Altura_Prisma, 1.2);
    const auto corta = Radiacion_Lee(QStringLiteral("100 10"));
    ASSERT_TRUE(corta);
    EXPECT_DOUBLE_EQ(corta->Cenital, 100);
    EXPECT_DOUBLE_EQ(corta->Altura_Prisma, 0);
    for (const char* mal : {"100", "a 10", "100 -5", "1 2 3 4 5", "", "nan 3"})
        EXPECT_FALSE(Radiacion_Lee(QString::fromUtf8(mal))) << mal;

    const std::pair<const char*, const char*> nombres[] = {{"12", "13"}, {"P9", "P10"}, {"P09", "P10"}, {"A", "A1"}, {"", "1"}};
    for (const auto& [a, b] : nombres) EXPECT_EQ(Radiacion_Nombre_Siguiente(QString::fromUtf8(a)), QString::fromUtf8(b)) << a;
}

TEST(Radiacion, OrdenCreaLosPuntosDeLaEstacion) {
    auto& g = prueba::Guion();
    Nuevo_FF();
    Punto_crea(QStringLiteral("E"), 100, 200, 50, QString(), 1);
    Punto_crea(QStringLiteral("O"), 200, 200, 0, QString(), 1); // backsight due east

    // A station that is not a point: said, nothing created.
    Respuesta_Propiedades r;
    r.valores = {{1, QStringLiteral("X")}};
    g.propiedades.push_back(r);
    Ejecuta_Orden(QStringLiteral("2154"));
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("No existe el punto X"));

    // Backsight read at 100 g: the reading 0 points north.
    r.valores = {{1, QStringLiteral("E")}, {5, QStringLiteral("1.5")}, {6, QStringLiteral("O")},
                 {7, QStringLiteral("100")}, {9, QStringLiteral("R7")}, {10, QStringLiteral("RAD")}};
    g.propiedades.push_back(r);
    for (const char* e : {"100 10 100 1.5", "mal", "200 20", ""}) g.entradas.push_back(QString::fromUtf8(e));
    Ejecuta_Orden(QStringLiteral("2154"));
    ASSERT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.PtoNum[3], QStringLiteral("R7"));
    EXPECT_NEAR(W.PtoX[3], 110, 1e-9);
    EXPECT_NEAR(W.PtoY[3], 200, 1e-9);
    EXPECT_NEAR(W.PtoZ[3], 50, 1e-9);
    EXPECT_EQ(W.PtoNum[4], QStringLiteral("R8"));
    EXPECT_NEAR(W.PtoY[4], 180, 1e-9);
    EXPECT_NEAR(W.PtoZ[4], 51.5, 1e-9);
    EXPECT_EQ(W.PtoCod[4], QStringLiteral("RAD"));
    EXPECT_TRUE(g.informes.empty());
}
