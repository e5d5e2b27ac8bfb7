#include "ajustes_limpios.h"
#include "prueba_util.h"
#include "shell/autoguardado_reloj.h"
#include "shell/shell_estado.h"
#include "view/en3d_estado.h"

using namespace qlm;

using Autoguardado = Ajustes_Limpios;

TEST_F(Autoguardado, OnlyMinutesWithChangesCount) {
    Reloj_Autoguardado.Activo = true;
    Reloj_Autoguardado.Periodo = 2;
    for (int i = 0; i < 10; ++i) timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, 0); // nothing changed: never due

    Shell.Redibujos_Contador += 1;
    timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, 0);
    timerAutoG_Timer(); // a minute without change does not count
    EXPECT_EQ(Reloj_Autoguardado.Minutos, 1);
    Shell.Redibujos_Contador += 3;
    timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, -1);
    EXPECT_EQ(Reloj_Autoguardado.Minutos, 0);
    // While due, nothing more is counted.
    Shell.Redibujos_Contador += 1;
    timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Minutos, 0);
}

TEST_F(Autoguardado, DueSaveWaitsWhileSomethingIsUnderWay) {
    Reloj_Autoguardado.Pendiente = -1;
    En3D_Estado.Activa = -1;
    EXPECT_FALSE(Guardadolo());
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, -1);
    En3D_Estado.Activa = 0;
    Sesion.Proceso_Ocupado = -1;
    EXPECT_FALSE(Guardadolo());
    Sesion.Proceso_Ocupado = 0;
    EXPECT_TRUE(Guardadolo());
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, 0);
}

TEST_F(Autoguardado, PeriodCommand) {
    Reloj_Autoguardado.Activo = true;
    prueba::Guion().entradas = {QStringLiteral(" Desactivar")};
    Autoguardado_Pon();
    EXPECT_EQ(Reloj_Autoguardado.Periodo, 600);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Autoguardado", "Tiempo", ""), QStringLiteral("600"));
    EXPECT_TRUE(Reloj_Autoguardado.Activo); // the timer keeps running
    // The stored value is proposed (accepting it keeps it); cancelling changes nothing.
    Autoguardado_Pon();
    EXPECT_EQ(Reloj_Autoguardado.Periodo, 600);
    prueba::Guion().entradas = {QString()};
    Ajuste_Guarda("Quiloma", "Autoguardado", "Tiempo", 3);
    Autoguardado_Pon();
    EXPECT_EQ(Reloj_Autoguardado.Periodo, 600);
    prueba::Guion().entradas = {QStringLiteral(" 10 minutos")};
    Autoguardado_Pon();
    EXPECT_EQ(Reloj_Autoguardado.Periodo, 10);
}
