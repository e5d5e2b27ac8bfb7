/*
 * Checks how the layer table of a drawing is filled, searched, updated and thinned out, and what a
 * deletion does to the entities that hang from a layer. A test starts from Capas_Obra, which fills
 * the global W with named layers, calls the model and reads W and Capas_Estado back. Layers are
 * numbered from 1; slot 0 carries a reserved name that has to survive. Deleting a layer closes the
 * gap, so later layers, points and polylines move down and references to them must follow. Dialog
 * answers and error reports pass through the Guion() script.
 */
#include "capas/capas_obra.h"
#include "model/capa_crear_dialogo.h"
#include "model/capa_elimina.h"
#include "model/capas_crea.h"
#include "model/capas_lista.h"
#include "platform/ajustes.h"

using namespace qlm;
using namespace qlm::prueba;

// The search respects case and trailing blanks, so "EJE" and "Eje " both fail to match "Eje" and a
// fifth layer is appended. "Muro" stands at 3 and 4: the update lands on 3, while 4 keeps the
// colour 1004 it started with.
TEST(Capas_crea, SearchMatchesTheExactNameOnlyAndUpdatesTheFirstOfTwins) {
    Capas_Obra({"EJE", "Eje ", "Muro", "Muro"});
    Capas_crea(QStringLiteral("Eje"), -1, 7, 0, 0, 2, -1, 0);
    ASSERT_EQ(W.NCapas, 5);
    EXPECT_EQ(W.Capa_Datos[5].Nombre, QStringLiteral("Eje"));

    Capas_crea(QStringLiteral("Muro"), 0, 99, 3, -1, 0, -1, 0);
    EXPECT_EQ(W.NCapas, 5);
    const Capa_Datos& m = W.Capa_Datos[3];
    EXPECT_EQ(m.Activa, 0);
    EXPECT_EQ(m.Color, 99);
    EXPECT_EQ(m.Tipo, 3);
    EXPECT_EQ(m.Grosor, 0.0f); // an update stores a width of 0 too
    EXPECT_EQ(W.CapaActual, 3);
    EXPECT_EQ(W.Capa_Datos[4].Color, 1004);
    EXPECT_EQ(Capas_Estado.Capas_Cambiadas, -1);
}

TEST(Capas_crea, AppendedWidthIsKeptOnlyWhenPositive) {
    Capas_Obra({"A"});
    // The seventh argument is 0 here, not -1 as in the updates above, so the repeated name N is
    // not matched and three layers are appended. Widths 0, -3 and 4 end as 0, 0 and 4 in layers 2
    // to 4.
    for (int16_t g : {0, -3, 4}) Capas_crea(QStringLiteral("N"), -1, 0, 0, 0, g, 0, 0);
    ASSERT_EQ(W.NCapas, 4);
    EXPECT_EQ(W.Capa_Datos[2].Grosor, 0.0f);
    EXPECT_EQ(W.Capa_Datos[3].Grosor, 0.0f);
    EXPECT_EQ(W.Capa_Datos[4].Grosor, 4.0f);
    EXPECT_EQ(W.CapaActual, 1);
}

TEST(Capas_crea, ReplaceDeletesTheOldLayerWithItsEntitiesAndAppendsLast) {
    Capas_Obra({"A", "B", "C"});
    // Points are numbered in order of creation: pa is 1, pb1 is 2, pb2 is 3 and pc is 4. Once B
    // goes with points 2 and 3, pc becomes 2, which is the second vertex expected below for the
    // surviving polyline.
    const int32_t pa = Punto_En(1), pb1 = Punto_En(2, 1), pb2 = Punto_En(2, 2), pc = Punto_En(3, 3);
    Pol_En(2, pb1, pb2);
    Pol_En(3, pa, pc);
    Texto_En(2);
    Texto_En(3);
    Capas_crea(QStringLiteral("B"), -1, 5, 0, 0, 0, 0, -1);
    EXPECT_EQ(Nombres(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(W.NPuntos, 2);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].Capa, 2); // C moved down
    EXPECT_EQ(W.Poli_Datos[1].Vertices[2], 2);
    ASSERT_EQ(W.NTex, 1);
    EXPECT_EQ(W.Texto_Datos[1].Capa, 2);
    EXPECT_EQ(W.PtoCapa[2], 2);

    Capas_crea(QStringLiteral("Nueva"), -1, 5, 0, 0, 0, 0, -1); // nothing to replace: appends
    EXPECT_EQ(W.NCapas, 4);
    EXPECT_EQ(W.Capa_Datos[0].Nombre, QStringLiteral("claves de la obra"));
}

