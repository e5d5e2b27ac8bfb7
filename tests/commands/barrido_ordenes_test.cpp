// Codes of the command tables that had no row of their own: the fixed view window, points by
// clicks with a height rule, and the pan steps that used to fall into the side-panel range.
#include "arnes.h"
#include "commands/iniciar.h"
#include "work/ventana_fija.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

void obra_tres_puntos() {
    prueba::Obra_Un_Dibujo();
    prueba::Vista_Fija();
    Punto_crea(QStringLiteral("1"), 100, 100, 10, QString(), 1);
    Punto_crea(QStringLiteral("2"), 200, 200, 20, QString(), 1);
    Punto_crea(QStringLiteral("3"), 500, 500, 30, QString(), 1);
}

} // namespace

TEST(Barrido, VentanaFijaPorDosEsquinas) {
    obra_tres_puntos();
    Ejecuta_Orden(QStringLiteral("1816"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("RectanguloV"));
    EXPECT_EQ(Inter.Modo_Entrada_Puntos, -1);
    EXPECT_EQ(Inter.Forma_Modo, QStringLiteral("RectanV"));
    prueba::Clic(50, 60);
    prueba::Clic(300, 310);
    // The painters read the window the command wrote.
    EXPECT_EQ(Ventana_Fija.Activa, -1);
    EXPECT_DOUBLE_EQ(Ventana_Fija.XMin, 50);
    EXPECT_DOUBLE_EQ(Ventana_Fija.YMax, 310);
    EXPECT_DOUBLE_EQ(Ventana_Fija.ZMin, 10);
    EXPECT_DOUBLE_EQ(Ventana_Fija.ZMax, 20);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // The same code switches it off; in 3D it is refused while off.
    Ejecuta_Orden(QStringLiteral("1816"));
    EXPECT_EQ(Ventana_Fija.Activa, 0);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    En3D_Estado.Activa = -1;
    Ejecuta_Orden(QStringLiteral("1816"));
    En3D_Estado.Activa = 0;
    ASSERT_FALSE(prueba::Guion().mostrados.empty());
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, QStringLiteral("No disponible en 3D"));
    EXPECT_EQ(prueba::Guion().mostrados.back().titulo, QStringLiteral("Zoom Ventana Fija:"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
}

TEST(Barrido, PuntosPorClicsConCotaFija) {
    obra_tres_puntos();
    auto& g = prueba::Guion();
    Inter.Cota_Puntos_Crear = 7;
    g.entradas.push_back(QString()); // cancelled: nothing starts, the height stays
    Ejecuta_Orden(QStringLiteral("2112"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_DOUBLE_EQ(Inter.Cota_Puntos_Crear, 7);

    g.entradas.push_back(QStringLiteral("12.5"));
    Ejecuta_Orden(QStringLiteral("2112"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Crear puntos"));
    EXPECT_EQ(Inter.Cota_Modo, 1);
    prueba::Clic(40, 700);
    ASSERT_EQ(W.NPuntos, 4);
    EXPECT_DOUBLE_EQ(W.PtoZ[4], 12.5);
    Orden_Termina(0);

    // Heights from the terrain model need one.
    Ejecuta_Orden(QStringLiteral("2114"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    Ejecuta_Orden(QStringLiteral("2111"));
    EXPECT_EQ(Inter.Cota_Modo, 0);
    EXPECT_EQ(Inter.Punto_Crea_Modo, -1);
}

TEST(Barrido, PasosDeVistaNoVanAlPanelLateral) {
    obra_tres_puntos();
    const double x0 = W.Vista_Estado.X0, y0 = W.Vista_Estado.Y0;
    Ejecuta_Orden(QStringLiteral("9351"));
    EXPECT_TRUE(W.Vista_Estado.X0 != x0 || W.Vista_Estado.Y0 != y0);
}
