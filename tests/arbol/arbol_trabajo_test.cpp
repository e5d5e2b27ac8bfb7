#include "work/constructores.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "model/arbol_trabajo.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra;

namespace {

// Groups as "KEY:text" and drawings as "  KEY:text@image", in tree order.
QStringList arbol() {
    QStringList r;
    for (const Arbol_Nodo& n : Arbol_Estado.Modelo.Nodos)
        r << (n.Padre.isEmpty() ? n.Clave + u':' + n.Texto
                                : QStringLiteral("  ") + n.Clave + u':' + n.Texto + u'@' + QString::number(n.Imagen));
    return r;
}

void eje(int32_t i, int32_t e) { Doc.Dibujos[i].Perfil_Bloque.Eje = e; }

void marca_tipo(int32_t dibujo, int32_t codigo) {
    Poli_Datos p;
    p.NVertices = 0;
    p.Vertices.Redim(0);
    p.Vertices[0] = codigo;
    Conjunto_Polilineas& c = Doc.Dibujos[dibujo].Polilineas;
    c.NPol = 1;
    c.Poli_Datos.Redim(1);
    c.Poli_Datos[1] = p;
}

} // namespace

TEST(Arbol_de_Trabajo, GroupsKeysCountsAndImages) {
    Obra({{tipos::Perfil, "t3a"}, {"PLANTA", "p1"}, {"LONG", "l1"}, {tipos::Bloque, "b1"}, {tipos::Perfil, "t12"},
          {tipos::Bloque, "*A3"}, {tipos::Perfil, "t3b"}, {"", "vacio"}, {tipos::Seccion, "s1"},
          {tipos::Otros, "doc"}, {tipos::Planos, "pl"}, {"RARO", "x"}, {"PERF", "t0"}},
         2);
    eje(1, 3), eje(5, 12), eje(7, 3);
    marca_tipo(9, -500);
    marca_tipo(3, -400);
    Arbol_de_Trabajo();
    EXPECT_EQ(arbol(), QStringList({"PTL:PLANTAS  (2)",         "  X2:p1@30",   "  X8:vacio@30",
                                    "LON:LONGITUDINALES (1)",   "  X3:l1@37",   "SEC:SECCION TIPO (1)",
                                    "  X9:s1@36",               "PER3:PERFILES EJE 3 (2)",
                                    "  X1:t3a@33",              "  X7:t3b@33",  "PER12:PERFILES EJE12 (1)",
                                    "  X5:t12@33",              "PER1:PERFILES EJE 1 (1)",
                                    "  X13:t0@33",              "BLQ:BLOQUES (1)", "  X4:b1@34",
                                    "BLF:FORMATOS DIM (1)",     "  X6:*A3@34",  "PLN:PLANOS (1)",
                                    "  X11:pl@35",              "OTR:DOCUMENTOS (1)", "  X10:doc@29"}));
    // Old codes are rewritten in the records, axis 0 becomes 1, an unknown kind is left out.
    EXPECT_EQ(Doc.Dibujos[3].Tipo, tipos::Longitudinal);
    EXPECT_EQ(Doc.Dibujos[13].Tipo, tipos::Perfil);
    EXPECT_EQ(Doc.Dibujos[13].Perfil_Bloque.Eje, 1);
    EXPECT_EQ(Doc.Dibujos[12].Tipo, "RARO");
    EXPECT_EQ(Arbol_Estado.Modelo.Expandir, "PTL");
    EXPECT_EQ(Arbol_Estado.Modelo.Seleccion, "X2");
    for (const Arbol_Nodo& n : Arbol_Estado.Modelo.Nodos)
        if (n.Padre.isEmpty()) {
            EXPECT_EQ(std::make_pair(n.Imagen, n.Imagen_Sel), std::make_pair(21, 20));
        }
    EXPECT_EQ(Sesion.Documento_Ocupado, 0);
}

