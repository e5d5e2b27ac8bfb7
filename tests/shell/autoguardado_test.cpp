#include "ajustes_limpios.h"
#include "work/autoguardado.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/nuevo_trabajo.h"
#include "platform/dialogo_propiedades.h"
#include "prueba_util.h"
#include "work/autoguardado_reloj.h"
#include "model/shell_estado.h"
#include "work/vista.h"

#include "core/fichero_top.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

using namespace qlm;

using Autoguardado_Reloj = Ajustes_Limpios;

// Minutes count from the first change after the last autosave; a work equal to its file, or
// unchanged since the last copy, is never written, however long the program stays open.
TEST_F(Autoguardado_Reloj, MinutesCountFromTheFirstChange) {
    M_inicia_fichero();
    Quiloma_Haz();
    Trabajo_Guardado();
    QFile::remove(Fichero_Bak());
    Reloj_Autoguardado.Activo = true;
    Autoguardado_Estado.Intervalo = 2;
    Sesion.Orden_Ocupado = -1; // a command runs: the due copy waits for its end
    for (int i = 0; i < 5; ++i) timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, 0);
    EXPECT_EQ(Reloj_Autoguardado.Minutos, 0);
    Vista.Redibujo_Contador += 5; // redrawing alone is no change of the work
    timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Minutos, 0);

    // A point in the working arrays, packed by nothing yet, counts.
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 0);
    timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Minutos, 1);
    timerAutoG_Timer();
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, -1);
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));
    Sesion.Orden_Ocupado = 0;
    timerAutoG_Timer(); // idle: the due copy is written at the tick (on a worker thread)
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, 0);
    Autoguardado_Espera();
    EXPECT_TRUE(QFile::exists(Fichero_Bak()));
    QFile::remove(Fichero_Bak());
    for (int i = 0; i < 5; ++i) timerAutoG_Timer();
    EXPECT_FALSE(QFile::exists(Fichero_Bak())); // nothing changed since the copy
    QFile::remove(Fichero_Bak());
}

TEST_F(Autoguardado_Reloj, DueSaveWaitsWhileSomethingIsUnderWayThenWritesTheWork) {
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 0);
    QFile::remove(Fichero_Bak());
    Reloj_Autoguardado.Pendiente = -1;
    Sesion.Proceso_Ocupado = -1;
    EXPECT_FALSE(Guardadolo());
    Sesion.Proceso_Ocupado = 0;
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));

    EXPECT_TRUE(Guardadolo());
    EXPECT_EQ(Reloj_Autoguardado.Pendiente, 0);
    Autoguardado_Espera();
    EXPECT_TRUE(QFile::exists(Fichero_Bak()));
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0); // the long-process bracket is closed again
    EXPECT_FALSE(Guardadolo());           // nothing due any more
    QFile::remove(Fichero_Bak());
}

TEST_F(Autoguardado_Reloj, PeriodCommand) {
    Reloj_Autoguardado.Activo = true;
    auto elige = [](int posicion) {
        prueba::Guion().propiedades.push_back({false, {{1, QString::number(posicion)}}});
        Autoguardado_Pon();
    };
    elige(10); // " Desactivar"
    EXPECT_EQ(Autoguardado_Estado.Intervalo, 600);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Autoguardado", "Tiempo", ""), QStringLiteral("600"));
    EXPECT_TRUE(Reloj_Autoguardado.Activo); // the timer keeps running

    // Cancelling changes nothing, whatever the store holds.
    Ajuste_Guarda("Quiloma", "Autoguardado", "Tiempo", 3);
    prueba::Guion().propiedades.push_back({true, {}});
    Autoguardado_Pon();
    EXPECT_EQ(Autoguardado_Estado.Intervalo, 600);

    elige(6); // " 10 minutos"
    EXPECT_EQ(Autoguardado_Estado.Intervalo, 10);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Autoguardado", "Tiempo", ""), QStringLiteral("10"));

    // Accepting without a choice switches the timer off for this run and stores nothing.
    prueba::Guion().propiedades.push_back({false, {{1, QStringLiteral("0")}}});
    Autoguardado_Pon();
    EXPECT_FALSE(Reloj_Autoguardado.Activo);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Autoguardado", "Tiempo", ""), QStringLiteral("10"));
}

// Saving makes the autosave copy older than the file: it is deleted, so a crash before the next
// change offers nothing, and the next change is copied again even when the work's change count
// comes back to the one of the deleted copy. A save that writes nothing keeps the copy.
TEST_F(Autoguardado_Reloj, ASaveLeavesNoOlderCopyToOffer) {
    QTemporaryDir obras;
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 0);
    Quiloma_Haz();
    Reloj_Autoguardado.Pendiente = -1;
    ASSERT_TRUE(Guardadolo());
    Autoguardado_Espera();
    ASSERT_TRUE(QFile::exists(Fichero_Bak()));
    EXPECT_FALSE(Guarda_Fichero(0)); // the dialog cancelled
    EXPECT_TRUE(QFile::exists(Fichero_Bak()));

    prueba::Guion().ficheros.push_back(obras.filePath(QStringLiteral("parcela")));
    ASSERT_TRUE(Guarda_Fichero(0));
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));
    prueba::Guion().mostrados.clear(); // the two save dialogs
    Leer_Bak();
    EXPECT_TRUE(prueba::Guion().mostrados.empty());

    Punto_crea(QStringLiteral("2"), 11, 20, 30, QString(), 0);
    Quiloma_Haz();
    EXPECT_TRUE(Trabajo_Cambiado_Desde_Autoguardado());
}

