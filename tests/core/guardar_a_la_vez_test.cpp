// Two runs of the program with one work open, each saving its own edit at the same moment: one
// run's work is kept whole and the other run is asked, never both written in silence.
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/ventana.h"
#include "platform/dialogos.h"
#include "platform/disco.h"
#include "prueba_obra.h"
#include "prueba_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

using namespace qlm;

namespace {

const QString kPregunta = QStringLiteral("El fichero ha cambiado en el disco desde que se abrió: ¿sobrescribirlo?");
constexpr int32_t kPuntos = 200000;

} // namespace

// Run by the test below in a process of its own: opens the work, moves its first point to the
// run's mark, and saves when told on its standard input, answering "No" if asked.
TEST(Guardar_A_La_Vez_Hijo, SavesWhenTold) {
    const QString obra = qEnvironmentVariable("QLM_PRUEBA_GUARDA_OBRA");
    if (obra.isEmpty()) GTEST_SKIP() << "run by OneRunKeepsItsWorkAndTheOtherIsAsked";
    const double marca = qEnvironmentVariable("QLM_PRUEBA_GUARDA_MARCA").toDouble();
    ASSERT_EQ(Fichero_Carga(obra, 0), -1);
    W.PtoX[1] = marca;
    Trabajo_Cambiado();
    prueba::Guion().respuestas.push_back(msg::RespNo);
    std::printf("listo\n");
    std::fflush(stdout);
    std::string ya;
    std::getline(std::cin, ya);
    const bool guardado = Guarda_Fichero(-1);
    const bool preguntado = prueba::Guion().Textos().contains(kPregunta);
    std::printf("guardado=%d preguntado=%d\n", int(guardado), int(preguntado));
    std::fflush(stdout);
}

// Run by KilledHolderLeavesNoLock: takes the save lock on the work and waits to be killed.
TEST(Guardar_A_La_Vez_Hijo, HoldsTheLockUntilKilled) {
    const QString obra = qEnvironmentVariable("QLM_PRUEBA_CERROJO_OBRA");
    if (obra.isEmpty()) GTEST_SKIP() << "run by KilledHolderLeavesNoLock";
    const Cerrojo_Fichero c = Cerrojo_Fichero::Toma(obra);
    ASSERT_EQ(c.estado(), Cerrojo_Fichero::Estado::Tomado);
    std::printf("tomado\n");
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

namespace {

class Guardar_A_La_Vez : public prueba::Con_Carpeta {
protected:
    // Where the works lie: a folder of the user's, not the program's own (where a save asks for a
    // name).
    QString obra_en(const QString& nombre) {
        QDir(dir.path()).mkpath(QStringLiteral("obras"));
        return ruta(QStringLiteral("obras/") + nombre);
    }
    // A work of `n` points saved at `obra`.
    void obra_de(int32_t n, const QString& obra) {
        prueba::Obra({"PLANTA"});
        Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
        Ptos_Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            W.PtoX[i] = i, W.PtoY[i] = i % 977, W.PtoZ[i] = i % 31;
            W.PtoCapa[i] = 1;
            W.PtoNum[i] = QString::number(i);
        }
        Quiloma_Haz();
        prueba::Guarda_Documento(Doc, obra);
    }
};

struct Hijo {
    QProcess p;
    QByteArray salida;
    bool espera(const char* que) {
        while (!salida.contains(que) && p.waitForReadyRead(60000)) salida += p.readAllStandardOutput();
        salida += p.readAllStandardOutput();
        return salida.contains(que);
    }
};

} // namespace

TEST_F(Guardar_A_La_Vez, OneRunKeepsItsWorkAndTheOtherIsAsked) {
    // A work large enough that each save takes a while to write.
    const QString obra = obra_en(QStringLiteral("compartida.top"));
    obra_de(kPuntos, obra);

    int preguntas = 0;
    constexpr int kVueltas = 20;
    for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
        SCOPED_TRACE(vuelta);
        Hijo hijos[2];
        for (int k = 0; k < 2; ++k) {
            QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
            entorno.insert(QStringLiteral("QLM_PRUEBA_GUARDA_OBRA"), obra);
            entorno.insert(QStringLiteral("QLM_PRUEBA_GUARDA_MARCA"), QString::number(-1 - k));
            hijos[k].p.setProcessEnvironment(entorno);
            hijos[k].p.start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--gtest_filter=Guardar_A_La_Vez_Hijo.SavesWhenTold")});
        }
        for (Hijo& h : hijos) {
            ASSERT_TRUE(h.p.waitForStarted(30000));
            ASSERT_TRUE(h.espera("listo")) << h.salida.toStdString();
        }
        // Both told at once.
        for (Hijo& h : hijos) h.p.write("ya\n");
        for (Hijo& h : hijos) h.p.waitForBytesWritten(5000);
        bool guardado[2] = {}, preguntado[2] = {};
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(hijos[k].p.waitForFinished(120000));
            hijos[k].salida += hijos[k].p.readAllStandardOutput();
            const QByteArray& s = hijos[k].salida;
            ASSERT_TRUE(s.contains("guardado=")) << s.toStdString();
            guardado[k] = s.contains("guardado=1");
            preguntado[k] = s.contains("preguntado=1");
        }
        // One saved without a question, the other asked and (answering "No") wrote nothing.
        EXPECT_NE(guardado[0], guardado[1]);
        EXPECT_NE(preguntado[0], preguntado[1]);
        const int ganador = guardado[0] ? 0 : 1;
        EXPECT_FALSE(preguntado[ganador]);
        EXPECT_TRUE(preguntado[1 - ganador]);
        preguntas += preguntado[0] + preguntado[1];
        // The file on disk is the saving run's work, whole.
        const Top_Lectura l = Top_Fichero_Lee(obra);
        ASSERT_TRUE(l.ok) << l.error.toStdString();
        ASSERT_EQ(l.documento.Dibujos[1].Puntos.NPuntos, kPuntos);
        EXPECT_EQ(l.documento.Dibujos[1].Puntos.PtoX[1], -1 - ganador);
    }
    std::printf("asked in %d of %d rounds\n", preguntas, kVueltas);
}

