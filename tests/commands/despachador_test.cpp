/*
 * Runs menu codes through Ejecuta_Orden and checks what they leave behind: the trail kept in the
 * settings under Quiloma/Errores, the messages and reports recorded by the scripted harness, and
 * the busy flags in Sesion. Some tests add a row of their own to Filas_Ordenes(), the table the
 * dispatcher searches, so that they can fail or look around in the middle of a command. Others
 * call the helpers directly, such as the row table and the count text. Expected totals, like "2"
 * after two commands, need each test to start with an empty trail.
 */
#include "arnes.h"
#include "commands/comandos_tabla.h"
#include "commands/filas.h"
#include "commands/ordenes_estado.h"
#include "commands/rastro_ordenes.h"
#include "platform/ajustes.h"
#include "work/constructores.h"
#include "work/vista.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {
// The default is an empty string, so a key that was never written compares equal to QString() in
// the checks below.
QString trail(const char* clave) { return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Errores"), QString::fromUtf8(clave), QString()); }
} // namespace

TEST(Despachador, CodigoVacioSoloCuentaYRegistra) {
    Sesion.Orden_Ocupado = 0;
    for (const char* c : {"0", ""}) {
        Ejecuta_Orden(QString::fromUtf8(c));
        EXPECT_EQ(Ordenes.Orden_Ultima, QString::fromUtf8(c));
        EXPECT_EQ(Ordenes.Panel_Dato, QStringLiteral("Menú nº= ") + QString::fromUtf8(c));
    }
    EXPECT_EQ(Ordenes.Ordenes_Ejecutadas, 2);
    EXPECT_EQ(trail("Ordenes"), QStringLiteral("2"));
    EXPECT_EQ(trail("Ord-2"), QString());
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
}

// A code with a known name is traced as "1001 - Graba"; 4444 has none, and its text keeps the
// separator followed by "<>".
TEST(Despachador, TextoDelRastro) {
    Ejecuta_Orden(QStringLiteral("2315"));
    EXPECT_EQ(trail("Cierra"), QStringLiteral("Inicia"));
    EXPECT_EQ(trail("Ord-1"), QStringLiteral("2315"));
    Ejecuta_Orden(QStringLiteral("1001"));
    EXPECT_EQ(trail("Cierra"), QStringLiteral("1001 - Graba"));
    EXPECT_EQ(trail("Ordenes"), QStringLiteral("2"));
    Ejecuta_Orden(QStringLiteral("4444"));
    EXPECT_EQ(Ordenes.Orden_Ultima_Texto, QStringLiteral("4444 -  <>"));
    EXPECT_EQ(trail("CierraTiempo"), QString());
    EXPECT_TRUE(trail("CierraOrdenes").endsWith(u' '));
}

TEST(Despachador, CuentasDelRastro) {
    W.NPuntos = 120;
    W.NPol = 8;
    W.NTri = 211;
    W.NTex = 3;
    Vista.Redibujo_Contador = 57;
    // The redraw counter keeps a place for its sign: 57 gives "D= 57" with a blank, -4 gives
    // "D=-4".
    EXPECT_EQ(Rastro_Cuentas(), QStringLiteral("P=120 L=8 X=211 T=3 D= 57"));
    Vista.Redibujo_Contador = -4;
    EXPECT_EQ(Rastro_Cuentas(), QStringLiteral("P=120 L=8 X=211 T=3 D=-4"));
}

// The codes are strings, and the cases sit where text order and numeric order part: as text "12"
// falls between "1101" and "1200", while "12000" comes after "1200". The trailing blank in "1201 "
// is part of the code too.
TEST(Despachador, CodigosSinInstantanea) {
    struct Caso { const char* codigo; bool sin; };
    const Caso casos[] = {{"1000", false}, {"1001", true}, {"1003", true}, {"1150", true}, {"12", true},
                          {"1201", false}, {"1811", true}, {"1813", false}, {"9355", true}, {"2315", false},
                          {"7120", true}, {"1101", true}, {"1200", true}, {"12000", false}, {"1201 ", false}};
    for (const auto& c : casos) EXPECT_EQ(Orden_Sin_Instantanea(QString::fromUtf8(c.codigo)), c.sin) << c.codigo;
}

