// Block codes read, repaired and the block geometry scaled and turned about its base point.
#include "core/estado.h"
#include "view/bloques_codigo.h"
#include "model/bloques_insertar.h"
#include "work/pintores_estado.h"

#include <gtest/gtest.h>

using namespace qlm;

// A table of codes is read first, then an empty code, then codes under the PDF state; the code
// splits at "/" into name, scale and turn, and a comma ends it.
TEST(Bloque_Codigo, LecturaDeCodigos) {
    struct Caso {
        const char* codigo;
        const char* nombre;
        double escala, giro;
    };
    // A scale that is missing, zero or negative reads as 1 while the turn after it still counts.
    // In "2,5/10" the comma cuts the rest off, so the scale is 2 and the turn 0. Only the first
    // two asterisks are the block mark; a third stays in the name.
    for (const Caso& c : {Caso{"**Arbol", "Arbol", 1, 0}, Caso{"**Arbol/2", "Arbol", 2, 0},
                          Caso{"**Arbol/2.50/100", "Arbol", 2.5, 100}, Caso{"**Arbol//50", "Arbol", 1, 50},
                          Caso{"**Arbol/1/50", "Arbol", 1, 50}, Caso{"**Arbol/0/50", "Arbol", 1, 50},
                          Caso{"**Arbol/-2/50", "Arbol", 1, 50}, Caso{"**Arbol/2,5/10", "Arbol", 2, 0},
                          Caso{"**Arbol/1.5, entrada norte", "Arbol", 1.5, 0}, Caso{"***_A3_E500_1/0.50", "*_A3_E500_1", 0.5, 0}}) {
        QString nombre;
        // Starting at -1, which no row expects, shows that both outputs are written even when the
        // code omits them.
        double giro = -1, escala = -1;
        const QString codigo = QString::fromUtf8(c.codigo);
        Bloque_Lee_Codigo(codigo, nombre, giro, escala);
        EXPECT_EQ(nombre, QString::fromUtf8(c.nombre)) << c.codigo;
        EXPECT_EQ(escala, c.escala) << c.codigo;
        EXPECT_EQ(giro, c.giro) << c.codigo;
    }
    // An empty code leaves the name; scale 1 and no turn.
    QString nombre = QStringLiteral("previo");
    double giro = 5, escala = 5;
    Bloque_Lee_Codigo(QString(), nombre, giro, escala);
    EXPECT_EQ(nombre, QStringLiteral("previo"));
    EXPECT_EQ(escala, 1);
    EXPECT_EQ(giro, 0);
    // A format printed one page per format is read unturned.
    Pintores.Pdf_Activo = -1;
    Pintores.Pdf_Modo = QStringLiteral("C");
    // Three asterisks drop the turn in this state; the same code with two keeps its 30.
    Bloque_Lee_Codigo(QStringLiteral("***A3/0.5/30"), nombre, giro, escala);
    EXPECT_EQ(giro, 0);
    Bloque_Lee_Codigo(QStringLiteral("**A3/0.5/30"), nombre, giro, escala);
    EXPECT_EQ(giro, 30);
}

TEST(Bloque_Codigo, ArreglaLasComasDeLosCodigosDeBloque) {
    W.NPuntos = 2;
    W.PtoCod.Redim(2);
    W.PtoCod[1] = QStringLiteral("**Arbol/2,5/10");
    W.PtoCod[2] = QStringLiteral("cota,5");
    // Reading leaves the point's code whole: the repair still has its digits.
    QString nombre;
    double giro = 0, escala = 0;
    // This reading stops at the comma; had it stored the shortened code, ",5/10" would be lost to
    // Arregla_Bloques.
    Bloque_Lee_Codigo(W.PtoCod[1], nombre, giro, escala);
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("**Arbol/2,5/10"));
    Arregla_Bloques();
    Bloque_Lee_Codigo(W.PtoCod[1], nombre, giro, escala);
    EXPECT_EQ(escala, 2.5);
    EXPECT_EQ(giro, 10);
    // Without the leading "**" a comma is ordinary text and stays.
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("cota,5"));
}

TEST(Bloque_Codigo, ColasDeEscalaYGiro) {
    EXPECT_EQ(Bloque_Cola(1, 0), QString());
    // Scale 1 leaves its slot empty, but both slashes remain so that 50 is still read as the turn.
    // The third argument writes that 1 out, and the fourth drops the padding decimals.
    EXPECT_EQ(Bloque_Cola(1, 50), QStringLiteral("//50.00"));
    EXPECT_EQ(Bloque_Cola(2, 0), QStringLiteral("/2.00"));
    EXPECT_EQ(Bloque_Cola(2, 50), QStringLiteral("/2.00/50.00"));
    EXPECT_EQ(Bloque_Cola(1, 50, true), QStringLiteral("/1/50.00"));
    EXPECT_EQ(Bloque_Cola(2, 0, false, true), QStringLiteral("/2"));
    EXPECT_EQ(Bloque_Cola(0.25, 100, false, true), QStringLiteral("/0.25/100"));
    EXPECT_EQ(Bloque_Cola(1, 50, false, true), QStringLiteral("//50"));
}

TEST(Bloque_Geometria, EscalaYGiroAlrededorDelPuntoBase) {
    auto& a = Sesion.Dibujo_Aux;
    a.Puntos.NPuntos = 1;
    a.Puntos.PtoX.Redim(1), a.Puntos.PtoY.Redim(1);
    a.Puntos.PtoX[0] = 100, a.Puntos.PtoY[0] = 200;   // the base point
    a.Puntos.PtoX[1] = 100, a.Puntos.PtoY[1] = 210;   // 10 m north of it
    a.Textos.NTex = 1;
    a.Textos.Texto_Datos.Redim(1);
    auto& t = a.Textos.Texto_Datos[1];
    t.X = 100, t.Y = 210, t.Altura = 1, t.Orientacion = 0;
    Bloques_Estado.Bloque_Escala = 2;
    Bloques_Estado.Bloque_Giro = 100;
    // Scaling by 2 takes (100, 210) to (100, 220); the turn of 100, a clockwise quarter, then
    // takes it to (120, 200).
    Bloque_Escalar(100, 200);
    Bloque_Girar(100, 200);
    EXPECT_NEAR(a.Puntos.PtoX[1], 120, 1e-6);
    EXPECT_NEAR(a.Puntos.PtoY[1], 200, 1e-6);
    // Index 0 holds the base point, outside NPuntos, and must stay put.
    EXPECT_EQ(a.Puntos.PtoX[0], 100);
    EXPECT_NEAR(t.X, 120, 1e-6);
    EXPECT_NEAR(t.Y, 200, 1e-6);
    EXPECT_EQ(t.Altura, 2);
    EXPECT_EQ(t.Orientacion, 100);
}
