/*
 * Exercises the layer list refresh, the merging of layers with equal names, the removal of empty
 * layers and the move of a selection to the current layer. Each test builds a drawing with
 * Capas_Obra, which resets W, the selection and Capas_Estado, puts entities on its layers and
 * reads the outcome back from those same globals. Layers count from 1 and rows in Filas from 0, so
 * row f[0] describes layer 1. Answers to questions have to be queued in Guion() before the call
 * that asks them.
 */
#include "capas/capas_obra.h"
#include "model/capas_actualiza.h"
#include "model/capas_agrupar.h"
#include "model/shell_estado.h"

using namespace qlm;
using namespace qlm::prueba;

TEST(CAPAS_ACTUALIZA, RowsCarryCountsToolTipsIconsAndCheckMarks) {
    Capas_Obra({"Muros", "Vacia", "Intersección"});
    for (int i = 0; i < 12; ++i) Punto_En(1, i);
    for (int i = 0; i < 3; ++i) Pol_En(1, 1, 2);
    Texto_En(3);
    // This layer is both empty and off, so its row shows the two effects at once: the tooltip for
    // an empty layer and the icon for one that is off.
    W.Capa_Datos[2].Activa = 0;
    Capas_Estado.Capas_Cambiadas = -1;
    CAPAS_ACTUALIZA();
    const auto& f = Capas_Estado.Filas;
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].Puntos, 12);
    EXPECT_EQ(f[0].Polilineas, 3);
    EXPECT_EQ(f[0].Textos, 0);
    // The tooltip leaves out kinds with a zero count: 12 points, 3 polylines and no texts give no
    // "Tex=" part.
    EXPECT_EQ(f[0].Consejo, QStringLiteral("Pun= 12  Pol= 3"));
    EXPECT_EQ(f[0].Icono, capa_icono::Relleno_Principal);
    EXPECT_EQ(f[0].Color, 1001);
    EXPECT_EQ(f[1].Consejo, QStringLiteral("Capa vacía"));
    EXPECT_EQ(f[1].Icono, capa_icono::Apagada);
    EXPECT_FALSE(f[1].Marcada);
    // The refresh also normalises the names: the accented letter becomes an underscore.
    EXPECT_EQ(f[2].Nombre, QStringLiteral("Intersecci_n"));
    EXPECT_EQ(f[2].Consejo, QStringLiteral("Tex= 1"));
    EXPECT_EQ(f[2].Icono, capa_icono::Relleno_Encendida);
    // Capas_Cuentas is indexed by layer number, unlike Filas, so layer 1 is element 1 here and
    // element 0 there.
    EXPECT_EQ(Capas_Estado.Capas_Cuentas[1].Polilineas, 3);
    EXPECT_EQ(Capas_Estado.Capas_Cambiadas, 0);
    EXPECT_EQ(Capas_Estado.Principal_Nombre, QStringLiteral("Muros"));
    EXPECT_EQ(Capas_Estado.Principal_Color_Texto, Shell.Color_Texto_Paneles);
}

TEST(CAPAS_ACTUALIZA, EmptyTableGetsAYellowPuntosAndAnOffMainLayerIsRed) {
    Capas_Obra({});
    // With no layers at all the refresh has to create one, since W.CapaActual must point at a real
    // layer.
    CAPAS_ACTUALIZA();
    ASSERT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Puntos"));
    EXPECT_EQ(W.Capa_Datos[1].Color, 65535);
    EXPECT_EQ(W.CapaActual, 1);
    // Element 0 holds the drawing's key store and is no layer; adding the first layer must leave
    // it alone.
    EXPECT_EQ(W.Capa_Datos[0].Nombre, QStringLiteral("claves de la obra"));
    W.Capa_Datos[1].Activa = 0;
    CAPAS_ACTUALIZA();
    EXPECT_EQ(Capas_Estado.Principal_Color_Texto, 255);
    EXPECT_EQ(Capas_Estado.Filas[0].Icono, capa_icono::Principal_Apagada);
}