// Errors stored by number wait in the settings until the next command, which joins them with CRLF
// into one report and sets the count to 0. The second command therefore adds no report.
TEST(Despachador, InformeDiferido) {
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Errores");
    Ajuste_Guarda(g, s, QStringLiteral("Numero"), 2);
    Ajuste_Guarda(g, s, QStringLiteral("Lugar 1"), QStringLiteral("A"));
    Ajuste_Guarda(g, s, QStringLiteral("Lugar 2"), QStringLiteral("B"));
    Ajuste_Guarda(g, s, QStringLiteral("Error 1"), QStringLiteral("x"));
    Ajuste_Guarda(g, s, QStringLiteral("Error 2"), QStringLiteral("y"));
    Ejecuta_Orden(QStringLiteral("2315"));
    auto& inf = prueba::Guion().informes;
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(inf[0].mensaje, QStringLiteral("A\r\nB"));
    EXPECT_EQ(inf[0].origen, QStringLiteral("# x\r\ny")); // the joined errors are not hidden
    // Read with default 5, so a missing key could not pass for the expected zero.
    EXPECT_EQ(Ajuste_Lee(g, s, QStringLiteral("Numero"), 5), QStringLiteral("0"));
    Ejecuta_Orden(QStringLiteral("2315"));
    EXPECT_EQ(inf.size(), 1u);
}

TEST(Despachador, ErrorEnUnaFilaNoDejaElDibujoSordo) {
    // The first matching row wins, so 0991 must be a code that no earlier row takes. Index 77
    // raises error 9 inside the row, and both busy flags must still return to 0.
    Filas_Ordenes().Codigos({QStringLiteral("0991")}, [](const QString&) { W.Poli_Datos[77].NVertices = 1; });
    Ejecuta_Orden(QStringLiteral("0991"));
    auto& inf = prueba::Guion().informes;
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_TRUE(inf[0].mensaje.startsWith(QStringLiteral("Ejecutar en 0991 en 312b M= 0991 - Error nº 9: ")))
        << inf[0].mensaje.toStdString();
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
    EXPECT_EQ(Sesion.Documento_Ocupado, 0);
}

TEST(Despachador, TablaDeFilasPrimeraGanaYRangosPorTexto) {
    Tabla_Filas t;
    QStringList hechas;
    // n is captured by value because the parameter is gone once anota returns; hechas is shared by
    // reference so that the rows append to one list in call order.
    auto anota = [&](const char* n) { return [&hechas, n](const QString& c) { hechas << QString::fromUtf8(n) + c; }; };
    t.Codigos({QStringLiteral("7120")}, anota("a"));
    t.Rango(QStringLiteral("7111"), QStringLiteral("7134"), anota("r"));
    t.Codigos({QStringLiteral("7120"), QStringLiteral("9258")}, anota("b"));
    t.Rango(QStringLiteral("9100"), QStringLiteral("9900"), anota("s"));
    for (const char* c : {"7120", "7130", "7140", "9258", "9500", "95", "9901"})
        if (auto* f = t.Busca(QString::fromUtf8(c))) (*f)(QString::fromUtf8(c));
    // 7120 goes to "a", ahead of the range and of "b"; 9258 goes to "b", added before the range
    // that also covers it. "95" lies between "9100" and "9900" as text, while 7140 and 9901 find
    // no row.
    EXPECT_EQ(hechas, (QStringList{"a7120", "r7130", "b9258", "s9500", "s95"}));
    // Only codes listed twice count as repeated: 9258, listed once and also inside a range, does
    // not.
    EXPECT_EQ(t.Repetidos(), QStringList{"7120"});
}

TEST(Despachador, CadenaDelProgramaSinCodigosRepetidos) { EXPECT_TRUE(Filas_Ordenes().Repetidos().isEmpty()) << Filas_Ordenes().Repetidos().join(u' ').toStdString(); }

