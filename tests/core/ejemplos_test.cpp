/*
 * Checks the sample survey from its construction in memory to its opening by the user: the bytes
 * on disk, the list of examples, the preview image and the two dialogs that load a work. Dialogs
 * take their answers from queues in prueba::Guion() and record each request there. An empty queue
 * of works counts as a cancelled choice.
 */
#include "work/ejemplos.h"
#include "model/clo_visor.h"
#include "qlm_rutas.h"
#include "core/estadistica.h"
#include "core/fichero_top.h"
#include "prueba_obra.h"
#include "prueba_util.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

const QString Ruta_Levantamiento = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top");

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
QByteArray bytes_de(const Documento& d) {
    QByteArray b;
    QString error;
    EXPECT_TRUE(Top_Escribe(d, b, error)) << error.toStdString();
    return b;
}

} // namespace

// The shipped example is exactly what the program's own constructors and writer make. Run with
// QLM_REGENERA_EJEMPLOS=1 to write it again after a deliberate change.
TEST(Ejemplos, ShippedSurveyIsMadeByThisProgram) {
    const QByteArray hecho = bytes_de(Ejemplo_Levantamiento());
    // Rewriting happens before the file is read, so the comparison below also checks what was just
    // written.
    if (qEnvironmentVariableIsSet("QLM_REGENERA_EJEMPLOS")) {
        QString error;
        ASSERT_TRUE(Top_Fichero_Escribe(Ruta_Levantamiento, hecho, error)) << error.toStdString();
    }
    QFile f(Ruta_Levantamiento);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Equality byte for byte requires the writer to be repeatable: a value that changes between
    // runs would break this test.
    EXPECT_EQ(f.readAll(), hecho);

    const Top_Lectura l = Top_Fichero_Lee(Ruta_Levantamiento);
    ASSERT_TRUE(l.ok);
    ASSERT_EQ(l.documento.NDibujos, 1);
    const Dibujo& d = l.documento.Dibujos[1];
    EXPECT_EQ(d.Tipo, tipos::Planta);
    EXPECT_EQ(d.Puntos.NPuntos, 54);
    EXPECT_EQ(d.Polilineas.NPol, 3);
    EXPECT_EQ(d.Textos.NTex, 3);
    EXPECT_EQ(d.Capas.NCapas, 4);
}

TEST(Ejemplos, ListAndPreview) {
    EXPECT_TRUE(Ejemplos_Lista().contains(Ruta_Levantamiento)) << Ejemplos_Lista().join(';').toStdString();
    const QImage img = Obra_Vista_Previa(Ruta_Levantamiento, QSize(200, 150));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(200, 150));
    // Counts pixels that differ from the top left corner, taken as background. More than 100 of
    // the 30000 must differ, so a blank image fails.
    int pintados = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) pintados += img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_GT(pintados, 100);
    EXPECT_TRUE(Obra_Vista_Previa("/no/existe.top", QSize(20, 20)).isNull());
}

TEST(Ejemplos, OnlyWithoutAWorkOnTheCommandLine) {
    EXPECT_TRUE(Ejemplos_Permitidos(""));
    // An argument alone does not block the examples; a path to a work does.
    EXPECT_TRUE(Ejemplos_Permitidos("w2"));
    EXPECT_FALSE(Ejemplos_Permitidos("/home/u/obra.top"));

    auto& g = prueba::Guion();
    Ejemplos("/home/u/obra.top");
    // No request recorded means the call returned before asking for a work.
    EXPECT_TRUE(g.peticiones_obra.empty());

    prueba::Obra({{tipos::Planta, "Mio"}});
    Ejemplos(""); // cancelled: nothing opened
    ASSERT_EQ(g.peticiones_obra.size(), 1u);
    EXPECT_EQ(prueba::Obra_Lista(), QStringList({"PLANTA:Mio"}));

    g.obras.push_back(Ruta_Levantamiento);
    Ejemplos("w2");
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, "Levantamiento");
    EXPECT_EQ(W.NPuntos, 54);
}

TEST(Ejemplos, ViewerOpensTheChosenWork) {
    auto& g = prueba::Guion();
    prueba::Obra({{tipos::Planta, "Mio"}});
    Visor_Top();
    ASSERT_EQ(g.peticiones_obra.size(), 1u);
    EXPECT_EQ(g.peticiones_obra[0].titulo, "Visor de Quiloma");
    EXPECT_EQ(g.peticiones_obra[0].rotulo, "Elige tu fichero Top");
    EXPECT_EQ(prueba::Obra_Lista(), QStringList({"PLANTA:Mio"}));

    // The work in hand is offered to be saved first; Cancel keeps it.
    Punto_crea(QStringLiteral("1"), 1, 2, 3, QString(), 0);
    // The new point makes the work unsaved, which triggers the question. After Cancel the count is
    // still 1; after No the point is dropped and the sample's 54 points are loaded.
    g.obras.push_back(Ruta_Levantamiento);
    g.respuestas.push_back(msg::RespCancelar);
    Visor_Top();
    EXPECT_EQ(g.Textos(), QStringList{QStringLiteral("¿Quieres guardar los cambios?")});
    EXPECT_EQ(W.NPuntos, 1);
    g.obras.push_back(Ruta_Levantamiento);
    g.respuestas.push_back(msg::RespNo);
    Visor_Top();
    EXPECT_EQ(W.NPuntos, 54);
}
