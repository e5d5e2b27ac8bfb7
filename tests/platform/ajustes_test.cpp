#include "platform/ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <system_error>
#include <thread>
#include <fcntl.h>

using namespace qlm;

TEST(Ajustes, RoundTripAndDefaults) {
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("PERFIL"), QStringLiteral("Pos"), QStringLiteral("Top"), 2000), QStringLiteral("2000"));
    Ajuste_Guarda(QStringLiteral("PERFIL"), QStringLiteral("Pos"), QStringLiteral("Top"), 1234);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("PERFIL"), QStringLiteral("Pos"), QStringLiteral("Top"), 2000), QStringLiteral("1234"));
    Ajuste_Guarda(QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("Ruta"), QStringLiteral("C:\\obras/a b,c"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("Ruta"), QString()), QStringLiteral("C:\\obras/a b,c"));
    Ajuste_Guarda(QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("B"), true);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("B"), false), QStringLiteral("True"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("Nada"), false), QStringLiteral("False"));
    Ajuste_Guarda(QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("D"), 0.5);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("D"), 0), QStringLiteral("0.5"));
    Ajustes_Escribe();
    EXPECT_TRUE(QFile::exists(Ajustes_Fichero()));
}

TEST(Ajustes, SpanishBooleansAndSections) {
    Ajuste_Guarda(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("a"), QStringLiteral("Verdadero"));
    Ajuste_Guarda(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("b"), QStringLiteral("Falso"));
    Ajuste_Guarda(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("c"), QStringLiteral("verdadero"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("a"), QString()), QStringLiteral("True"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("b"), QString()), QStringLiteral("False"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("c"), QString()), QStringLiteral("verdadero"));
    // "X Y" is one section: group "X" with sub "Y" differs from group "X Y" with an empty sub.
    Ajuste_Guarda(QStringLiteral("X Y"), QString(), QStringLiteral("a"), QStringLiteral("otra"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("a"), QString()), QStringLiteral("True"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("X Y"), QString(), QStringLiteral("a"), QString()), QStringLiteral("otra"));
}

namespace {

// The text of one key as the file on disk holds it now ("" when absent), read as another
// program would (a QSettings of this process would share the store's unwritten state).
QString en_disco(const QString& seccion, const QString& clave) {
    QFile f(Ajustes_Fichero());
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(u'\n');
    const QString cabecera = u'[' + QString(seccion).replace(u' ', QStringLiteral("%20")) + u']';
    bool dentro = false;
    for (const QString& l : lineas) {
        if (l.startsWith(u'[')) dentro = l.trimmed() == cabecera;
        else if (dentro && l.startsWith(clave + u'=')) return l.mid(clave.size() + 1).trimmed();
    }
    return QString();
}

} // namespace

