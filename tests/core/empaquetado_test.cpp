#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "model/arbol_trabajo.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// A work of n empty drawings of the given kind, drawing 1 active.
void obra(int32_t n, const QString& tipo = tipos::Planta) {
    Doc.NDibujos = n;
    Doc.Dibujos.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        Doc.Dibujos[i].Tipo = tipo;
        Doc.Dibujos[i].Nombre = QStringLiteral("D") + QString::number(i);
    }
    Doc.Dibujo_Actual = 1;
}

} // namespace

TEST(Empaquetado, CambioDeDibujoConservaCadaUno) {
    obra(2);
    Capa_Anade(QStringLiteral("A"), -1, 0, 0);
    Punto_crea(QStringLiteral("1"), 1, 2, 3, QString(), 1);
    M_Dibujo_Pon(2, 0);
    // a never-packed drawing unpacks as an empty one
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 1);
    EXPECT_EQ(Doc.Dibujos[1].Dibujo_Opciones, QStringLiteral("0") + QString(29, QLatin1Char(' ')));
    Punto_crea(QStringLiteral("9"), 9, 9, 9, QString(), 1);
    M_Dibujo_Pon(1, 0);
    ASSERT_EQ(W.NPuntos, 1);
    EXPECT_DOUBLE_EQ(W.PtoX[1], 1.0);
    EXPECT_EQ(Doc.Dibujos[2].Puntos.NPuntos, 1);
    EXPECT_EQ(Sesion.Dibujo_Copia.Nombre, QStringLiteral("D2"));
}

// A switch between drawings leaves the work tree and its labels on the drawing now active.
TEST(Empaquetado, CambioDeDibujoLoMarcaEnElArbol) {
    obra(3);
    M_Dibujo_Pon(3, 0);
    EXPECT_EQ(Arbol_Estado.Modelo.Seleccion, QStringLiteral("X3"));
    EXPECT_EQ(Arbol_Estado.Modelo.labD, QStringLiteral("3 / 3"));
    EXPECT_TRUE(Arbol_Estado.Modelo.labClase.startsWith(QStringLiteral("D3")));
    M_Dibujo_Pon(1, 0);
    EXPECT_EQ(Arbol_Estado.Modelo.Seleccion, QStringLiteral("X1"));
    EXPECT_EQ(Arbol_Estado.Modelo.labD, QStringLiteral("1 / 3"));
}

TEST(Empaquetado, IndiceFueraDeTablaNoEmpaqueta) {
    obra(1);
    Doc.Dibujo_Actual = 3;
    EXPECT_EQ(Quiloma_Haz(), 0);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
}

TEST(Empaquetado, MetodoYColoresDelRegistro) {
    obra(1);
    Dibujo& d = Doc.Dibujos[1];
    d.Visualizacion.Ver_Flags.Terreno.MDT_Metodo = 25;
    d.Visualizacion.Vista_Estado.K = 0;
    d.Capas.CapaActual = 70000;  // outside 16 bits: clamped, not an overflow half way
    int16_t q = 0;
    ASSERT_EQ(Quiloma_Lee1(q), -1);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Metodo, 2);
    EXPECT_EQ(W.MDT_Color_Por_Pol, -1);
    EXPECT_DOUBLE_EQ(W.Vista_Estado.K, 1.0);
    EXPECT_EQ(W.CapaActual, 1); // the drawing had no layer: it gets "Puntos", current
    EXPECT_EQ(W.Ver_Flags.Terreno.Color_Finas, 48383);
    EXPECT_EQ(W.Ver_Flags.Terreno.Color_Maestras, 12631232);
    EXPECT_EQ(Sesion.Carga_En_Curso, 0);
    // the switch survives a pack: the record carries the encoded method
    Quiloma_Haz();
    EXPECT_EQ(Doc.Dibujos[1].Visualizacion.Ver_Flags.Terreno.MDT_Metodo, 25);

    d.Visualizacion.Ver_Flags.Terreno.MDT_Metodo = 7;
    Doc.Dibujos[1].Curvado_Datos.Ajustes.Usar_Ajustes = -1;
    Doc.Dibujos[1].Triangulos.NTri = 1;
    Doc.Dibujos[1].Visualizacion.Ver_Flags.Terreno.MDT_Metodo = 7;
    ASSERT_EQ(Quiloma_Lee1(q), -1);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Metodo, 0);
    EXPECT_EQ(W.MDT_Color_Por_Pol, 0);
    EXPECT_EQ(W.Ver_Flags.Terreno.Color_Finas, 0);  // the stored zeros stay
    EXPECT_EQ(W.Ver_Flags.Terreno.Curvas_Metodo, 1);
    EXPECT_EQ(Sesion.Carga_En_Curso, 0);
}

TEST(Empaquetado, DocumentoConservaSuTexto) {
    obra(2);
    Doc.Dibujos[2].Tipo = tipos::Otros;
    Doc.Dibujos[2].Dibujo_Opciones = QStringLiteral("Listado de volúmenes");
    W.Ver_Bloques = 1;
    M_Dibujo_Pon(2, 0);
    EXPECT_EQ(Fichero_Estado.Texto_Documento, QStringLiteral("Listado de volúmenes"));
    Fichero_Estado.Texto_Documento += QStringLiteral(" (2)");
    M_Dibujo_Pon(1, 0);
    // packing stores the text whole: no digit over its first character
    EXPECT_EQ(Doc.Dibujos[2].Dibujo_Opciones, QStringLiteral("Listado de volúmenes (2)"));
}

TEST(Empaquetado, InstantaneaSinCurvasYCompartida) {
    obra(1);
    for (int i = 0; i < 100; ++i) Punto_crea(QString::number(i), i, i, 0, QString(), 0);
    W.Curvado_Datos.NCurvas = 1;
    W.Curvado_Datos.Curvas.Redim(1);
    W.Ver_Flags.Terreno.Color_Finas = 5;
    ASSERT_EQ(Quiloma_Haz_rapido(), -1);
    const Dibujo& c = Sesion.Dibujo_Copia;
    EXPECT_EQ(c.Curvado_Datos.NCurvas, 0);
    EXPECT_EQ(c.Curvado_Datos.Ajustes.Color_Finas, 5);
    EXPECT_TRUE(c.Puntos.PtoX.Comparte_Con(W.PtoX));  // copy-on-write: no copy taken
}
