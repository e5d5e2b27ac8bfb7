// Texts picked under the cursor and edited with the mouse, and the commands on picked texts.
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "model/textos_estado.h"
#include "model/textos_raton.h"
#include "obra_textos.h"
#include "work/vista.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Texto_cercano, ElUltimoBajoElCursorYNuncaEnCapasApagadas) {
    Obra_Textos();
    Texto(QStringLiteral("ABCDEFGHIJ"), 100, 100, 2);      // baseline to (114, 100)
    Texto(QStringLiteral("abcdef"), 103, 105, 2);          // 5 px above the first
    int32_t elegido = 0;
    Texto_cercano(105, 101, elegido);
    EXPECT_EQ(elegido, 2);                                  // both within 6 px: the higher number
    EXPECT_EQ(Textos_Estado.Texto_Resaltado, 2);
    Texto_cercano(100, 99, elegido);
    EXPECT_EQ(elegido, 1);
    Texto_cercano(300, 300, elegido);
    EXPECT_EQ(elegido, -1);
    EXPECT_EQ(Textos_Estado.Texto_Resaltado, 0);
    // A text on a layer that is off, or on a layer beyond the table, is read without writing.
    Capa_Anade(QStringLiteral("apagada"), 0, 0, 0);
    W.Texto_Datos[1].Capa = 2;
    Texto_cercano(100, 99, elegido);
    EXPECT_EQ(elegido, -1);
    W.Texto_Datos[1].Capa = 7;                              // beyond: counts as the last layer
    Texto_cercano(100, 99, elegido);
    EXPECT_EQ(elegido, -1);
    EXPECT_EQ(W.Texto_Datos[1].Capa, 7);
    EXPECT_EQ(W.Texto_Datos[1].X2, 0);                      // the picker stores nothing
}

TEST(Texto_cercano, SegmentosDeReferenciaDeLasCotas) {
    Obra_Textos();
    auto cota = [](const char* tipo, double x3, double y3) {
        const int32_t i = Texto(QStringLiteral("10.00"), 0, 0);
        auto& t = W.Texto_Datos[i];
        t.Estilo = QString::fromUtf8(tipo);
        t.X2 = 0, t.Y2 = 10, t.X3 = x3, t.Y3 = y3;
    };
    double x1, y1, x2, y2;
    struct Caso {
        const char* tipo;
        double x3, y3;
        QLineF esperado;
    };
    for (const Caso& c : {Caso{"5", 3, 5, QLineF(3, 0, 3, 10)}, Caso{"5", -3, 5, QLineF(-3, 0, -3, 10)},
                          Caso{"6", 0, 15, QLineF(0, 15, 0, 15)}, Caso{"7", -4, 0, QLineF(-4, 0, -4, 10)},
                          Caso{"8", 9, 9, QLineF(0, 0, 0, 10)}}) {
        cota(c.tipo, c.x3, c.y3);
        Texto_Segmento_Referencia(W.Texto_Datos[W.NTex], x1, y1, x2, y2);
        EXPECT_NEAR(x1, c.esperado.x1(), 1e-6) << c.tipo << " " << c.x3;
        EXPECT_NEAR(y1, c.esperado.y1(), 1e-6) << c.tipo << " " << c.x3;
        EXPECT_NEAR(x2, c.esperado.x2(), 1e-6) << c.tipo << " " << c.x3;
        EXPECT_NEAR(y2, c.esperado.y2(), 1e-6) << c.tipo << " " << c.x3;
    }
}

