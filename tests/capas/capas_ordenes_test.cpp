/*
 * Exercises the commands that act on layers: switching, isolating, deleting, sorting, line width,
 * vertex total, the entity menu, selecting everything and the layer editor. Some are called
 * directly and others through Ejecuta_Orden, which also checks that the command number leads to
 * the right action. Throughout, Activa is -1 for on and 0 for off. Deleting or sorting renumbers
 * the layers, so the tests check that points, polylines and texts follow their layer to its new
 * number. Tests that look at rows refresh first, because Capas_Obra empties the list.
 */
#include "capas/capas_obra.h"
#include "view/interaccion.h"
#include "model/capas_actualiza.h"
#include "model/capas_editor.h"
#include "model/capas_ordenes.h"
#include "model/shell_estado.h"
#include "view/capa_terreno.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/vista_prueba.h"
#include "view/extremos.h"
#include "platform/picture.h"
#include "work/vista.h"

#include <QImage>
#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

TEST(Capa_activa_descativa, TheMainLayerIsSwitchedOffOnlyAfterYes) {
    Capas_Obra({"A", "B"});
    // Fills the rows, which the check after the refused question reads although nothing has
    // changed by then.
    CAPAS_ACTUALIZA();
    Guion().respuestas.push_back(msg::RespNo);
    Capa_activa_descativa(1);
    EXPECT_EQ(W.Capa_Datos[1].Activa, -1);
    ASSERT_EQ(Guion().mostrados.size(), 1u);
    EXPECT_EQ(Guion().mostrados[0].texto, QStringLiteral("¿Quieres desactivar la capa principal <A> "));
    EXPECT_EQ(Guion().mostrados[0].titulo, QStringLiteral("Capa Principal:"));
    EXPECT_EQ(Capas_Estado.Filas[0].Icono, capa_icono::Principal_Encendida);

    Guion().respuestas.push_back(msg::RespSi);
    Capa_activa_descativa(1);
    EXPECT_EQ(W.Capa_Datos[1].Activa, 0);
    EXPECT_EQ(Capas_Estado.Principal_Color_Texto, 255);
    EXPECT_EQ(Capas_Estado.Filas[0].Icono, capa_icono::Principal_Apagada);

    Capa_activa_descativa(2); // another layer: no question
    EXPECT_EQ(W.Capa_Datos[2].Activa, 0);
    EXPECT_EQ(Capas_Estado.Filas[1].Icono, capa_icono::Apagada);
    EXPECT_FALSE(Capas_Estado.Filas[1].Marcada);
    EXPECT_EQ(Capas_Estado.Fila_Seleccionada, 2);
    // There are only two layers; the call is ignored and the message count stays at two.
    Capa_activa_descativa(3); // out of range
    EXPECT_EQ(Guion().mostrados.size(), 2u);
}

TEST(Capa_activa_descativa, ALayerOfFewPointsRepaintsOnlyItsPoints) {
    // Of 100 points, switching off 10 repaints just those, while switching off 50 redraws
    // everything. Switching on 50 needs no full redraw, since they are only added to what is
    // already painted.
    const struct {
        int puntos_capa;
        bool encender;
        bool todo;
    } casos[] = {{10, false, false}, {50, false, true}, {50, true, false}};
    for (const auto& c : casos) {
        Capas_Obra({"A", "B"});
        // The first puntos_capa points go on layer 2 and the rest on layer 1, each at its own x so
        // that none covers another.
        for (int i = 0; i < 100; ++i) Punto_En(i < c.puntos_capa ? 2 : 1, i);
        if (c.encender) W.Capa_Datos[2].Activa = 0;
        CAPAS_ACTUALIZA();
        // Read after the refresh, so that only redraws caused by the switch itself are counted.
        const int32_t antes = Vista.Redibujo_Contador;
        Capa_activa_descativa(2);
        EXPECT_EQ(Vista.Redibujo_Contador != antes, c.todo) << c.puntos_capa << " " << c.encender;
    }
}