// The file is written once for all the keys changed while one event is handled, not once per
// key; a key given the value it holds writes nothing; a bracket holds the write to its end.
TEST(Ajustes, UnaEscrituraPorLote) {
    Ajustes_Escribe();
    const int64_t antes = Ajustes_Escrituras();
    for (int i = 0; i < 40; ++i) Ajuste_Guarda(QStringLiteral("Lote"), QStringLiteral("A"), QString::number(i), i);
    EXPECT_EQ(Ajustes_Escrituras(), antes);
    EXPECT_EQ(en_disco(QStringLiteral("Lote A"), QStringLiteral("39")), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
    EXPECT_EQ(en_disco(QStringLiteral("Lote A"), QStringLiteral("39")), QStringLiteral("39"));

    Ajuste_Guarda(QStringLiteral("Lote"), QStringLiteral("A"), QStringLiteral("7"), 7);
    Ajuste_Borra(QStringLiteral("Lote"), QStringLiteral("A"), QStringLiteral("no existe"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);

    {
        const Ajustes_Lote lote;
        Ajuste_Guarda(QStringLiteral("Lote"), QStringLiteral("B"), QStringLiteral("x"), 1);
        QCoreApplication::processEvents();
        {
            const Ajustes_Lote dentro;
            Ajuste_Borra(QStringLiteral("Lote"), QStringLiteral("A"), QStringLiteral("7"));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
    }
    EXPECT_EQ(Ajustes_Escrituras(), antes + 2);
    EXPECT_EQ(en_disco(QStringLiteral("Lote B"), QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(en_disco(QStringLiteral("Lote A"), QStringLiteral("7")), QString());

    // Reopening the store (another settings folder) first writes what is pending.
    Ajuste_Guarda(QStringLiteral("Lote"), QStringLiteral("C"), QStringLiteral("y"), 2);
    Ajustes_Reabre();
    EXPECT_EQ(en_disco(QStringLiteral("Lote C"), QStringLiteral("y")), QStringLiteral("2"));
    EXPECT_EQ(Ajustes_Escrituras(), antes + 3);
}

namespace {

// The settings folder as a program killed at this moment leaves it on disk.
void copia_disco(const QString& destino) {
    for (const QString& f : {Ajustes_Fichero(), Ajustes_Diario()}) {
        const QString d = QDir(destino).filePath(QFileInfo(f).fileName());
        QFile::remove(d);
        if (QFile::exists(f)) QFile::copy(f, d);
    }
}

// Reopens the store on another settings folder (as the next run of the program would).
void reabre_en(const QByteArray& carpeta) {
    Ajustes_Reabre();
    qputenv("QUILOMA_CONFIG_DIR", carpeta);
    Ajustes_Reabre();
}

} // namespace

// Values set through the journal are on disk at once without a rewrite of the settings file; a
// program killed then leaves them and every earlier setting, and the next run reads them (a line
// cut short left out) and takes them into the file; a journal older than the file is stale.
TEST(Ajustes, ElDiarioQuedaSinReescribirElFichero) {
    const QByteArray propia = qgetenv("QUILOMA_CONFIG_DIR");
    QTemporaryDir muerto;
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Errores");
    const QString raro = QStringLiteral("a\tb\\n\r\nc=d;ñ%/\\");
    Ajuste_Guarda(QStringLiteral("Antes"), QStringLiteral("A"), QStringLiteral("k"), 5);
    QCoreApplication::processEvents();
    const int64_t escrituras = Ajustes_Escrituras(), diario = Ajustes_Diario_Escrituras();
    Ajustes_Guarda_Ya({{g, s, QStringLiteral("Ord-7"), QStringLiteral("2315")}, {g, s, QStringLiteral("Cierra"), raro}});
    QCoreApplication::processEvents();
    EXPECT_EQ(Ajustes_Escrituras(), escrituras);
    EXPECT_EQ(Ajustes_Diario_Escrituras(), diario + 1);
    EXPECT_EQ(Ajuste_Lee(g, s, QStringLiteral("Cierra"), QString()), raro);
    EXPECT_EQ(en_disco(QStringLiteral("Quiloma Errores"), QStringLiteral("Ord-7")), QString());
    copia_disco(muerto.path());
    {
        QFile cortada(QDir(muerto.path()).filePath(QFileInfo(Ajustes_Diario()).fileName()));
        ASSERT_TRUE(cortada.open(QIODevice::Append));
        cortada.write("Quiloma%20Errores/Ord-8\t99");
    }

    // This run goes on: the next write of the file takes the journal in and empties it.
    Ajuste_Guarda(QStringLiteral("Antes"), QStringLiteral("A"), QStringLiteral("k"), 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ajustes_Escrituras(), escrituras + 1);
    EXPECT_EQ(en_disco(QStringLiteral("Quiloma Errores"), QStringLiteral("Ord-7")), QStringLiteral("2315"));
    EXPECT_EQ(QFileInfo(Ajustes_Diario()).size(), 0);

    // The next run on what the killed one left.
    reabre_en(muerto.path().toUtf8());
    EXPECT_EQ(Ajuste_Lee(g, s, QStringLiteral("Ord-7"), QString()), QStringLiteral("2315"));
    EXPECT_EQ(Ajuste_Lee(g, s, QStringLiteral("Cierra"), QString()), raro);
    EXPECT_EQ(Ajuste_Lee(g, s, QStringLiteral("Ord-8"), QStringLiteral("no")), QStringLiteral("no"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Antes"), QStringLiteral("A"), QStringLiteral("k"), 0), QStringLiteral("5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(en_disco(QStringLiteral("Quiloma Errores"), QStringLiteral("Ord-7")), QStringLiteral("2315"));
    EXPECT_EQ(QFileInfo(Ajustes_Diario()).size(), 0);

    // A journal older than the file (a run that wrote the file and ended before emptying it).
    Ajustes_Guarda_Ya({{g, s, QStringLiteral("Ord-7"), QStringLiteral("viejo")}});
    Ajustes_Reabre();
    Ajuste_Guarda(g, s, QStringLiteral("Ord-7"), QStringLiteral("nuevo"));
    Ajustes_Reabre();
    {
        QFile j(Ajustes_Diario());
        ASSERT_TRUE(j.open(QIODevice::WriteOnly));
        j.write("Quiloma%20Errores/Ord-7\tviejo\n");
        j.setFileTime(QFileInfo(Ajustes_Fichero()).lastModified().addSecs(-60), QFileDevice::FileModificationTime);
    }
    Ajustes_Reabre();
    EXPECT_EQ(Ajuste_Lee(g, s, QStringLiteral("Ord-7"), QString()), QStringLiteral("nuevo"));

    // Many values through the journal: past its limit the file is written at the next turn.
    const int64_t antes = Ajustes_Escrituras();
    for (int i = 0; i < 400; ++i) Ajustes_Guarda_Ya({{g, s, QStringLiteral("Ord-") + QString::number(i), QString(200, u'x')}});
    QCoreApplication::processEvents();
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
    EXPECT_EQ(QFileInfo(Ajustes_Diario()).size(), 0);
    reabre_en(propia);
}

// Two runs of the program on the same settings: the lines another run appends to the journal are
// never emptied away by this run's write of the file but taken into it, whether this run had lines
// of its own in the journal then or not. This run's lines are flushed to disk off its thread.
TEST(Ajustes, OtraEjecucionNoPierdeSusLineasDelDiario) {
    const QByteArray propia = qgetenv("QUILOMA_CONFIG_DIR");
    QTemporaryDir carpeta;
    reabre_en(carpeta.path().toUtf8());
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Errores"), seccion = QStringLiteral("Quiloma Errores");
    // An append of the other run, as it makes it.
    auto otra = [](const QByteArray& linea) {
        QFile j(Ajustes_Diario());
        ASSERT_TRUE(j.open(QIODevice::WriteOnly | QIODevice::Append));
        ASSERT_EQ(j.write(linea), linea.size());
    };
    auto escribe = [](int valor) {
        Ajuste_Guarda(QStringLiteral("Antes"), QStringLiteral("A"), QStringLiteral("k"), valor);
        QCoreApplication::processEvents();
    };
    const int64_t sincronizadas = Ajustes_Diario_En_Disco();
    Ajustes_Guarda_Ya({{g, s, QStringLiteral("Ord-1"), QStringLiteral("101")}});
    EXPECT_GT(Ajustes_Diario_En_Disco(), sincronizadas);
    otra("Quiloma Errores/Ord-2\t202\n");
    escribe(1);
    EXPECT_EQ(en_disco(seccion, QStringLiteral("Ord-1")), QStringLiteral("101"));
    EXPECT_EQ(en_disco(seccion, QStringLiteral("Ord-2")), QStringLiteral("202"));
    EXPECT_EQ(QFileInfo(Ajustes_Diario()).size(), 0);
    // This run has nothing in the journal now; the other run writes again, and its lines are
    // not left older than the file (the next start would take them for written).
    otra("Quiloma Errores/Ord-3\t303\n");
    escribe(2);
    EXPECT_EQ(en_disco(seccion, QStringLiteral("Ord-3")), QStringLiteral("303"));
    EXPECT_EQ(QFileInfo(Ajustes_Diario()).size(), 0);
    reabre_en(propia);
}

// The journal is flushed through a descriptor the flushing thread keeps to itself: a program
// started from this one (an outside tool, while a flush is pending) does not inherit it.
TEST(Ajustes, ElDiarioNoQuedaAbiertoEnLosProgramasArrancados) {
    static std::atomic<int> marcas{-1};
    marcas = -1;
    Ajustes_Diario_Al_Sincronizar = [](int fd) { marcas = ::fcntl(fd, F_GETFD); };
    Ajustes_Guarda_Ya({{QStringLiteral("Quiloma"), QStringLiteral("Errores"), QStringLiteral("Ord-1"), 1}});
    Ajustes_Diario_En_Disco();
    Ajustes_Diario_Al_Sincronizar = nullptr;
    ASSERT_GE(marcas.load(), 0);
    EXPECT_TRUE(marcas.load() & FD_CLOEXEC);
}

// When the system gives no thread to flush the journal on, an append still reaches the journal
// and the disk, flushed where it was made, and the command that made it goes on as usual.
TEST(Ajustes, SinHiloParaVolcarElDiarioSeVuelcaEnElSitio) {
    const QByteArray propia = qgetenv("QUILOMA_CONFIG_DIR");
    QTemporaryDir carpeta;
    reabre_en(carpeta.path().toUtf8());
    Ajustes_Diario_Para();
    static std::atomic<int> volcados{0};
    static std::thread::id donde;
    volcados = 0;
    Ajustes_Diario_Al_Arrancar = [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); };
    Ajustes_Diario_Al_Sincronizar = [](int) {
        donde = std::this_thread::get_id();
        ++volcados;
    };
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Tiempo");
    const int64_t en_disco_antes = Ajustes_Diario_En_Disco();
    const auto guarda = [&] { Ajustes_Guarda_Ya({{g, s, QStringLiteral("Ordenes"), 7}, {g, s, QStringLiteral("Puntos"), 1000000}}); };
    ASSERT_NO_THROW(guarda());
    Ajustes_Diario_Al_Arrancar = nullptr;
    Ajustes_Diario_Al_Sincronizar = nullptr;
    EXPECT_EQ(volcados.load(), 1);
    EXPECT_EQ(donde, std::this_thread::get_id());
    EXPECT_EQ(Ajustes_Diario_En_Disco(), en_disco_antes + 1);
    {
        QFile j(Ajustes_Diario());
        ASSERT_TRUE(j.open(QIODevice::ReadOnly));
        const QByteArray lineas = j.readAll();
        EXPECT_TRUE(lineas.contains("Quiloma Tiempo/Ordenes\t7\n")) << lineas.toStdString();
        EXPECT_TRUE(lineas.contains("Quiloma Tiempo/Puntos\t1000000\n")) << lineas.toStdString();
    }
    // The next run reads them from what this one left.
    QTemporaryDir muerto;
    copia_disco(muerto.path());
    reabre_en(muerto.path().toUtf8());
    EXPECT_EQ(Ajuste_Lee(g, s, QStringLiteral("Puntos"), 0), QStringLiteral("1000000"));
    // Once the system gives threads again, the flushing goes back to its thread.
    volcados = 0;
    Ajustes_Diario_Al_Sincronizar = [](int) {
        donde = std::this_thread::get_id();
        ++volcados;
    };
    guarda();
    Ajustes_Diario_En_Disco();
    Ajustes_Diario_Al_Sincronizar = nullptr;
    EXPECT_EQ(volcados.load(), 1);
    EXPECT_NE(donde, std::this_thread::get_id());
    reabre_en(propia);
}