TEST(Despachador, PoligonoPideLados) {
    prueba::Vista_Fija();
    prueba::Guion().entradas = {QStringLiteral("2,9")};
    Ejecuta_Orden(QStringLiteral("2316"));
    // "2,9" is cut to 2, not rounded to 3, so it stays below the three sides that start the
    // command.
    EXPECT_EQ(Inter.Poligono_Lados, 2);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
    prueba::Guion().entradas = {QStringLiteral("3")};
    Ejecuta_Orden(QStringLiteral("2316"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Poligono"));
    EXPECT_EQ(Inter.Forma_Modo, QStringLiteral("Polign"));
    EXPECT_EQ(Inter.Modo_Entrada_Puntos, -1);
    // More sides than a polygon takes (or an integer holds): refused with a message.
    Inter.Orden_Actual.clear();
    prueba::Guion().entradas = {QStringLiteral("1e12")};
    Ejecuta_Orden(QStringLiteral("2316"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
    EXPECT_EQ(prueba::Guion().Textos().last(), QStringLiteral("Como máximo 10000 lados"));
}

TEST(Despachador, CadNoDisponible) {
    // A product is chosen but cannot be connected; codes without a product do nothing.
    Ejecuta_Orden(QStringLiteral("7111"));
    Ejecuta_Orden(QStringLiteral("7130"));
    Ejecuta_Orden(QStringLiteral("7140"));
    Ejecuta_Orden(QStringLiteral("7152"));
    // Four commands leave exactly two messages, so comparing the whole list also catches one from
    // a code that should stay silent.
    EXPECT_EQ(prueba::Guion().Textos(),
              (QStringList{QStringLiteral("No disponible en esta plataforma"), QStringLiteral("Disponible próximamente")}));
}

// The trail entry of a command is on disk while the command runs (a command that brings the
// program down still leaves its name, and every earlier setting), and starting a command does
// not rewrite the settings file.
TEST(Despachador, ElRastroEstaEnDiscoMientrasLaOrdenCorre) {
    const QByteArray propia = qgetenv("QUILOMA_CONFIG_DIR");
    QTemporaryDir muerto;
    Capa_Anade(QStringLiteral("C1"), -1, 0, 0);  // a work without layers makes one at the start
    Ajuste_Guarda(QStringLiteral("Antes"), QStringLiteral("A"), QStringLiteral("k"), 5);
    // Pending events run before the count is taken, so that a write they cause is not charged to
    // the commands.
    QCoreApplication::processEvents();
    const int64_t escrituras = Ajustes_Escrituras();
    // Stays at -1 if the row never runs, which makes the comparison with escrituras fail.
    int64_t dentro = -1;
    Filas_Ordenes().Codigos({QStringLiteral("0992")}, [&](const QString&) {
        dentro = Ajustes_Escrituras();
        // Copies the settings file and its journal as they stand mid-command. QFile::copy does not
        // overwrite, so of the three runs the first one's copy remains, which is why the trail
        // read from it shows one command.
        for (const QString& f : {Ajustes_Fichero(), Ajustes_Diario()})
            QFile::copy(f, QDir(muerto.path()).filePath(QFileInfo(f).fileName()));
    });
    for (int i = 0; i < 3; ++i) Ejecuta_Orden(QStringLiteral("0992"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dentro, escrituras);
    EXPECT_EQ(Ajustes_Escrituras(), escrituras);
    Ajustes_Reabre();
    qputenv("QUILOMA_CONFIG_DIR", muerto.path().toUtf8());
    Ajustes_Reabre();
    EXPECT_EQ(trail("Ord-1"), QStringLiteral("0992"));
    EXPECT_EQ(trail("Ordenes"), QStringLiteral("1"));
    EXPECT_EQ(trail("Cierra"), QStringLiteral("Inicia"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Antes"), QStringLiteral("A"), QStringLiteral("k"), 0), QStringLiteral("5"));
    Ajustes_Reabre();
    // Back to the test's own directory, since the temporary one is deleted at the end; there the
    // trail holds all three commands.
    qputenv("QUILOMA_CONFIG_DIR", propia);
    Ajustes_Reabre();
    EXPECT_EQ(trail("Ord-3"), QStringLiteral("0992"));
}
