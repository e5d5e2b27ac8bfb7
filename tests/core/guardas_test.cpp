#include "work/seleccion_estado.h"
#include "core/colores.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "model/puntos_renumera.h"
#include "view/impresora.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Guardas, MessagesOfTheEntityGuards) {
    auto& g = prueba::Guion();
    const QString t = QStringLiteral("Orden");
    EXPECT_EQ(Hay_Puntos(t), 0);
    EXPECT_EQ(Hay_Polilineas(t), 0);
    EXPECT_EQ(Hay_Textos(t), 0);
    EXPECT_EQ(Hay_MDT(t), 0);
    EXPECT_EQ(Hay_MDT2(t), 0);
    EXPECT_EQ(Hay_Curvado_Suavizado(t), 0);
    EXPECT_EQ(Hay_Datos(t), 0);
    EXPECT_EQ(Hay_Seleccion(t), 0);
    EXPECT_EQ(g.Textos(), (QStringList{"No hay Puntos", "No hay polilineas", "No hay textos", "No hay MDT creado",
                                        "No hay MDT creado", "No hay curvado suavizado creado",
                                        "No hay puntos,ni polilineas,ni MDT"}));
    for (const auto& m : g.mostrados) {
        EXPECT_EQ(m.titulo, t);
        EXPECT_EQ(m.estilo, msg::Informacion);
    }
}

TEST(Guardas, PassWhenThereIsSomething) {
    auto& g = prueba::Guion();
    W.NPuntos = 1;
    EXPECT_EQ(Hay_Puntos(QString()), -1);
    EXPECT_EQ(Hay_Datos(QString()), 0);
    EXPECT_EQ(g.Textos().last(), QStringLiteral("No hay polilineas,ni MDT"));
    W.NPuntos = 0;
    W.NPol = 1;
    EXPECT_EQ(Hay_Datos(QString()), 0);
    EXPECT_EQ(g.Textos().last(), QStringLiteral("No hay puntos,ni MDT"));
    W.NPuntos = 2;
    EXPECT_EQ(Hay_Datos(QString()), 0);
    EXPECT_EQ(g.Textos().last(), QStringLiteral("No hay MDT creado"));
    // NTri -1 is not "exactly 0": Hay_Datos passes where Hay_MDT does not.
    W.NTri = -1;
    const auto antes = g.mostrados.size();
    EXPECT_EQ(Hay_Datos(QString()), -1);
    EXPECT_EQ(g.mostrados.size(), antes);
    EXPECT_EQ(Hay_MDT(QString()), 0);
    // A 3D solid counts for Hay_MDT2.
    W.NTri = 0;
    W.Poli_Datos.Redim(1);
    W.Poli_Datos[1].Vertices.Redim(2);
    W.Poli_Datos[1].Vertices[0] = -71;
    EXPECT_EQ(Hay_MDT2(QString()), -1);
    Seleccion.NSelTex = 1;
    EXPECT_EQ(Hay_Seleccion(QString()), -1);
}

TEST(Guardas, Es_Planta) {
    auto& g = prueba::Guion();
    Doc.NDibujos = 3;
    Doc.Dibujos.Redim(3);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[2].Tipo = tipos::Longitudinal;
    Doc.Dibujos[3].Tipo = tipos::Datos1;
    Doc.Dibujo_Actual = 2;
    EXPECT_EQ(Es_Planta(QStringLiteral("Eje")), 0);
    EXPECT_EQ(g.Textos().last(), QStringLiteral("Debes estar en un dibujo de Planta"));
    // The work's plan drawing recorded in DATOS1: from the profile we move to it and pass.
    Doc.Dibujos[3].Textos.Texto_Datos.Redim(121);
    Doc.Dibujos[3].Textos.Texto_Datos[121].Capa = 1;
    EXPECT_EQ(Es_Planta(QStringLiteral("Eje")), -1);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    // On the plan itself the terrain model is required.
    EXPECT_EQ(Es_Planta(QStringLiteral("Eje")), 0);
    EXPECT_EQ(g.Textos().last(), QStringLiteral("No hay MDT creado"));
    W.NTri = 1;
    EXPECT_EQ(Es_Planta(QStringLiteral("Eje")), -1);
}

TEST(Guardas, Es_Planta_CreaElDibujoDeDatos) {
    // A work without the hidden road data drawing gets it, and the guard reads it (no plan
    // recorded, so a profile is refused).
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim(2);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[2].Tipo = tipos::Longitudinal;
    Doc.Dibujo_Actual = 2;
    EXPECT_EQ(Es_Planta(QStringLiteral("Eje")), 0);
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujos[3].Tipo, tipos::Datos1);
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    EXPECT_EQ(Es_Planta(QStringLiteral("Eje")), 0);
    EXPECT_EQ(Doc.NDibujos, 3);
}

TEST(Envoltorios, InputBoxesAndColours) {
    auto& g = prueba::Guion();
    g.entradas.push_back(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(Ext_Pide_Numero(3, QStringLiteral("Altura")), 12.5);
    g.entradas.push_back(QString()); // cancelled: not the default, which would run the command
    EXPECT_EQ(Ext_Pide_Numero2(3, QStringLiteral("Altura"), 2), -0.0007) << "callers tell a cancel by this answer";
    g.entradas.push_back(QStringLiteral("abc"));
    EXPECT_EQ(Ext_Pide_Texto3(QStringLiteral("d"), QStringLiteral("T"), {QStringLiteral("a"), QStringLiteral("b")}),
              QStringLiteral("abc"));
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("a\r\nb"));
    EXPECT_EQ(Ext_Color_Convierte(Color_RGB(255, 0, 0)), 1);
    EXPECT_EQ(Ext_Color_Convierte(Color_RGB(250, 250, 250)), 7);
    EXPECT_EQ(Ext_Color_Convierte(Color_RGB(0, 0, 250)), 5);
    EXPECT_EQ(Color_ACI_RGB(10), Color_RGB(255, 0, 0));
    EXPECT_EQ(Color_ACI_RGB(21), Color_RGB(255, 159, 127));
    EXPECT_EQ(Color_ACI_RGB(22), Color_RGB(204, 51, 0));
    Impresoras.Lista = [] { return QStringList{QStringLiteral("Oficina")}; };
    Show_Printer0();
    EXPECT_EQ(g.mostrados.back().tipo, QStringLiteral("impresora"));
}

// A terrain model of one triangle (NTri 0, its corners in slot 0) is a model wherever one is
// asked for; an empty slot 0 or NTri -1 are none. Dropping a point of
// the one triangle leaves no model.
TEST(Guardas, OneTriangleIsAModel) {
    W.NPuntos = 3;
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(0);
    W.NTri = 0;
    EXPECT_FALSE(Hay_Triangulos(W));
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    EXPECT_TRUE(Hay_Triangulos(W));
    EXPECT_EQ(Hay_MDT(QString()), -1);
    EXPECT_EQ(Hay_MDT2(QString()), -1);
    W.NTri = -1;
    EXPECT_FALSE(Hay_Triangulos(W));
    W.NTri = 0;
    Triangulos_Quita_Punto(W, 2);
    EXPECT_FALSE(Hay_Triangulos(W));
    EXPECT_EQ(W.NTri, -1);
    W.NTri = 0;
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(0);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    Sin_Triangulos(W);
    EXPECT_EQ(W.NTri, 0);
    EXPECT_FALSE(Hay_Triangulos(W));
}
