// Block instances edited, moved and deleted; a block drawing's name and base point.
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "model/bloques_editar.h"
#include "textos/obra_textos.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Plan drawing 1 with a plain point 1 at (100, 100) and instances at (200, 200) and (300, 300);
// block drawing 2 "Arbol" with two points, its base at (5, 5).
void obra_instancias() {
    Obra_Textos();
    Punto_crea(QStringLiteral("1"), 100, 100, 0, QString(), 1);
    Punto_crea(QString(), 200, 200, 0, QStringLiteral("**Arbol/2.00/50.00, junto al pozo"), 1);
    Punto_crea(QString(), 300, 300, 0, QStringLiteral("**Arbol"), 1);
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim(2);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[2].Tipo = tipos::Bloque;
    Doc.Dibujos[2].Nombre = QStringLiteral("Arbol");
}

} // namespace

TEST(Bloque_Editar, EscalaYGiroDeUnaInstancia) {
    obra_instancias();
    Ejecuta_Orden(QStringLiteral("9253"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Insertar_Edita"));
    Clic(100, 100);                                              // a plain point is not a candidate
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Debes seleccionar un punto (rojo) que tenga un bloque asociado"));
    struct Caso {
        const char *escala, *giro, *codigo;
    };
    for (const Caso& c : {Caso{"1", "50", "**Arbol/1/50.00, junto al pozo"}, Caso{"0", "0", "**Arbol, junto al pozo"},
                          Caso{"2", "0", "**Arbol/2.00, junto al pozo"}}) {
        Responde({{2, QString::fromUtf8(c.escala)}, {3, QString::fromUtf8(c.giro)}});
        Clic(201, 201);
        EXPECT_EQ(W.PtoCod[2], QString::fromUtf8(c.codigo));
    }
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Editar Bloques Insertados:"));
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("Arbol"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Insertar_Edita"));
    Cancela();
    Clic(201, 201);
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("**Arbol/2.00, junto al pozo"));
}

TEST(Bloque_Editar, BorrarUnoYTodosYDeshacer) {
    obra_instancias();
    Ejecuta_Orden(QStringLiteral("9257"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("EliminaBloque"));
    Clic(100, 100);
    EXPECT_EQ(W.NPuntos, 3);
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Debes seleccionar un punto (rojo) que tenga un bloque asociado"));
    Clic(300, 300);
    ASSERT_EQ(W.NPuntos, 2);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    Ejecuta_Orden(QStringLiteral("1831"));                      // undo brings it back with its code
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("**Arbol"));

    // All instances: only codes that begin with "**".
    W.PtoCod[1] = QStringLiteral("A**B");
    Ejecuta_Orden(QStringLiteral("9261"));
    ASSERT_EQ(W.NPuntos, 1);
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("A**B"));
    Ejecuta_Orden(QStringLiteral("1831"));
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("**Arbol/2.00/50.00, junto al pozo"));
}

TEST(Bloque_Editar, MoverUnaInstancia) {
    obra_instancias();
    Ejecuta_Orden(QStringLiteral("9256"));
    Clic(300, 300);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("seleccion_mover_Pto"));
    Clic(400, 350);
    EXPECT_EQ(W.PtoX[3], 400);
    EXPECT_EQ(W.PtoY[3], 350);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("**Arbol"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("MoverBloque"));   // ready for the next block
}

TEST(Bloque_Editar, NombreYPuntoBaseDeUnBloque) {
    obra_instancias();
    // Outside a block drawing the base point is refused.
    Ejecuta_Orden(QStringLiteral("9262"));
    Clic(50, 50);
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("El dibujo actual no es un Bloque"));
    // Inside: the nearest point, or the click.
    Doc.Dibujos[1].Tipo = tipos::Bloque;
    Doc.Dibujos[1].Nombre = QStringLiteral("Farola");
    Doc.Dibujos[2].Tipo = tipos::Planta;
    Doc.Dibujos[2].Puntos.NPuntos = 2;
    Doc.Dibujos[2].Puntos.PtoCod.Redim(2);
    Doc.Dibujos[2].Puntos.PtoCod[1] = QStringLiteral("**Farola/2.00");
    Doc.Dibujos[2].Puntos.PtoCod[2] = QStringLiteral("**Farolas");
    Ejecuta_Orden(QStringLiteral("9262"));
    Clic(101, 101);
    EXPECT_EQ(W.PtoX[0], 100);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    Ejecuta_Orden(QStringLiteral("9262"));
    Clic(50, 60);
    EXPECT_EQ(W.PtoX[0], 50);
    EXPECT_EQ(W.PtoY[0], 60);

    // The dialog: a new name reaches the instances of the block (and no other), typed coordinates
    // count when no point is named.
    Responde({{1, QStringLiteral("Farola alta")}, {3, QStringLiteral("7")}, {4, QStringLiteral("8")}, {5, QStringLiteral("0")}});
    Ejecuta_Orden(QStringLiteral("9253"));
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Propiedades Bloque:"));
    EXPECT_EQ(Doc.Dibujos[1].Nombre, QStringLiteral("Farola alta"));
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoCod[1], QStringLiteral("**Farola alta/2.00"));
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoCod[2], QStringLiteral("**Farolas"));
    EXPECT_EQ(W.PtoX[0], 7);
    EXPECT_EQ(W.PtoY[0], 8);
    Responde({{3, QStringLiteral("7")}, {5, QStringLiteral("3")}});
    Ejecuta_Orden(QStringLiteral("9253"));
    EXPECT_EQ(W.PtoX[0], 300);                                   // a point named: its place
}