TEST(CAPAS_ACTUALIZA, AShortPointLayerArrayAsksForTheRepairAndCountsNothing) {
    Capas_Obra({"A"});
    Punto_En(1);
    Punto_En(1);
    // Two points exist but the array of their layers now ends at element 1, so reading the layer
    // of point 2 would run past it.
    W.PtoCapa.Redim_Preserve(1);
    Sesion.Limpieza_Pendiente = QStringLiteral("00000000");
    CAPAS_ACTUALIZA();
    EXPECT_EQ(Sesion.Limpieza_Pendiente[0], u'1');
    // Not even point 1, whose layer is still stored, is counted.
    EXPECT_EQ(Capas_Estado.Filas[0].Puntos, 0);
}

TEST(Capas_Agrupar, EqualNamesMergeIntoTheFirst) {
    Capas_Obra({"A", "B", "A", "C", "A"});
    // One point and one text per layer, made in order, so entity i starts on layer i and the
    // expected table below can be read by old layer number.
    for (int32_t c = 1; c <= 5; ++c) {
        Punto_En(c, c);
        Texto_En(c);
    }
    Pol_En(3, 3, 5);
    W.Texto_Datos[3].Color = 0;
    // With -1 the merge runs without asking, which is why no answer is queued and no message is
    // expected.
    Capas_Agrupar_iguales(-1);
    EXPECT_EQ(Nombres(), (QStringList{"A", "B", "C"}));
    // Old layers 1, 3 and 5 are all "A" and end as 1; "B" stays 2; "C" drops from 4 to 3 because
    // one twin before it is gone.
    const int16_t esperadas[] = {1, 2, 1, 3, 1};
    for (int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(W.PtoCapa[i], esperadas[i - 1]) << i;
        EXPECT_EQ(W.Texto_Datos[i].Capa, esperadas[i - 1]) << i;
    }
    EXPECT_EQ(W.Poli_Datos[1].Capa, 1);
    EXPECT_EQ(W.Texto_Datos[3].Color, 0); // silent: no colour kept
    EXPECT_EQ(W.Capa_Datos[0].Nombre, QStringLiteral("claves de la obra"));
    EXPECT_TRUE(Guion().mostrados.empty());
}

TEST(Capas_Agrupar, AskedYesKeepsTheOldColoursAndCancelChangesNothing) {
    Capas_Obra({"A", "B", "A"});
    Punto_En(3);
    Pol_En(3, 1, 1);
    Texto_En(3);
    Guion().respuestas.push_back(msg::RespCancelar);
    Capas_Agrupar_iguales(0);
    EXPECT_EQ(W.NCapas, 3);
    ASSERT_EQ(Guion().mostrados.size(), 1u);
    EXPECT_EQ(Guion().mostrados[0].texto,
              QStringLiteral("Se han agruparan 1 capas con el mismo nombre\r\n\r\n"
                             "¿ Quieres conservar el color individual de las polilíneas afectadas?,  No = PorCapa"));
    EXPECT_EQ(Guion().mostrados[0].titulo, QStringLiteral("Agrupar capas:"));

    // Layer 3 folds into layer 1, whose colour is 1001. Entities that took their colour from the
    // layer would change, so Yes writes 1003 into each of them.
    Guion().respuestas.push_back(msg::RespSi);
    Capas_Agrupar_iguales(0);
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.Poli_Datos[1].Color, 1003); // its own colour now: its old layer's
    EXPECT_EQ(W.Texto_Datos[1].Color, 1003);
    EXPECT_EQ(W.Texto_Datos[1].Capa, 1);
}

TEST(Capas_Agrupar, OneLayerOrNoTwinsOnlySaySo) {
    Capas_Obra({"A"});
    Capas_Agrupar_iguales(0);
    // Building a new drawing does not clear the recorded messages, so both texts are compared
    // together at the end.
    Capas_Obra({"A", "B"});
    Capas_Agrupar_iguales(0);
    EXPECT_EQ(Guion().Textos(), (QStringList{"Solo existe una capa", "No hay capas con nombres iguales"}));
}

