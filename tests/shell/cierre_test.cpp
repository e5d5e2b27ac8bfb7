/*
 * Checks the decision to close the program: whether the user is asked about unsaved changes, and
 * what is left in the settings and on disk afterwards. Cierre_Consulta returns true when the
 * window must stay open and false when closing goes ahead. Each test brings the work to a saved or
 * changed state, queues the answers to the expected message boxes in prueba::Guion().respuestas,
 * then looks at the boxes recorded in mostrados. The answers must be queued before the call that
 * asks. The last tests cover usage times, a lock held by another copy and the cross-hair
 * preference.
 */
#include "ajustes_limpios.h"
#include "commands/ordenes_estado.h"
#include "commands/seleccion_ops.h"
#include "work/autoguardado.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/nuevo_trabajo.h"
#include "work/fichero_estado.h"
#include "platform/cede.h"
#include "prueba_util.h"
#include "view/ajustes_shell.h"
#include "work/autoguardado_reloj.h"
#include "commands/cierre.h"
#include "model/shell_estado.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

using namespace qlm;

namespace {

// Every test starts with an autosave on disk and "Cerrado Bien" at -1. A completed close turns the
// mark to 0 and removes the file, so either one left as it was shows that the close did not finish
// or did not own them.
class Cierre : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        QDir().mkpath(QFileInfo(Fichero_Bak()).path());
        QFile f(Fichero_Bak());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("autoguardado");
        Ajuste_Guarda("Quiloma", "Errores", "Cerrado Bien", -1);
    }
    void TearDown() override { QFile::remove(Fichero_Bak()); }
    // The default "ausente" keeps a setting that was never written distinct from a stored value.
    static QString cerrado_bien() { return Ajuste_Lee("Quiloma", "Errores", "Cerrado Bien", "ausente"); }
    static bool hay_autoguardado() { return QFile::exists(Fichero_Bak()); }
};

// A work just loaded or saved: one plan drawing in step with its file.
void trabajo_guardado() {
    // Trabajo_Guardado comes last so that the state just built is the one taken as saved; anything
    // changed after it counts as unsaved.
    M_inicia_fichero();
    Quiloma_Haz();
    Trabajo_Guardado();
}

void con_polilinea() {
    trabajo_guardado();
    // The array grows before NPol counts the new element, so the count never runs past the
    // storage.
    W.Poli_Datos.Redim_Preserve(1);
    W.NPol = 1; // a polyline added: no points, no texts, one layer
}

} // namespace

TEST_F(Cierre, AnUnchangedWorkClosesWithoutAskingAndEndsCleanly) {
    trabajo_guardado();
    EXPECT_FALSE(Cierre_Consulta(Cierre_Usuario));
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
    EXPECT_EQ(cerrado_bien(), QStringLiteral("0"));
    EXPECT_FALSE(hay_autoguardado());
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Inicio", "Quiloma 2015", 0), QStringLiteral("1"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Datos", "Reja", ""), QStringLiteral("10"));
}

TEST_F(Cierre, APolylineOnlyWorkAsksAndCancelKeepsEverything) {
    con_polilinea();
    prueba::Guion().respuestas = {msg::RespCancelar};
    EXPECT_TRUE(Cierre_Consulta(Cierre_Usuario));
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    const auto& m = prueba::Guion().mostrados[0];
    EXPECT_EQ(m.texto, QStringLiteral("¿Quieres guardar los cambios?"));
    EXPECT_EQ(m.titulo, QStringLiteral("Cerrar Quiloma:"));
    EXPECT_EQ(m.estilo, msg::SiNoCancelar + msg::Pregunta);
    EXPECT_EQ(cerrado_bien(), QStringLiteral("-1"));
    EXPECT_TRUE(hay_autoguardado());
    // The preferences are written only once the close goes ahead: after Cancel, "Reja" is still
    // missing, while a finished close stores 10.
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Datos", "Reja", "ausente"), QStringLiteral("ausente"));
    EXPECT_EQ(Shell.Cerrando, 0);
}

TEST_F(Cierre, ASavedWorkWithPointsClosesWithoutAsking) {
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 0);
    Quiloma_Haz();
    Trabajo_Guardado();
    EXPECT_FALSE(Cierre_Consulta(Cierre_Usuario));
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
    // The first point existed when the work was marked as saved; this one comes later, so the same
    // call now asks.
    Punto_crea(QStringLiteral("2"), 11, 20, 30, QString(), 0);
    prueba::Guion().respuestas = {msg::RespCancelar};
    EXPECT_TRUE(Cierre_Consulta(Cierre_Usuario));
}