TEST(Texto_Raton, MoverGirarYAjustarConElRaton) {
    Obra_Textos();
    Texto(QStringLiteral("ABCDEFGHIJ"), 100, 100, 1);           // 10 characters, baseline 7 m
    Ejecuta_Orden(QStringLiteral("2371"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_mover"));
    Clic(102, 100);                                            // taken 2 m right of its start
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_muevelo"));
    Mueve(202, 150);
    EXPECT_EQ(W.Texto_Datos[1].X, 200);                         // the offset is kept
    EXPECT_EQ(W.Texto_Datos[1].Y, 150);
    Clic(202, 150);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_mover"));
    EXPECT_EQ(Inter.Busca_Textos, -1);
    // Esc while following puts the text back where it was taken.
    Clic(203, 150);
    Mueve(400, 400);
    EXPECT_EQ(W.Texto_Datos[1].X, 397);
    Tecla(27);                                                 // the press's selection window
    Tecla(27);                                                 // the command
    EXPECT_EQ(W.Texto_Datos[1].X, 200);
    EXPECT_EQ(W.Texto_Datos[1].Y, 150);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // Turned toward a pointer due north: orientation -100, the same length northward.
    Ejecuta_Orden(QStringLiteral("2372"));
    Clic(204, 150);
    Mueve(200, 190);
    EXPECT_NEAR(W.Texto_Datos[1].Orientacion, -100, 1e-9);
    EXPECT_NEAR(W.Texto_Datos[1].X2, 200, 1e-6);
    EXPECT_NEAR(W.Texto_Datos[1].Y2, 157, 1e-6);
    Clic(200, 190);
    Orden_Termina(0);

    // Refitted: 4 characters stretched over 6.8 m give height 2.89.
    Obra_Textos();
    Texto(QStringLiteral("ABCD"), 10, 10, 1);
    Ejecuta_Orden(QStringLiteral("2373"));
    Clic(11, 10);
    Teclea(QStringLiteral("16.8,10"));
    EXPECT_NEAR(W.Texto_Datos[1].Altura, 2.89, 1e-12);
    EXPECT_NEAR(W.Texto_Datos[1].Orientacion, 0, 1e-9);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("texto_modificar"));
}

TEST(Texto_Raton, CotasYRotulosDelTerrenoAlMoverYAjustar) {
    Obra_Textos();
    // A dimension's line follows the pointer; its measured points stay.
    const int32_t c = Texto(QStringLiteral("10.00"), 100, 100);
    auto& t = W.Texto_Datos[c];
    t.Estilo = QStringLiteral("6"), t.X2 = 110, t.Y2 = 100, t.X3 = 105, t.Y3 = 104;
    Ejecuta_Orden(QStringLiteral("2371"));
    Clic(105, 104);
    Mueve(120, 120);
    EXPECT_EQ(W.Texto_Datos[c].X, 100);
    EXPECT_EQ(W.Texto_Datos[c].Y3, 120);
    Clic(120, 120);
    Orden_Termina(0);
    // A terrain height label moves by its insertion point and keeps its height.
    const int32_t z = Texto(QStringLiteral("   Z=12.500"), 300, 300);
    W.Texto_Datos[z].Estilo = QStringLiteral("21");
    W.Texto_Datos[z].X3 = 12.5;
    Ejecuta_Orden(QStringLiteral("2371"));
    Clic(301, 300);
    Mueve(351, 320);
    EXPECT_EQ(W.Texto_Datos[z].X, 350);
    EXPECT_EQ(W.Texto_Datos[z].X3, 12.5);
    Clic(351, 320);
    // Refitting keeps its text.
    Ejecuta_Orden(QStringLiteral("2373"));
    Clic(351, 320);
    Mueve(380, 320);
    EXPECT_EQ(W.Texto_Datos[z].Texto, QStringLiteral("   Z=12.500"));
    EXPECT_EQ(W.Texto_Datos[z].X3, 12.5);
}

TEST(Texto_Raton, SinCapturaNoSeEligeTexto) {
    Obra_Textos();
    Texto(QStringLiteral("ABCD"), 10, 10, 1);
    Ejecuta_Orden(QStringLiteral("2361"));
    Captura.Cercano_Activo = 0;
    Clic(11, 10);
    EXPECT_EQ(W.NTex, 1);
    Captura.Cercano_Activo = -1;
    Clic(11, 10);
    EXPECT_EQ(W.NTex, 0);
}
