/*
 * Checks starting a new work: what is reset, when the user is asked about unsaved data and what
 * happens if the save is cancelled. Replies are queued in the script before the call, and the
 * messages shown are read back from it. Whether to ask depends on changes since Trabajo_Guardado,
 * so the tests set that mark after building the work and then change it or not.
 */
#include "work/constructores.h"
#include "work/fichero_estado.h"
#include "work/empaquetado.h"
#include "work/nuevo_trabajo.h"
#include "platform/dialogos.h"
#include "prueba_obra.h"
#include "platform/picture.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Nuevo_Trabajo, OneDrawingTableAndCaption) {
    // Starts with three drawings and the second one active, so that table, count and active number
    // all have to change.
    prueba::Obra({{tipos::Planta, "A"}, {tipos::Longitudinal, "B"}, {tipos::Datos1, ""}}, 2);
    M_inicia_fichero();
    EXPECT_EQ(prueba::Obra_Lista(), QStringList({"PLANTA:Dibujo_1"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Doc.Dibujos.Limite_Superior(), 1);
    // The new drawing is empty to the point of having no coordinate array, not one of zero points.
    EXPECT_FALSE(Doc.Dibujos[1].Puntos.PtoX.Dimensionado());
    EXPECT_TRUE(Fichero_Estado.Titulo.startsWith("Quiloma "));
    EXPECT_TRUE(Fichero_Estado.Titulo.endsWith(" : " + Ruta_Trabajo_Nuevo()));
    EXPECT_TRUE(Es_Trabajo_Nuevo(Ruta_Trabajo_Nuevo()));
    EXPECT_FALSE(Es_Trabajo_Nuevo("/tmp/obra.top"));
    EXPECT_EQ(Sesion.Documento_Ocupado, 0);
}

TEST(Nuevo_Trabajo, EmptyDrawingKeepsOrResetsLayers) {
    Capa_Anade("Eje", -1, 255, 0);
    Capa_Anade("Cotas", 0, 0, 0);
    // The points go on layer 2, the one that disappears when the layers are reset.
    for (int i = 0; i < 3; ++i) Punto_crea("p", 1, 1, 1, QString(), 2);
    Crea_Texto("t", 0, 0, 0, 1, QString(), 0, 0);
    W.Vista_Estado.K = 4;

    // -1 keeps the layers; the texts are removed and the view scale goes from 4 back to 1.
    Dibujo_Nuevo_Limpia(-1);
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, "Cotas");
    EXPECT_EQ(W.NTex, 0);
    EXPECT_EQ(W.Vista_Estado.K, 1.0);

    // 0 replaces the layers with a single active one.
    Dibujo_Nuevo_Limpia(0);
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.Capa_Datos.Limite_Superior(), 1);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, "Puntos");
    EXPECT_EQ(W.Capa_Datos[1].Activa, -1);
    EXPECT_EQ(W.Capa_Datos[1].Color, RGB(255, 255, 0));
    EXPECT_EQ(W.CapaActual, 1);
    // Layer 2 no longer exists, so the layer indices that named it must move to 1.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(W.PtoCapa[i], 1);
    EXPECT_EQ(W.NTri, -1); // the terrain model is cleared
}

TEST(Nuevo_Trabajo, QuestionOnlyWhenSomethingWouldBeLost) {
    auto& g = prueba::Guion();
    struct Caso {
        std::vector<std::pair<QString, QString>> obra;
        bool punto_guardado;   // a point the work held when it was loaded or saved
        bool con_punto;        // a point made afterwards
        bool pregunta;
    };
    // Only a change since the work was loaded or saved asks: a saved work of points and
    // drawings is its file.
    for (const Caso& c : {Caso{{{tipos::Planta, "Dibujo_1"}}, false, false, false},
                          Caso{{{tipos::Planta, "Dibujo_1"}, {tipos::Datos1, ""}}, false, false, false},
                          Caso{{{tipos::Datos1, ""}, {tipos::Planta, "Dibujo_1"}}, false, false, false},
                          Caso{{{tipos::Planta, "Dibujo_1"}, {tipos::Planta, "Planta_2"}}, true, false, false},
                          Caso{{{tipos::Planta, "Dibujo_1"}}, false, true, true}}) {
        // Where DATOS1 comes first the active drawing is the second, so that a plan is active in
        // every case.
        prueba::Obra(c.obra, c.obra[0].first == tipos::Datos1 ? 2 : 1);
        if (c.punto_guardado) Punto_crea("1", 1, 1, 1, QString(), 0);
        Quiloma_Haz1();
        // Has to come after the first point and before the second: only what is made later counts
        // as a change.
        Trabajo_Guardado(); // as after loading or saving it
        if (c.con_punto) Punto_crea("1", 1, 1, 1, QString(), 0);
        g.mostrados.clear();
        // Queued in every case, even those that should not ask; what is left over is cleared at
        // the end of the turn so that it cannot answer a later question.
        g.respuestas.push_back(msg::RespNo);
        int16_t cancela = 0;
        Nuevo_fichero(cancela);
        EXPECT_EQ(g.Textos().size(), c.pregunta ? 1 : 0) << c.obra.size() << c.con_punto;
        // Answering No goes on without saving, so the new work is made just as when nothing is
        // asked.
        EXPECT_EQ(cancela, 0);
        EXPECT_EQ(prueba::Obra_Lista(), QStringList({"PLANTA:Dibujo_1"}));
        EXPECT_EQ(W.NPuntos, 0);
        g.respuestas.clear();
    }
    // A document's text alone, changed since the work was saved, also asks.
    prueba::Obra({{tipos::Planta, "Dibujo_1"}});
    Quiloma_Haz1();
    Trabajo_Guardado();
    Crea_Texto("nota", 0, 0, 0, 1, QString(), 0, 0);
    g.mostrados.clear();
    g.respuestas.push_back(msg::RespCancelar);
    int16_t cancela = -1;
    Nuevo_fichero(cancela);
    EXPECT_EQ(cancela, -1);
    // Cancelling the question leaves the text in the work.
    EXPECT_EQ(W.NTex, 1);
    ASSERT_EQ(g.Textos().size(), 1);
    EXPECT_EQ(g.Textos()[0], "Si quieres seguir se perderan los datos actuales.\r\n ¿Quieres guardar los datos?");
    EXPECT_EQ(g.mostrados[0].titulo, "Fichero nuevo:");
}

TEST(Nuevo_Trabajo, ASaveThatDidNotHappenKeepsTheWork) {
    prueba::Obra({{tipos::Planta, "Dibujo_1"}});
    Punto_crea("1", 1, 1, 1, QString(), 0);
    auto& g = prueba::Guion();
    g.respuestas.push_back(msg::RespSi); // save: then the file chooser is cancelled
    int16_t cancela = 0;
    Nuevo_fichero(cancela);
    // Saying yes is not enough: as no file was chosen nothing was saved, so the new work is
    // cancelled and the point stays.
    EXPECT_EQ(cancela, -1);
    EXPECT_EQ(W.NPuntos, 1);

    // Replaces the work without a question, although the point is still unsaved.
    Nuevo_FF();
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(Doc.NDibujos, 1);
    // The fresh work has nothing to save, so starting another would not ask.
    EXPECT_FALSE(Trabajo_Sin_Guardar());
}