TEST_F(Cierre, NoClosesWithoutSaving) {
    con_polilinea();
    prueba::Guion().respuestas = {msg::RespNo};
    EXPECT_FALSE(Cierre_Consulta(Cierre_Programa));
    EXPECT_EQ(Shell.Cerrando, -1);
    EXPECT_EQ(cerrado_bien(), QStringLiteral("0"));
    EXPECT_FALSE(hay_autoguardado());
}

TEST_F(Cierre, AFailedSaveKeepsTheWindowAndTheAutosave) {
    con_polilinea();
    // Two answers are queued: Yes to the save question, and OK for a further message when the save
    // fails.
    prueba::Guion().respuestas = {msg::RespSi, msg::RespOk};
    EXPECT_TRUE(Cierre_Consulta(Cierre_Usuario));
    EXPECT_EQ(cerrado_bien(), QStringLiteral("-1"));
    EXPECT_TRUE(hay_autoguardado());
    EXPECT_EQ(Shell.Cerrando, 0);
}

TEST_F(Cierre, SessionEndAsksWithoutCancel) {
    con_polilinea();
    prueba::Guion().respuestas = {msg::RespNo};
    EXPECT_FALSE(Cierre_Consulta(Cierre_Sistema));
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    EXPECT_EQ(prueba::Guion().mostrados[0].estilo, msg::SiNo + msg::Pregunta);
    EXPECT_EQ(prueba::Guion().mostrados[0].titulo, QStringLiteral("Quiloma cerrar:"));
}

// The clock counts milliseconds, so 64000 is one unit and 128000 two, giving a "Total" of 2.00.
// "Total T" fits 10 + 1 + 2 = 13.00: each call adds the whole time since Tiempo_Inicio, where
// adding only the time since the previous call would give 12.00.
TEST_F(Cierre, UsageStatisticsIn64SecondUnits) {
    int64_t ahora = 1000;
    Reloj_Fuente_Pon([&] { return ahora; });
    Shell.Tiempo_Inicio = 1000;
    Ajuste_Guarda("Quiloma", "Tiempo", "Total T", "10.00");
    ahora = 1000 + 64000;
    Tiempoo();
    ahora = 1000 + 128000;
    Ordenes.Ordenes_Ejecutadas = 2;
    Tiempoo();
    // The clock function holds a reference to the local ahora, so it must be replaced before the
    // test returns.
    Reloj_Fuente_Pon(nullptr);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Tiempo", "Total", ""), QStringLiteral("2.00"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Tiempo", "Total T", ""), QStringLiteral("13.00"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Tiempo", "Ordenes", ""), QStringLiteral("2"));
}

TEST_F(Cierre, SaveBeforeLosingAsksOnlyWithChanges) {
    trabajo_guardado();
    EXPECT_EQ(Guardar_Antes_de_Perder(), 0);
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
    con_polilinea();
    prueba::Guion().respuestas = {msg::RespNo};
    // Zero lets the caller go on, both when nothing changed and when the user declines to save.
    EXPECT_EQ(Guardar_Antes_de_Perder(), 0);
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    EXPECT_EQ(prueba::Guion().mostrados[0].texto, QStringLiteral("Se perderá el trabajo actual.\n\n ¿Quieres guardarlo?"));
}

TEST_F(Cierre, AnotherRunningCopysAutosaveAndMarkAreLeftAlone) {
    // The first copy still runs and holds the lock; this one must not touch what it owns.
    QLockFile primera(QDir(Carpeta_Programa()).filePath(QStringLiteral("Quiloma.lck")));
    // A zero timeout tries once without waiting. The lock lasts until primera is destroyed at the
    // end of the test, so it covers both the autosave and the close.
    ASSERT_TRUE(primera.tryLock(0));
    trabajo_guardado();
    Reloj_Autoguardado.Pendiente = -1;
    EXPECT_FALSE(Guardadolo());
    EXPECT_FALSE(Cierre_Consulta(Cierre_Usuario));
    EXPECT_TRUE(hay_autoguardado());
    QFile f(Fichero_Bak());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("autoguardado"));
    EXPECT_EQ(cerrado_bien(), QStringLiteral("-1"));
}

TEST_F(Cierre, TheCrossHairPreferenceSavedIsTheUsersSwitchNotATemporaryHide) {
    trabajo_guardado();
    Cruz_Muestra(false); // a hover mark hides the lines for a moment
    EXPECT_FALSE(Cierre_Consulta(Cierre_Usuario));
    // The key ends in a space, which is part of its name, and the value is stored as the text True
    // or False rather than -1 or 0.
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Cursor activado ", ""), QStringLiteral("True"));
    Cursor(0);
    EXPECT_FALSE(Cierre_Consulta(Cierre_Usuario));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Cursor activado ", ""), QStringLiteral("False"));
}
