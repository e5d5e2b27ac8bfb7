#include "commands/despachador.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "model/arbol_ordenes.h"
#include "model/arbol_trabajo.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra;
using prueba::Obra_Lista;

namespace {

const QString P = tipos::Planta, L = tipos::Longitudinal, T = tipos::Perfil;

void obra(const std::vector<std::pair<QString, QString>>& d, int32_t activo) {
    Obra(d, activo);
    Arbol_de_Trabajo();
}

QStringList menu_visible() {
    QStringList r;
    for (const Arbol_Menu_Entrada& e : Arbol_Estado.Menu)
        if (e.Visible && e.Padre.isEmpty() && e.Texto != u"-") r << e.Texto;
    return r;
}

void menu() { TreeView1_MouseDown(2, 0, 5, 5); }

} // namespace

TEST(Arbol_Ordenes, ClickOpensADrawingAndAGroupOpensNothing) {
    obra({{P, "a"}, {P, "b"}, {L, "c"}, {P, "d"}, {P, "e"}}, 1);
    TreeView1_NodeClick("LON");
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Arbol_Estado.Arbol_Indice, 0);
    EXPECT_EQ(Arbol_Estado.Modelo.labClase, "a");
    TreeView1_NodeClick("X3");
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(Arbol_Estado.Arbol_Clave, "X3");
    EXPECT_EQ(Arbol_Estado.Modelo.labArbol, "LONGITUDINAL - ");
    EXPECT_EQ(Arbol_Estado.Modelo.labD, "3 / 5");
}

// The position label reads the same after a click as after a rebuild: the hidden data drawing,
// wherever it lies, takes no place and is not counted, so the last drawing is never past the count.
TEST(Arbol_Ordenes, ClickAndRebuildGiveOnePositionLabel) {
    const QString D = tipos::Datos1;
    const struct {
        std::vector<std::pair<QString, QString>> dibujos;
        const char* clave;
        const char* etiqueta;
    } casos[] = {
        {{{P, "a"}, {P, "b"}, {P, "c"}, {D, "d"}}, "X3", "3 / 3"},
        {{{D, "d"}, {P, "a"}, {P, "b"}, {P, "c"}}, "X4", "3 / 3"},
        {{{P, "a"}, {D, "d"}, {P, "b"}, {L, "c"}}, "X1", "1 / 3"},
        {{{P, "a"}, {D, "d"}, {P, "b"}, {L, "c"}}, "X4", "3 / 3"},
    };
    for (const auto& c : casos) {
        obra(c.dibujos, 1);
        TreeView1_NodeClick(QString::fromLatin1(c.clave));
        EXPECT_EQ(Arbol_Estado.Modelo.labD, c.etiqueta) << c.clave;
        Arbol_de_Trabajo();
        EXPECT_EQ(Arbol_Estado.Modelo.labD, c.etiqueta) << c.clave;
        EXPECT_EQ(Arbol_Posicion_Texto(Doc, Doc.Dibujo_Actual), c.etiqueta) << c.clave;
    }
}

TEST(Arbol_Ordenes, ContextMenuOffersWhatTheTickModeAllows) {
    obra({{P, "Dibujo_1"}, {P, "b"}, {P, "c"}, {tipos::Seccion, "s"}}, 1);
    TreeView1_NodeClick("X1");
    menu();
    EXPECT_EQ(menu_visible(), QStringList({"Renombrar <Dibujo_1>", "Cambiar de Carpeta <Dibujo_1>",
                                           "Duplicar  <Dibujo_1>", "Crear un dibujo vacio de... ",
                                           "Editor General de Dibujos", "Importar Sección Tipo desde Galería",
                                           "Importar Dibujo de Quiloma (*.Top)", "Exportar dibujo a fichero (*.Top)",
                                           "Eliminar Dibujos -> Activar casillas "}));
    TreeView1_NodeClick("X4");
    menu();
    EXPECT_TRUE(menu_visible().contains("Exportar Sección Tipo a la Galeria"));

    // Choosing the delete entry turns tick mode on; then it only offers deletion.
    Arbol_Menu_Elige("mn_arb_Eliminar");
    EXPECT_EQ(Arbol_Estado.Casillas, -1);
    menu();
    EXPECT_EQ(menu_visible(), QStringList({"Selecciona los Dibujos a eliminar"}));
    TreeView1_NodeCheck("X1", true);
    menu();
    EXPECT_EQ(menu_visible(), QStringList({"Eliminar 1 dibujo selecionado"}));
    for (const char* k : {"X1", "X2", "X3"}) TreeView1_NodeCheck(k, true);
    menu();
    EXPECT_EQ(menu_visible(), QStringList({"Eliminar 3 dibujos selecionados"}));

    // Tick mode on with nothing ticked: the entry turns it off and reloads the active drawing.
    for (const char* k : {"X1", "X2", "X3"}) TreeView1_NodeCheck(k, false);
    TreeView1_NodeCheck("PTL", false);
    Punto_crea("1", 0, 0, 0, QString(), 0);
    Arbol_Menu_Elige("mn_arb_Eliminar");
    EXPECT_EQ(Arbol_Estado.Casillas, 0);
    EXPECT_EQ(Doc.NDibujos, 4);
    EXPECT_EQ(W.NPuntos, 1);   // packed before, reloaded after: the edit is kept
}