// A layer holding points alone, switched off, changes nothing the terrain is painted from: the
// whole redraw takes the terrain's picture of the last one, and shows what a redraw painting
// everything shows. A layer with a polyline on it paints the terrain afresh.
TEST(Capa_activa_descativa, ALargeLayerOfPointsOffKeepsTheTerrainPicture) {
    for (const bool con_polilinea : {false, true}) {
        SCOPED_TRACE(con_polilinea ? "with a polyline" : "points alone");
        Capas_Obra({"A", "B"});
        // A grid of 21 by 21 gives 441 points, all on layer 2; the triangles built below need the
        // same n to match their indices.
        const int n = 21;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                prueba::Punto_Vista(5.0 * i + 0.13, 5.0 * j + 0.29, 100 + 12 * std::sin(i / 6.0) * std::cos(j / 9.0), 2);
        Triangulos_Pon(Triangulos_Rejilla(n));
        if (con_polilinea) Pol_En(2, 1, 2);
        Pic_Dibujo().Redimensiona(160, 120);
        Zoom_Todo();
        auto& t = W.Ver_Flags.Terreno;
        t.MDT_Ver = 1, t.MDT_Coloreado = 2;
        CAPAS_ACTUALIZA();
        // This first redraw leaves the terrain picture that the switch may take; without it there
        // would be nothing to reuse.
        Dibuja(0, 0);
        ASSERT_TRUE(Capa_Terreno.Valida);
        Capa_activa_descativa(2);
        ASSERT_EQ(W.Capa_Datos[2].Activa, 0);
        // Ultima is 1 when the last redraw took the stored picture and 0 when it painted the
        // terrain again.
        EXPECT_EQ(Capa_Terreno.Ultima, con_polilinea ? 0 : 1);
        // copy() takes the pixels themselves, so the next redraw cannot alter this image.
        const QImage apagada = Pic_Dibujo().Imagen().copy();
        // Dropping the stored picture forces the next redraw to paint everything, which gives the
        // reference for the comparison.
        Capa_Terreno_Olvida();
        Dibuja(0, 0);
        EXPECT_EQ(Capa_Terreno.Ultima, 0);
        EXPECT_EQ(apagada, Pic_Dibujo().Imagen());
    }
}

TEST(Capa_Cambia_activa, AsksWithItsOwnWordsForTheMainLayer) {
    Capas_Obra({"A"});
    CAPAS_ACTUALIZA();
    // One answer is enough for both calls: switching the layer back on asks nothing.
    Guion().respuestas.push_back(msg::RespSi);
    Capa_Cambia_activa(1);
    EXPECT_EQ(W.Capa_Datos[1].Activa, 0);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Atención quieres desactivar la capa principal\r\n<A> ")});
    Capa_Cambia_activa(1);
    EXPECT_EQ(W.Capa_Datos[1].Activa, -1);
    EXPECT_EQ(Capas_Estado.Principal_Color_Texto, Shell.Color_Texto_Paneles);
}

TEST(Capas_Elimina_Aislar, KeepsOneLayerWithThePointsOfItsPolylines) {
    Capas_Obra({"A", "B", "C", "D", "E"});
    // a and e lie on other layers but are the ends of the polyline on layer 3. With c they make
    // the three points that survive; the one on layer 2 goes.
    const int32_t a = Punto_En(1), c = Punto_En(3, 1), e = Punto_En(5, 2);
    Punto_En(2, 3);
    Pol_En(3, a, e);
    Texto_En(3);
    Texto_En(4);
    Capas_Elimina_Aislar(3);
    EXPECT_EQ(Nombres(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(W.NPuntos, 3);
    // "C" is now layer 1, and the vertices that came from layers 1 and 5 have moved onto it.
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(W.PtoCapa[i], 1);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].Capa, 1);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.NTex, 1);
    (void)c;
}