TEST(Capas_crea, ALineTypeOutOfRangeIsReportedAndAddsNothing) {
    Capas_Obra({"A"});
    // 70000 does not fit in 16 bits. The failure must surface as one report through the script,
    // with the table still at its single layer.
    Capas_crea(QStringLiteral("X"), -1, 0, 70000, 0, 0, 0, 0);
    EXPECT_EQ(W.NCapas, 1);
    ASSERT_EQ(Guion().informes.size(), 1u);
    EXPECT_TRUE(Guion().informes[0].mensaje.startsWith(QStringLiteral("Capas_crea  - Error nº 6")));
}

TEST(Capas_Busca, NumberPropertyAndFindOrCreate) {
    Capas_Obra({"Eje", "Perimetro", "Perimetro_1"});
    EXPECT_EQ(Capa_Numero(QStringLiteral("Perimetro")), 2);
    EXPECT_EQ(Capa_Numero(QStringLiteral("perimetro")), 0);

    // Switched off beforehand, so the update, which asks for another colour and width, can be seen
    // to leave this flag alone. A name not yet in the table is appended instead, already on, and
    // its new number is returned.
    W.Capa_Datos[1].Activa = 0;
    EXPECT_EQ(Capa_Propiedad_Pon(QStringLiteral("Eje"), 65280, 0, -1, 2), 1);
    EXPECT_EQ(W.Capa_Datos[1].Activa, 0); // the on flag stays
    EXPECT_EQ(W.Capa_Datos[1].Color, 65280);
    EXPECT_EQ(W.CapaActual, 1);
    EXPECT_EQ(Capa_Propiedad_Pon(QStringLiteral("Ptos_Especiales"), 255, 1, 0, 0), 4);
    EXPECT_EQ(W.Capa_Datos[4].Activa, -1);

    QString n = QStringLiteral("Perimetro");
    // The name is passed by reference and comes back changed when it is taken. Both results fit a
    // last character replaced by 1: "Perimetro" gives "Perimetr1", and "Perimetro_1" gives itself.
    EXPECT_EQ(Capa_Busca_Crea(n, 0, 1, 0, 0), 5);
    EXPECT_EQ(n, QStringLiteral("Perimetr1"));
    n = QStringLiteral("Perimetro_1");
    EXPECT_EQ(Capa_Busca_Crea(n, 0, 1, 0, 0), 6);
    EXPECT_EQ(n, QStringLiteral("Perimetro_1")); // a namesake: the new name is not tested again
}

TEST(Capa_Elimina, OutOfRangeChangesNothingAndTheCurrentLayerIsBounded) {
    Capas_Obra({"A", "B", "C"});
    // 0 and 4 lie just outside the valid range 1 to 3.
    Capa_Elimina(0);
    Capa_Elimina(4);
    EXPECT_EQ(W.NCapas, 3);
    W.CapaActual = 3;
    Capa_Elimina(3);
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.CapaActual, 2);
    W.CapaActual = 2;
    Capa_Elimina(1); // the number is only bounded to the one layer left
    EXPECT_EQ(W.CapaActual, 1);
    EXPECT_EQ(W.Capa_Datos[0].Nombre, QStringLiteral("claves de la obra"));
}

