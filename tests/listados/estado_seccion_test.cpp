// The status a section's boxing leaves, through moves of the grade line and back.
#include "kernels/estado_seccion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qlm;

// A boxed section whose grade elevation moves keeps what its boxing left beside the elevation it
// was boxed at, moves on keeping it, and gets it back when the grade comes back within a
// micrometre; a section never boxed waits to be fitted; a measurement between two terrain models
// stands. The topsoil area is read only from what a measurement wrote, with a decimal point or a
// decimal comma.
TEST(EstadoSeccion, LaRasanteMovidaYDevueltaDevuelveElCubicado) {
    const double z0 = 101.2345678, z1 = z0 + 0.5, z2 = z0 - 0.25;
    for (const QString& boxeo : {QStringLiteral("3.50"), QStringLiteral("SeccionDT"), QStringLiteral("0.00"), QStringLiteral("2,5")}) {
        SCOPED_TRACE(boxeo.toStdString());
        const QString movida = Estado_Rasante_Movida(boxeo, z0, z1);
        EXPECT_TRUE(movida.startsWith(QStringLiteral("Seccion|")));
        EXPECT_TRUE(Seccion_Sin_Cubicar(movida, z1, z1, false));
        EXPECT_FALSE(Seccion_Sin_Cubicar(movida, z1, z0, false));
        EXPECT_EQ(Seccion_Desbroce(movida), Seccion_Desbroce(boxeo));
        const QString otra = Estado_Rasante_Movida(movida, z1, z2);
        EXPECT_EQ(otra, movida);
        for (double vuelta : {z0, z0 + 9e-7, z0 - 9e-7}) EXPECT_EQ(Estado_Rasante_Movida(otra, z2, vuelta), boxeo) << vuelta - z0;
        for (double cerca : {z0 + 1.1e-6, z0 - 1.1e-6}) EXPECT_EQ(Estado_Rasante_Movida(otra, z2, cerca), otra) << cerca - z0;
    }
    for (const char* area : {"3.50", "3,50", "3,5", "3,4999"}) EXPECT_NEAR(Seccion_Desbroce(QString::fromUtf8(area)), 3.5, 1e-3) << area;
    for (const char* nunca : {"", "163.52781", "3.5", "Seccion", "2,", ",5", "03,5", "2,5,0", "Seccion|x|3.50",
                              "Seccion|101|163.52781"}) {
        EXPECT_EQ(Estado_Rasante_Movida(QString::fromUtf8(nunca), z0, z1), QStringLiteral("Seccion")) << nunca;
        EXPECT_EQ(Seccion_Desbroce(QString::fromUtf8(nunca)), 0) << nunca;
    }
    EXPECT_EQ(Estado_Rasante_Movida(QStringLiteral("CUVICADO"), z0, z1), QStringLiteral("CUVICADO"));
    EXPECT_EQ(Seccion_Desbroce(QStringLiteral("CUVICADO")), 0);
    // A grade elevation that is not a number has moved, and is kept as none.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Rasante_Movida(z0, nan));
    EXPECT_TRUE(Seccion_Sin_Cubicar(QStringLiteral("3.50"), nan, std::nullopt, false));
    EXPECT_EQ(Estado_Rasante_Movida(QStringLiteral("3.50"), nan, z0), QStringLiteral("Seccion"));
}