TEST(Arbol_de_Trabajo, RepairsAndLabels) {
    // An empty work gets its one plan.
    Doc = Documento{};
    Arbol_de_Trabajo();
    EXPECT_EQ(arbol(), QStringList({"PTL:PLANTAS  (1)", "  X1:Dibujo_1@30"}));
    EXPECT_EQ(Arbol_Estado.Modelo.labD, "1 / 1");

    // Empty names become Dibujo_1 in the records; the hidden drawing before the active one is not
    // counted in the position.
    Obra({{tipos::Datos1, "d"}, {tipos::Planta, ""}, {tipos::Planta, "abcdefghij"}, {tipos::Planta, ""},
          {tipos::Planta, "e"}},
         3);
    Arbol_de_Trabajo();
    EXPECT_EQ(Doc.Dibujos[2].Nombre, "Dibujo_1");
    EXPECT_EQ(Doc.Dibujos[4].Nombre, "Dibujo_1");
    EXPECT_EQ(Arbol_Estado.Modelo.labD, "2 / 4");
    EXPECT_EQ(Arbol_Estado.Modelo.labArbol, "PLANTA - ");
    EXPECT_EQ(Arbol_Estado.Modelo.labClase, "abcdefghij" + QString(30, u' ') + "(3)");

    // A current hidden drawing is never shown: at index 1 the last drawing takes over, elsewhere
    // drawing 1.
    Obra({{tipos::Datos1, "d"}, {tipos::Planta, "a"}, {tipos::Planta, "b"}}, 1);
    Arbol_de_Trabajo();
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    Obra({{tipos::Planta, "a"}, {tipos::Datos1, "d"}, {tipos::Planta, "b"}}, 2);
    Arbol_de_Trabajo();
    EXPECT_EQ(Doc.Dibujo_Actual, 1);

    // A current drawing of a kind the tree does not show: nothing expanded or selected.
    Obra({{tipos::Planta, "a"}, {"RARO", "r"}}, 2);
    Arbol_de_Trabajo();
    EXPECT_TRUE(Arbol_Estado.Modelo.Expandir.isEmpty());
    EXPECT_TRUE(Arbol_Estado.Modelo.Seleccion.isEmpty());
    // Axes outside 1..99 are grouped by their own number, not lost.
    Obra({{tipos::Planta, "a"}, {tipos::Perfil, "neg"}, {tipos::Perfil, "big"}}, 1);
    eje(2, -4), eje(3, 150);
    Arbol_de_Trabajo();
    EXPECT_NE(Arbol_Estado.Modelo.Busca("PER-4"), nullptr);
    EXPECT_NE(Arbol_Estado.Modelo.Busca("PER150"), nullptr);
}

TEST(Arbol_de_Trabajo, TheActiveDrawingIsReadFromTheWorkingArrays) {
    Obra({{tipos::Seccion, "s"}, {tipos::Longitudinal, "l"}}, 1);
    Arbol_de_Trabajo();
    EXPECT_EQ(Arbol_Estado.Modelo.Busca("X1")->Imagen, 32);
    // The typical section is chosen in the working arrays, not packed yet.
    Punto_crea("1", 0, 0, 0, QString(), 0);
    Punto_crea("2", 1, 0, 0, QString(), 0);
    Pol_crea_2_Vertices(1, 2, 0);
    W.Poli_Datos[1].Vertices[0] = -500;
    EXPECT_EQ(Dibujo_Tiene_Rasante(1), -1);
    EXPECT_EQ(Dibujo_Tiene_Perfil_Rasante(1), 0);
    Arbol_de_Trabajo();
    EXPECT_EQ(Arbol_Estado.Modelo.Busca("X1")->Imagen, 36);
    W.Poli_Datos[1].Vertices[0] = 0;
    Arbol_de_Trabajo();
    EXPECT_EQ(Arbol_Estado.Modelo.Busca("X1")->Imagen, 32);
    // A polyline that cannot be read: skipped by the section test, the end of the grade-line test.
    Conjunto_Polilineas& c = Doc.Dibujos[2].Polilineas;
    c.NPol = 2;
    c.Poli_Datos.Redim(2);
    c.Poli_Datos[2].Vertices.Redim(0);
    c.Poli_Datos[2].Vertices[0] = -400;
    EXPECT_EQ(Dibujo_Tiene_Perfil_Rasante(2), 0);
    c.Poli_Datos[2].Vertices[0] = -500;
    EXPECT_EQ(Dibujo_Tiene_Rasante(2), -1);
}

TEST(Arbol_de_Trabajo, TickRules) {
    Obra({{tipos::Perfil, "a1"}, {tipos::Perfil, "b2"}, {tipos::Perfil, "c1"}, {tipos::Planta, "p"}}, 4);
    eje(1, 1), eje(2, 2), eje(3, 1);
    Arbol_de_Trabajo();
    Arbol_Casillas_Pon(true);
    Arbol_Modelo& m = Arbol_Estado.Modelo;
    auto marcado = [&](const char* k) { return m.Busca(k)->Marcado; };

    // Ticking the axis-1 group ticks its two drawings only, and turns it red.
    TreeView1_NodeCheck("PER1", true);
    EXPECT_TRUE(marcado("X1") && marcado("X3"));
    EXPECT_FALSE(marcado("X2"));
    EXPECT_EQ(m.Busca("PER1")->Color, 255);
    EXPECT_EQ(Arbol_Marcados(), std::vector<int32_t>({1, 3}));
    // Clearing one of them turns the group black; it keeps its tick.
    TreeView1_NodeCheck("X3", false);
    EXPECT_EQ(m.Busca("PER1")->Color, 0);
    EXPECT_TRUE(marcado("PER1"));
    TreeView1_NodeCheck("X3", true);
    EXPECT_EQ(m.Busca("PER1")->Color, 255);
    // Clearing the group clears its drawings.
    TreeView1_NodeCheck("PER1", false);
    EXPECT_FALSE(marcado("X1") || marcado("X3"));
    // A drawing of a cleared group ticks the group but leaves its colour.
    TreeView1_NodeCheck("X2", true);
    EXPECT_TRUE(marcado("PER2"));
    EXPECT_EQ(m.Busca("PER2")->Color, 0);
    // Turning the check boxes off clears every tick.
    Arbol_Casillas_Pon(false);
    EXPECT_TRUE(Arbol_Marcados().empty());
}