TEST(Capa_Elimina, PointsOfTheLayerLeaveThePolylinesOfOtherLayersAndReferencesAreRenumbered) {
    Capas_Obra({"A", "B"});
    const int32_t a1 = Punto_En(1, 1), b1 = Punto_En(2, 2), a2 = Punto_En(1, 3), a3 = Punto_En(1, 4);
    Arreglo<int32_t> v;
    v.Redim(3);
    // Vertices 1, 2, 4 mix both layers. Deleting layer 2 removes point 2, which leaves 1, 4,
    // renumbered to 1, 3.
    v[1] = a1, v[2] = b1, v[3] = a3;
    Pol_crea_de_Ptos(3, v, 1);
    Pol_En(2, b1, b1);
    // NTri is the last triangle index, not a count, because these arrays start at 0. Here 1 means
    // two triangles, and the 0 expected after the deletion means that one remains.
    W.NTri = 1;
    W.Tri1.Redim(1), W.Tri2.Redim(1), W.Tri3.Redim(1);
    W.Tri1[0] = a1, W.Tri2[0] = a2, W.Tri3[0] = a3;
    W.Tri1[1] = a1, W.Tri2[1] = a3, W.Tri3[1] = b1; // uses the deleted point: goes
    Capa_Elimina(2);
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.NPuntos, 3);
    ASSERT_EQ(W.NPol, 1);
    ASSERT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[1], 1);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[2], 3); // a3 moved down from 4 to 3
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri3[0], 3);
    EXPECT_EQ(Seleccion.NSelPto, 0);
}

TEST(LISTA_DE_CAPAS, GivesAnEmptyTableARedPuntosAndOnlyMarksOtherwise) {
    Capas_Obra({});
    LISTA_DE_CAPAS();
    ASSERT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Puntos"));
    EXPECT_EQ(W.Capa_Datos[1].Color, 255);
    EXPECT_EQ(W.CapaActual, 1);
    // Cleared so that the mark checked below can come only from the second call, which must not
    // add another layer.
    Capas_Estado.Capas_Cambiadas = 0;
    LISTA_DE_CAPAS();
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(Capas_Estado.Capas_Cambiadas, -1);
}

TEST(Capa_Crear_Dialogo, ProposesANameAndKeepsTheChosenColour) {
    Capas_Obra({"A", "B", "C"});
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Capas"), QStringLiteral("crear capa"), 12345);
    // Answers are keyed from 1 while campos counts from 0: key 1 is the name, 2 the colour, 3 the
    // width. The stored 12345 is merely the proposal; the chosen 654321 goes to the layer and
    // replaces the setting.
    Guion().propiedades.push_back({false, {{1, QStringLiteral("Zanja")}, {2, QStringLiteral("654321")}, {3, QStringLiteral("4")}}});
    Ejecuta_Orden(QStringLiteral("2411"));
    ASSERT_EQ(Guion().formularios.size(), 1u);
    const auto& f = Guion().formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Crear capa:"));
    ASSERT_EQ(f.campos.size(), 4u);
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("Capa_3"));
    EXPECT_EQ(f.campos[1].tipo, campo::Color);
    EXPECT_EQ(f.campos[1].valor, QStringLiteral("12345"));
    EXPECT_EQ(f.campos[2].elementos.size(), 15);
    EXPECT_EQ(f.campos[2].seleccion, 1);
    ASSERT_EQ(W.NCapas, 4);
    EXPECT_EQ(W.Capa_Datos[4].Nombre, QStringLiteral("Zanja"));
    EXPECT_EQ(W.Capa_Datos[4].Color, 654321);
    EXPECT_EQ(W.Capa_Datos[4].Grosor, 4.0f);
    EXPECT_EQ(W.Capa_Datos[4].Tipo, 0);
    EXPECT_EQ(W.CapaActual, 4);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Capas"), QStringLiteral("crear capa"), 0),
              QStringLiteral("654321"));
}

TEST(Capa_Crear_Dialogo, AnEmptyNameOrACancelCreatesNothing) {
    Capas_Obra({"A"});
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Capas"), QStringLiteral("crear capa"), QStringLiteral("nada"));
    // The empty name comes with a colour, 77, to show that a rejected form does not store its
    // colour either. The second script entry is the cancel.
    Guion().propiedades.push_back({false, {{1, QString()}, {2, QStringLiteral("77")}}});
    Capa_Crear_Dialogo();
    Guion().propiedades.push_back({true, {}});
    Capa_Crear_Dialogo();
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Capas"), QStringLiteral("crear capa"), QStringLiteral("nada")),
              QStringLiteral("nada"));
}
