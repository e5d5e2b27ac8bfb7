// Dimensions by clicks: the height dialog, horizontal, vertical and aligned dimensions with their
// line placed by a third click, chains, grid and scale dimensions and the angular dimension.
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "model/cotas_raton.h"
#include "model/textos_estado.h"
#include "obra_textos.h"
#include "view/ajustes_shell.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
const Texto_Datos& muestra() { return W.Texto_Datos[0]; }
} // namespace

TEST(Cotas, HorizontalVerticalYAlineada) {
    struct Caso {
        const char *codigo, *tipo, *medida;
    };
    for (const Caso& c : {Caso{"2392", "6", "4.00"}, Caso{"2393", "7", "4.00"}, Caso{"2391", "5", "5.66"}}) {
        Obra_Textos();
        Responde({{1, QStringLiteral("0.5")}});
        Ejecuta_Orden(QString::fromUtf8(c.codigo));
        EXPECT_EQ(muestra().Estilo, QString::fromUtf8(c.tipo));
        EXPECT_EQ(Inter.Modo_Entrada_Puntos, -1);
        EXPECT_EQ(Inter.Goma_Forma, 1);                        // the preview replaces the boxes
        Clic(10, 5);
        Mueve(14, 9);
        EXPECT_EQ(muestra().Texto, QString::fromUtf8(c.medida)) << c.codigo;
        EXPECT_EQ(muestra().Altura, 0.5);
        Clic(14, 9);
        EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Crear_Acotar_3"));
        Mueve(12, 20);
        EXPECT_EQ(muestra().Y3, 20);
        Clic(12, 20);
        ASSERT_EQ(W.NTex, 1) << c.codigo;
        const auto& t = W.Texto_Datos[1];
        EXPECT_EQ(t.Estilo, QString::fromUtf8(c.tipo));
        EXPECT_EQ(QPointF(t.X, t.Y), QPointF(10, 5));
        EXPECT_EQ(QPointF(t.X2, t.Y2), QPointF(14, 9));
        EXPECT_EQ(QPointF(t.X3, t.Y3), QPointF(12, 20));
        EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
        EXPECT_EQ(Inter.Goma_Forma, 0);                        // the boxes come back
    }
}