// A copy written on the worker thread holds the work as it was when the autosave began: an edit
// made while it is written is not in it, and stays due, so the next autosave writes it.
TEST_F(Autoguardado_Reloj, EditsMadeWhileTheCopyIsWrittenAreDueForTheNextOne) {
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 0);
    QFile::remove(Fichero_Bak());
    Reloj_Autoguardado.Pendiente = -1;
    ASSERT_TRUE(Guardadolo());
    Punto_crea(QStringLiteral("2"), 11, 21, 31, QString(), 0);
    Autoguardado_Espera();
    EXPECT_FALSE(Autoguardado_En_Curso());
    EXPECT_EQ(Top_Fichero_Lee(Fichero_Bak()).documento.Dibujos[1].Puntos.NPuntos, 1);
    EXPECT_TRUE(Trabajo_Cambiado_Desde_Autoguardado());

    Reloj_Autoguardado.Pendiente = -1;
    ASSERT_TRUE(Guardadolo());
    Autoguardado_Espera();
    EXPECT_EQ(Top_Fichero_Lee(Fichero_Bak()).documento.Dibujos[1].Puntos.NPuntos, 2);
    EXPECT_FALSE(Trabajo_Cambiado_Desde_Autoguardado());
    QFile::remove(Fichero_Bak());
}

// The window's thread learns that the copy is written from the worker's own word, with no later
// event to prompt it: the copy counts as written (the idle minute does not write it again), however
// soon the word is read.
TEST_F(Autoguardado_Reloj, TheWrittenCopyIsTakenWithoutAnotherEvent) {
    M_inicia_fichero();
    for (int vez = 0; vez < 100; ++vez) {
        Punto_crea(QString::number(vez + 1), 10 + vez, 20, 30, QString(), 0);
        Reloj_Autoguardado.Pendiente = -1;
        ASSERT_TRUE(Guardadolo());
        QElapsedTimer reloj;
        reloj.start();
        while (Trabajo_Cambiado_Desde_Autoguardado() && reloj.elapsed() < 5000) QCoreApplication::processEvents();
        ASSERT_FALSE(Trabajo_Cambiado_Desde_Autoguardado()) << "copy " << vez;
    }
    Autoguardado_Espera();
    QFile::remove(Fichero_Bak());
}

namespace {
constexpr int32_t kPuntos_Hijo = 300000;
QByteArray lee_bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Run by the test below in a process of its own: autosaves a large work over and over until it is
// killed.
TEST(Autoguardado_Hijo, WritesUntilKilled) {
    const QByteArray carpeta = qgetenv("QLM_PRUEBA_BAK_CARPETA");
    if (carpeta.isEmpty()) GTEST_SKIP() << "run by AKillDuringTheWriteLeavesAWholeCopy";
    qputenv("QUILOMA_DATA_DIR", carpeta);
    M_inicia_fichero();
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    Ptos_Redim(kPuntos_Hijo);
    for (int32_t i = 1; i <= kPuntos_Hijo; ++i) {
        W.PtoX[i] = i, W.PtoY[i] = i % 977, W.PtoZ[i] = i % 31;
        W.PtoCapa[i] = 1;
        W.PtoNum[i] = QString::number(i);
    }
    std::printf("escribiendo\n");
    std::fflush(stdout);
    for (;;) Autoguardado();
}

// A run killed while it writes the autosave leaves a copy that reads whole: the one before, or
// one the run finished.
TEST_F(Autoguardado_Reloj, AKillDuringTheWriteLeavesAWholeCopy) {
    QTemporaryDir carpeta;
    const QByteArray antes = qgetenv("QUILOMA_DATA_DIR");
    qputenv("QUILOMA_DATA_DIR", carpeta.path().toUtf8());
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 0);
    Autoguardado();
    const QString bak = Fichero_Bak();
    const QByteArray previa = lee_bytes(bak);
    ASSERT_FALSE(previa.isEmpty());
    for (const int ms : {5, 60, 250}) {
        SCOPED_TRACE(ms);
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QLM_PRUEBA_BAK_CARPETA"), carpeta.path());
        hijo.setProcessEnvironment(entorno);
        hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Autoguardado_Hijo.WritesUntilKilled")});
        ASSERT_TRUE(hijo.waitForStarted(30000));
        QByteArray salida;
        while (!salida.contains("escribiendo") && hijo.waitForReadyRead(60000)) salida += hijo.readAllStandardOutput();
        ASSERT_TRUE(salida.contains("escribiendo")) << salida.toStdString();
        QThread::msleep(ms);
        hijo.kill();
        ASSERT_TRUE(hijo.waitForFinished(30000));
        const Top_Lectura r = Top_Fichero_Lee(bak);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        const int32_t n = r.documento.Dibujos[1].Puntos.NPuntos;
        EXPECT_TRUE(lee_bytes(bak) == previa || n == kPuntos_Hijo) << n;
    }
    qputenv("QUILOMA_DATA_DIR", antes);
}