// The lock the saves take turns through: held by one open file, refused to another (in this run
// or any other) until its holder lets go or ends, and taken again on the file that replaced it.
TEST_F(Guardar_A_La_Vez, ElCerrojoSeTomaPorTurnos) {
    const QString f = ruta(QStringLiteral("obra.top"));
    using E = Cerrojo_Fichero::Estado;
    EXPECT_EQ(Cerrojo_Fichero::Toma(f).estado(), E::Sin_Fichero);
    prueba::Escribe_Bytes(f, "uno");
    Cerrojo_Fichero a = Cerrojo_Fichero::Toma(f);
    ASSERT_EQ(a.estado(), E::Tomado);
    EXPECT_EQ(Cerrojo_Fichero::Toma(f).estado(), E::Ocupado);
    EXPECT_EQ(Cerrojo_Fichero::Toma(f, 50).estado(), E::Ocupado);
    // Replaced by renaming another file over it: the new file is not locked.
    const QString otro = ruta(QStringLiteral("otro.top"));
    prueba::Escribe_Bytes(otro, "dos");
    ASSERT_TRUE(QFile::remove(f));
    ASSERT_TRUE(QFile::rename(otro, f));
    Cerrojo_Fichero b = Cerrojo_Fichero::Toma(f);
    EXPECT_EQ(b.estado(), E::Tomado);
    b.Suelta();
    EXPECT_EQ(b.estado(), E::Sin_Fichero);
    EXPECT_EQ(Cerrojo_Fichero::Toma(f).estado(), E::Tomado);
}

// A program that takes no lock replacing the work file while this run saves it: the stamp
// checked right before the rename finds it, the run asks, and "No" leaves the other file.
TEST_F(Guardar_A_La_Vez, AFileReplacedDuringTheSaveIsAskedFor) {
    const QString obra = obra_en(QStringLiteral("compartida.top"));
    obra_de(10, obra);
    ASSERT_EQ(Fichero_Carga(obra, 0), -1);
    W.PtoX[1] = -7;
    Trabajo_Cambiado();
    const QByteArray suya = prueba::Lee_Bytes(obra).replace("Terreno", "Terrena");
    const QString otra = ruta(QStringLiteral("suya.tmp"));
    prueba::Escribe_Bytes(otra, suya);
    // The other program renames its own file over the work once this run's save is under way
    // (its progress bar shown), after the save's own check.
    struct Otro_Programa : IVentana {
        QString otra, obra;
        bool hecho = false;
        void Progreso_Valor(int v) override {
            if (v == 30 && !hecho) hecho = QFile::remove(obra) && QFile::rename(otra, obra);
        }
    } v;
    v.otra = otra, v.obra = obra;
    Ventana_Pon(&v);
    auto& g = prueba::Guion();
    g.respuestas.push_back(msg::RespNo);
    const bool guardado = Guarda_Fichero(-1);
    Ventana_Pon(nullptr);
    ASSERT_TRUE(v.hecho);
    EXPECT_FALSE(guardado);
    EXPECT_EQ(g.Textos(), QStringList{kPregunta});
    EXPECT_EQ(prueba::Lee_Bytes(obra), suya);
}

// A run killed while it holds the lock leaves none behind: the next save takes it and asks nothing.
TEST_F(Guardar_A_La_Vez, KilledHolderLeavesNoLock) {
    const QString obra = obra_en(QStringLiteral("compartida.top"));
    obra_de(10, obra);
    ASSERT_EQ(Fichero_Carga(obra, 0), -1);
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QLM_PRUEBA_CERROJO_OBRA"), obra);
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=Guardar_A_La_Vez_Hijo.HoldsTheLockUntilKilled")});
    ASSERT_TRUE(hijo.waitForStarted(30000));
    QByteArray salida;
    while (!salida.contains("tomado") && hijo.waitForReadyRead(60000)) salida += hijo.readAllStandardOutput();
    ASSERT_TRUE(salida.contains("tomado")) << salida.toStdString();
    EXPECT_EQ(Cerrojo_Fichero::Toma(obra).estado(), Cerrojo_Fichero::Estado::Ocupado);
    hijo.kill();
    ASSERT_TRUE(hijo.waitForFinished(30000));
    W.PtoX[1] = -9;
    Trabajo_Cambiado();
    EXPECT_TRUE(Guarda_Fichero(-1));
    EXPECT_TRUE(prueba::Guion().Textos().isEmpty()) << prueba::Guion().Textos().join(u'|').toStdString();
    EXPECT_EQ(Top_Fichero_Lee(obra).documento.Dibujos[1].Puntos.PtoX[1], -9);
}