TEST(Cotas, ElDialogoSoloCuandoNoHayAltura) {
    Obra_Textos();
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Altura textos D"), 1);
    Responde({});
    Ejecuta_Orden(QStringLiteral("2392"));
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Acotación Horizontal:"));
    EXPECT_EQ(Guion().formularios.back().campos[0].valor, QStringLiteral("2.00"));
    Clic(10, 5);
    Mueve(10, 5);                                              // no length: the last preview stays
    EXPECT_TRUE(muestra().Texto.isEmpty());
    Orden_Termina(0);
    Ejecuta_Orden(QStringLiteral("2393"));                    // a height is pending: no dialog
    EXPECT_EQ(Guion().formularios.size(), 1u);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Crear_Acotar"));
    Responde({});
    Ejecuta_Orden(QStringLiteral("5312"));                    // the grid dimension always asks
    EXPECT_EQ(Guion().formularios.size(), 2u);
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Acotación Cuadricula:"));
    Cancela();
    Ejecuta_Orden(QStringLiteral("5312"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Textos_Estado.Altura_Texto, 0);
    Responde({});
    Ejecuta_Orden(QStringLiteral("2392"));                    // asks again after a cancel
    EXPECT_EQ(Guion().formularios.size(), 4u);
    // With the "2515" row nothing happens beyond the frame.
    Ejecuta_Orden(QStringLiteral("2515"));
}

TEST(Cotas, CuadriculaYEscalaConDosClics) {
    Obra_Textos();
    Responde({});
    Ejecuta_Orden(QStringLiteral("5313"));
    Clic(100, 100);
    Clic(150, 130);
    ASSERT_EQ(W.NTex, 1);
    const auto& t = W.Texto_Datos[1];
    EXPECT_EQ(t.Estilo, QStringLiteral("12"));
    EXPECT_EQ(QPointF(t.X2, t.Y2), QPointF(150, 130));
    EXPECT_EQ(QPointF(t.X3, t.Y3), QPointF(150, 130));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Cotas, CadenaHorizontal) {
    Obra_Textos();
    Responde({});
    Ejecuta_Orden(QStringLiteral("2395"));
    Clic(10, 0);
    Clic(14, 0);
    Clic(12, 6);
    ASSERT_EQ(W.NTex, 1);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Acotar H"));
    // Right of both: from the rightmost point to the pointer, on the last dimension's line.
    Mueve(20, 30);
    EXPECT_EQ(QPointF(muestra().X, muestra().Y), QPointF(14, 0));
    EXPECT_EQ(QPointF(muestra().X2, muestra().Y2), QPointF(20, 30));
    EXPECT_EQ(muestra().Y3, 6);
    // Left of both: from the pointer to the leftmost point.
    Mueve(3, 2);
    EXPECT_EQ(QPointF(muestra().X, muestra().Y), QPointF(3, 2));
    EXPECT_EQ(QPointF(muestra().X2, muestra().Y2), QPointF(10, 0));
    // On a measured point or between them: the preview stays, a click adds nothing.
    Mueve(12, 2);
    Mueve(10, 1);
    EXPECT_EQ(muestra().X, 3);
    Clic(12, 2);
    EXPECT_EQ(W.NTex, 1);
    Clic(20, 2);
    ASSERT_EQ(W.NTex, 2);
    EXPECT_EQ(W.Texto_Datos[2].X, 14);
    EXPECT_EQ(W.Texto_Datos[2].X2, 20);
    Clic(25, 2);                                               // follows the new last dimension
    ASSERT_EQ(W.NTex, 3);
    EXPECT_EQ(W.Texto_Datos[3].X, 20);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Acotar H"));
}

TEST(Cotas, Angular) {
    Obra_Textos();
    Poli({{0, 10}, {0, 0}});
    Poli({{0, 0}, {10, 0}});
    Poli({{50, 0}, {50, 10}});
    Responde({{1, QStringLiteral("1")}});
    Ejecuta_Orden(QStringLiteral("2514"));
    EXPECT_EQ(Inter.Modo_Entrada_Puntos, 0);
    Clic(300, 300);                                            // no polyline: waits
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Crear_Acotar_Ang"));
    Clic(0, 6);
    Clic(6, 0);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Crear_Acotar_AngP"));
    Mueve(6, 8);                                               // 10 m from the vertex
    EXPECT_EQ(muestra().Texto, QStringLiteral("100.000"));
    Clic(6, 8);
    ASSERT_EQ(W.NTex, 1);
    const auto& t = W.Texto_Datos[1];
    EXPECT_EQ(t.Texto, QStringLiteral("100.000"));
    EXPECT_NEAR(t.X, 0, 1e-6);
    EXPECT_NEAR(t.Y, 10, 1e-6);
    EXPECT_NEAR(t.X2, 10, 1e-6);
    EXPECT_NEAR(t.Y2, 0, 1e-6);
    EXPECT_EQ(QPointF(t.X3, t.Y3), QPointF(6, 8));
    EXPECT_NEAR(t.Orientacion, 200, 1e-9);
    EXPECT_EQ(t.Estilo, QStringLiteral("8"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // The other order: the ends at the vertex give way to the far ends.
    Ejecuta_Orden(QStringLiteral("2514"));
    Clic(6, 0);
    Clic(0, 6);
    Clic(6, 8);
    ASSERT_EQ(W.NTex, 2);
    EXPECT_EQ(W.Texto_Datos[2].Texto, QStringLiteral("300.000"));
    // Parallel sides: nothing previewed, nothing made, the command ends.
    Ejecuta_Orden(QStringLiteral("2514"));
    Clic(0, 6);
    Clic(50, 6);
    Clic(20, 20);
    EXPECT_EQ(W.NTex, 2);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}