TEST(Capas_Vacias, EmptyLayersGoAndTheCurrentLayerIsBounded) {
    // Layer 1 goes and two remain. A current layer of 3 is brought down to 2, while 2 stays 2 and
    // so now means "C" instead of "B".
    for (int16_t actual : {3, 2}) {
        Capas_Obra({"Vacia", "B", "C"});
        Punto_En(2);
        Texto_En(3);
        W.CapaActual = actual;
        Capas_eliminar_vacias(0, -1);
        EXPECT_EQ(Nombres(), (QStringList{"B", "C"}));
        EXPECT_EQ(W.PtoCapa[1], 1);
        EXPECT_EQ(W.Texto_Datos[1].Capa, 2);
        EXPECT_EQ(W.CapaActual, 2) << actual;
    }
    EXPECT_TRUE(Guion().mostrados.empty());
}

TEST(Capas_Vacias, AskingAndTheCasesWhereNothingGoes) {
    Capas_Obra({"A", "B"});
    Capas_eliminar_vacias(-1, -1); // every layer empty: nothing deleted
    EXPECT_EQ(W.NCapas, 2);
    Punto_En(1);
    Guion().respuestas.push_back(msg::RespNo);
    Capas_eliminar_vacias(-1, -1);
    EXPECT_EQ(W.NCapas, 2);
    Guion().respuestas.push_back(msg::RespSi);
    Capas_eliminar_vacias(-1, -1);
    EXPECT_EQ(W.NCapas, 1);
    Capas_eliminar_vacias(-1, -1);
    const QStringList t = Guion().Textos();
    // Four calls give four texts: all layers empty, the question answered No, the question
    // answered Yes, and the single layer left.
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[1], QStringLiteral("Hay  1 capas vacias.\r\n¿ Quieres eliminarlas ?"));
    EXPECT_EQ(t[3], QStringLiteral("Solo existe una capa"));
}

TEST(Capas_Vacias, Command2421AsksNothing) {
    Capas_Obra({"A", "B", "C"});
    Punto_En(2);
    Ejecuta_Orden(QStringLiteral("2421"));
    EXPECT_EQ(Nombres(), (QStringList{"B"}));
    EXPECT_TRUE(Guion().Textos().isEmpty());
}

TEST(Capa_Todo_a_Actual, SelectionMovesWithTheVertexPointsOfItsPolylines) {
    Capas_Obra({"A", "B", "C"});
    // p2 and p3 are vertices of the polyline and are not selected themselves; p4 shares layer 1
    // with them but belongs to nothing selected, so it must stay.
    const int32_t p1 = Punto_En(1), p2 = Punto_En(1, 1), p3 = Punto_En(2, 2), p4 = Punto_En(1, 3);
    Pol_En(1, p2, p3);
    Texto_En(1);
    auto& s = Seleccion;
    // The selection arrays count from 1 and their size has to agree with the NSel counters.
    s.NSelPto = 1, s.SelPto.Redim(1), s.SelPto[1] = p1;
    s.NSelPol = 1, s.SelPol.Redim(1), s.SelPol[1] = 1;
    s.NSelTex = 1, s.SelTex.Redim(1), s.SelTex[1] = 1;
    W.CapaActual = 3;
    Capa_Todo_a_Actual();
    EXPECT_EQ(W.PtoCapa[p1], 3);
    EXPECT_EQ(W.PtoCapa[p2], 3);
    EXPECT_EQ(W.PtoCapa[p3], 3);
    EXPECT_EQ(W.PtoCapa[p4], 1);
    EXPECT_EQ(W.Poli_Datos[1].Capa, 3);
    EXPECT_EQ(W.Texto_Datos[1].Capa, 3);
    EXPECT_EQ(s.NSelPto + s.NSelPol + s.NSelTex, 0);
    // The move marks the layers as changed, because the counts shown in the list are now out of
    // date.
    EXPECT_EQ(Capas_Estado.Capas_Cambiadas, -1);
}