TEST(Capas_Elimina_Desactivadas, OffLayersGoAndAllOffLeavesPuntos) {
    Capas_Obra({"A", "B", "C"});
    Punto_En(2);
    Punto_En(3);
    W.Capa_Datos[1].Activa = 0;
    W.Capa_Datos[3].Activa = 0;
    Ejecuta_Orden(QStringLiteral("2423"));
    EXPECT_EQ(Nombres(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(W.NPuntos, 1);
    // After the first deletion "B" has become layer 1, so this switches off the only layer left.
    W.Capa_Datos[1].Activa = 0;
    Ejecuta_Orden(QStringLiteral("2423"));
    // The table is not left without layers: when all of them go, a fresh "Puntos" takes their
    // place.
    EXPECT_EQ(Nombres(), QStringList{QStringLiteral("Puntos")});
    EXPECT_EQ(W.NPuntos, 0);
}

TEST(Capas_Ordenar, SortsByNameKeepingEveryEntityOnItsLayer) {
    Capas_Obra({"Muro", "Eje", "Zanja"});
    Punto_En(1);
    Punto_En(1, 1);
    Pol_En(2, 1, 2);
    Texto_En(3);
    W.CapaActual = 2;
    Ejecuta_Orden(QStringLiteral("2452"));
    EXPECT_EQ(Nombres(), (QStringList{"Eje", "Muro", "Zanja"}));
    // "Muro" and "Eje" swap places, so the point goes from layer 1 to 2 and the polyline from 2 to
    // 1; "Zanja" was already last and its text keeps 3.
    EXPECT_EQ(W.PtoCapa[1], 2);
    EXPECT_EQ(W.Poli_Datos[1].Capa, 1);
    EXPECT_EQ(W.Texto_Datos[1].Capa, 3);
    EXPECT_EQ(W.CapaActual, 2); // the number stays: now "Muro"
    EXPECT_EQ(W.Capa_Datos[0].Nombre, QStringLiteral("claves de la obra"));
    Capas_Obra({"A"});
    Capas_Ordenar();
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Solo existe una capa")});
}

TEST(GrosorLinea, TheAnswerIsRoundedAndBounded) {
    // Answers are held between 1 and 20, and text that is no number ends at 1. The comma counts as
    // a decimal sign (7,6 gives 8) and an exact half goes to the even number (2.5 gives 2).
    const struct {
        const char* respuesta;
        float grosor;
    } casos[] = {{"25", 20}, {"0", 1}, {"-3", 1}, {"abc", 1}, {"7,6", 8}, {"2.5", 2}};
    for (const auto& c : casos) {
        Capas_Obra({"A"});
        W.Capa_Datos[1].Grosor = 3;
        Guion().entradas.push_back(QString::fromLatin1(c.respuesta));
        Ejecuta_Orden(QStringLiteral("1822"));
        EXPECT_EQ(W.Capa_Datos[1].Grosor, c.grosor) << c.respuesta;
        // The height follows the bounded width, not the typed one: "25" becomes 20 and gives (20 +
        // 1) * 10 = 210.
        EXPECT_EQ(Capas_Estado.Linea_Alto, (c.grosor + 1) * 10) << c.respuesta;
    }
    Capas_Obra({"A"});
    // A width below the lower bound shows that cancelling writes nothing: the limits apply to an
    // answer, not to the stored value.
    W.Capa_Datos[1].Grosor = 0.4f;
    Guion().entradas.push_back(QString()); // cancel
    GrosorLinea();
    EXPECT_EQ(W.Capa_Datos[1].Grosor, 0.4f);
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("Grosor de linea para la capa actual (de 1 a 20)"));
}

TEST(Vertices_Total_Muestra, SumsTheVerticesOutsideThe3DView) {
    Capas_Obra({"A"});
    Vertices_Total_Muestra();
    EXPECT_EQ(Capas_Estado.Vertices_Total, 0);
    Punto_En(1);
    Pol_En(1, 1, 1);
    Pol_En(1, 1, 1);
    Vertices_Total_Muestra();
    // Two polylines of two vertices make 4, although all of them rest on the same single point.
    EXPECT_EQ(Capas_Estado.Vertices_Total, 4);
    En3D_Estado.Activa = -1;
    Vertices_Total_Muestra();
    EXPECT_EQ(Capas_Estado.Vertices_Total, 0);
}

TEST(Capas_Menu_Entidad, ThePolylineUnderTheCursorDrivesItsLayer) {
    Capas_Obra({"A", "B"});
    Punto_En(1);
    Pol_En(2, 1, 1);
    Inter.Pol_Menu = 1;
    Capa_Desactiva_Tocada();
    EXPECT_EQ(W.Capa_Datos[2].Activa, 0);
    // The command uses up the touched polyline, so Pol_Menu has to be set again before the next
    // one.
    EXPECT_EQ(Inter.Pol_Menu, 0);
    Inter.Pol_Menu = 1;
    Capa_Activa_Tocada();
    EXPECT_EQ(W.Capa_Datos[2].Activa, -1);
    EXPECT_EQ(W.CapaActual, 2);
    // Switching the layer on also made it current; going back to 1 gives the next command a
    // different layer to move the polyline to.
    W.CapaActual = 1;
    Inter.Pol_Menu = 1;
    Capa_Pol_a_Actual();
    EXPECT_EQ(W.Poli_Datos[1].Capa, 1);
    Inter.Pol_Menu = 0;
    Inter.Tri_Bajo_Cursor = -1;
    Capa_Desactiva_Tocada(); // nothing under the cursor
    EXPECT_EQ(W.Capa_Datos[1].Activa, -1);
}

TEST(Seleccionar_todo, TakesWhatIsShownOnLayersThatAreOn) {
    Capas_Obra({"A", "B"});
    Punto_En(1);
    Punto_En(2, 1);
    Pol_En(1, 1, 2);
    Pol_En(2, 1, 2);
    Texto_En(2);
    W.Capa_Datos[2].Activa = 0;
    W.Ver_Flags.Polilineas_Ver = 0;
    auto& s = Seleccion;
    // Polyline 2 is selected beforehand to show that a kind that is hidden keeps its old selection
    // instead of losing it.
    s.NSelPol = 1, s.SelPol.Redim(1), s.SelPol[1] = 2;
    Seleccionar_todo();
    EXPECT_EQ(s.NSelPol, 1); // hidden polylines: left as they were
    EXPECT_EQ(s.SelPol[1], 2);
    ASSERT_EQ(s.NSelPto, 1);
    EXPECT_EQ(s.SelPto[1], 1);
    EXPECT_EQ(s.NSelTex, 1); // texts whatever their layer
    EXPECT_EQ(s.NSelTri, 0);
}

TEST(Capas_Editor, EditedPropertiesComeBackAndAnAppendedLayerBecomesCurrent) {
    Capas_Obra({"A", "B"});
    Punto_En(2);
    // The function stands for the user at the editor: it receives the table, changes it and
    // returns true to accept. Its rows count from 0, so filas[1] is layer 2.
    Guion().ediciones_capas.push_back([](Tabla_Capas& t) {
        EXPECT_EQ(t.filas.size(), 2u);
        EXPECT_EQ(t.filas[1].puntos, 1);
        EXPECT_EQ(t.filas[0].activa, QStringLiteral("Si"));
        t.filas[0].nombre = QStringLiteral("Nuevo");
        t.filas[0].activa = QStringLiteral("No");
        t.filas[1].grosor = 6;
        t.filas.push_back({QStringLiteral("C"), QStringLiteral("Si"), 99, 2, 1});
        return true;
    });
    Ejecuta_Orden(QStringLiteral("2441"));
    EXPECT_EQ(Nombres(), (QStringList{"Nuevo", "B", "C"}));
    EXPECT_EQ(W.Capa_Datos[1].Activa, 0);
    EXPECT_EQ(W.Capa_Datos[2].Grosor, 6.0f);
    EXPECT_EQ(W.Capa_Datos[3].Color, 99);
    EXPECT_EQ(W.CapaActual, 3);
    EXPECT_EQ(W.PtoCapa[1], 2);
    // Returning false cancels, and the name typed in the table never reaches the drawing.
    Guion().ediciones_capas.push_back([](Tabla_Capas& t) {
        t.filas[0].nombre = QStringLiteral("X");
        return false;
    });
    Capas_Editor();
    EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Nuevo"));
}