TEST(Arbol_Ordenes, DeletingTickedDrawings) {
    // A ticked group deletes exactly its drawings; the group's own tick adds nothing.
    obra({{P, "a"}, {L, "l1"}, {P, "b"}, {L, "l2"}}, 1);
    Arbol_Casillas_Pon(true);
    TreeView1_NodeCheck("LON", true);
    Dibujos_Elimina_Seleccion();
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "PLANTA:b"}));
    EXPECT_EQ(Arbol_Estado.Casillas, 0);

    // Drawings 2 and 3 of five, drawing 5 active: it follows its record to index 3.
    obra({{P, "1"}, {P, "2"}, {P, "3"}, {P, "4"}, {P, "5"}}, 5);
    Arbol_Casillas_Pon(true);
    TreeView1_NodeCheck("PTL", true);
    for (const char* k : {"X1", "X4", "X5"}) TreeView1_NodeCheck(k, false);
    Dibujos_Elimina_Seleccion();
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:1", "PLANTA:4", "PLANTA:5"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    // The active drawing itself deleted: drawing 1 takes over.
    Arbol_Casillas_Pon(true);
    TreeView1_NodeCheck("X3", true);
    Dibujos_Elimina_Seleccion();
    EXPECT_EQ(Doc.Dibujo_Actual, 1);

    // Every drawing ticked and the save prompt cancelled: the work stays whole.
    obra({{P, "a"}, {P, "b"}}, 1);
    Punto_crea("1", 0, 0, 0, QString(), 0);
    Arbol_Casillas_Pon(true);
    TreeView1_NodeCheck("PTL", true);
    prueba::Guion().respuestas.push_back(msg::RespCancelar);
    Dibujos_Elimina_Seleccion();
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "PLANTA:b"}));
}

TEST(Arbol_Ordenes, DeleteKey) {
    auto& g = prueba::Guion();
    // On a drawing node: deleted at once.
    obra({{P, "a"}, {L, "l"}, {P, "b"}}, 1);
    Arbol_Seleccion_Pon("X3");
    TreeView1_KeyDown(46, 0);
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "LONGITUDINAL:l"}));
    EXPECT_TRUE(g.Textos().isEmpty());

    // On a group of four: asked first; No keeps them; an arrow key asks nothing.
    obra({{L, "l"}, {P, "1"}, {P, "2"}, {P, "3"}, {P, "4"}}, 1);
    Arbol_Seleccion_Pon("PTL");
    TreeView1_KeyDown(40, 0);
    EXPECT_TRUE(g.Textos().isEmpty());
    g.respuestas.push_back(msg::RespNo);
    TreeView1_KeyDown(46, 0);
    EXPECT_EQ(g.Textos(), QStringList({"¿Quieres borrar la carpeta con 4 Dibujos?"}));
    EXPECT_EQ(g.mostrados.back().titulo, "Borrar Dibujos");
    EXPECT_EQ(Doc.NDibujos, 5);
    g.respuestas.push_back(msg::RespSi);
    TreeView1_KeyDown(48, 0);
    EXPECT_EQ(Obra_Lista(), QStringList({"LONGITUDINAL:l"}));

    // The axis group deletes the profiles of its own axis; the sheet formats' group deletes the
    // formats, never the active drawing.
    obra({{P, "p"}, {T, "a1"}, {T, "a2"}, {tipos::Bloque, "*A3"}, {tipos::Bloque, "blq"}}, 1);
    Doc.Dibujos[2].Perfil_Bloque.Eje = 1;
    Doc.Dibujos[3].Perfil_Bloque.Eje = 2;
    Sesion.Eje_Actual = 1;
    Arbol_de_Trabajo();
    for (const char* k : {"PER2", "BLF"}) {
        Arbol_Seleccion_Pon(k);
        g.respuestas.push_back(msg::RespSi);
        TreeView1_KeyDown(46, 0);
    }
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:p", "PERFIL:a1", "BLOQUE:blq"}));
}

TEST(Arbol_Ordenes, Duplicate) {
    auto& g = prueba::Guion();
    obra({{P, "a"}, {L, "Eje 1"}, {T, "t"}}, 2);
    Doc.Dibujos[3].Perfil_Bloque.Eje = 2;
    Punto_crea("1", 0, 0, 0, QString(), 0);
    TreeView1_NodeClick("X2");
    Arb_Duplicar(Arbol_Estado.Arbol_Clave);
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "LONGITUDINAL:Eje 1", "PERFIL:t", "LONGITUDINAL:Eje 1 copia"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 4);
    EXPECT_EQ(Doc.Dibujos[4].Puntos.NPuntos, 1);
    EXPECT_EQ(Arbol_Estado.Modelo.Seleccion, "X4");

    Arb_Duplicar("PTL");
    EXPECT_EQ(g.Textos(), QStringList({"No se puede duplicar una carpeta, seleciona un dibujo"}));
    EXPECT_EQ(g.mostrados.back().titulo, "Arbol de dibujos:");
    // The axis group is no refused folder: the active drawing is duplicated.
    Arb_Duplicar("PER2");
    EXPECT_EQ(Doc.NDibujos, 5);
    EXPECT_EQ(Doc.Dibujos[5].Nombre, "Eje 1 copia copia");
}

TEST(Arbol_Ordenes, RenameAndChangeFolder) {
    auto& g = prueba::Guion();
    obra({{P, "a"}, {tipos::Otros, "doc"}}, 2);
    // A document keeps its kind when no folder is chosen.
    g.propiedades.push_back({false, {{1, "informe"}}});
    Arb_CambiarNombre("X2");
    ASSERT_EQ(g.formularios.size(), 1u);
    EXPECT_EQ(g.formularios[0].titulo, "Cambiar Nombre / Carpeta");
    EXPECT_EQ(g.formularios[0].campos[1].elementos,
              QStringList({"PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "BLOQUE"}));
    EXPECT_EQ(g.formularios[0].campos[1].seleccion, 0);
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "OTROS:informe"}));

    // Choosing "BLOQUE" moves a plan to the blocks group.
    TreeView1_NodeClick("X1");
    g.propiedades.push_back({false, {{2, "5"}}});
    Arb_CambiarNombre("X1");
    EXPECT_EQ(g.formularios[1].campos[1].seleccion, 1);
    EXPECT_EQ(Obra_Lista(), QStringList({"BLOQUE:a", "OTROS:informe"}));
    EXPECT_NE(Arbol_Estado.Modelo.Busca("BLQ"), nullptr);

    // Hostile names are refused and change nothing; so does a cancel.
    for (const QString& nombre : {QString(), QStringLiteral("   "), QStringLiteral("a\r\nb"), QStringLiteral("中文"),
                                  QString(300, u'x')}) {
        g.propiedades.push_back({false, {{1, nombre}, {2, "1"}}});
        int16_t cancelado = 0;
        Dibujo_Renombrar(cancelado);
        EXPECT_EQ(cancelado, -1);
        EXPECT_TRUE(g.Textos().back().startsWith("Nombre de dibujo no válido: "));
    }
    g.propiedades.push_back({true, {}});
    int16_t cancelado = 0;
    Dibujo_Renombrar(cancelado);
    EXPECT_EQ(cancelado, -1);
    EXPECT_EQ(Obra_Lista(), QStringList({"BLOQUE:a", "OTROS:informe"}));

    // Folders are neither renamed nor exported.
    Arb_CambiarNombre("PTL");
    EXPECT_EQ(g.Textos().back(), "No se puede cambiar el nombre de la carpeta");
    Arb_Exportar("OTR");
    EXPECT_EQ(g.Textos().back(), "Selecciona un dibujo y no una carpeta");
}

TEST(Arbol_Ordenes, ProfilesOfTheCurrentAxis) {
    auto& g = prueba::Guion();
    Sesion.Eje_Actual = 1;
    obra({{P, "p"}, {L, "l"}}, 2);
    int16_t sin_preguntar = 0;
    EXPECT_EQ(Perfiles_Elimina(sin_preguntar, 0), -1);
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_TRUE(g.Textos().isEmpty());
    // A single section of the axis is offered for deletion too.
    obra({{P, "p"}, {T, "t1"}, {L, "l"}}, 3);
    g.respuestas.push_back(msg::RespSi);
    Perfiles_Elimina(sin_preguntar, 0);
    EXPECT_EQ(g.Textos().back(), "Exiten 1 Perfiles Transversales que se eliminaran\r\n¿Quieres continuar?");
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:p", "LONGITUDINAL:l"}));

    obra({{T, "1"}, {T, "2"}, {P, "p"}, {T, "3"}, {T, "4"}, {T, "5"}, {L, "l"}}, 7);
    g.respuestas.push_back(msg::RespNo);
    Perfiles_Elimina(sin_preguntar, 0);
    EXPECT_EQ(g.Textos().back(), "Exiten 5 Perfiles Transversales que se eliminaran\r\n¿Quieres continuar?");
    EXPECT_EQ(sin_preguntar, -1);
    EXPECT_EQ(Doc.NDibujos, 7);
    sin_preguntar = 0;
    g.respuestas.push_back(msg::RespSi);
    Perfiles_Elimina(sin_preguntar, 0);
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:p", "LONGITUDINAL:l"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 2);   // the longitudinal drawing stays active
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) EXPECT_FALSE(Doc.Dibujos[i].Nombre.startsWith("+++"));
}

TEST(Arbol_Ordenes, RemovingOneRecord) {
    Obra({{P, "a"}, {P, "b"}, {P, "c"}}, 3);
    Dibujo_Elimina(0);
    EXPECT_EQ(Doc.NDibujos, 3);
    Dibujo_Elimina(3);
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "PLANTA:b"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    Dibujo_Elimina(1);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
}
