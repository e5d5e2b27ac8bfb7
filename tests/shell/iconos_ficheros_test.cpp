// The icon-bar files: the two bar readers' item rules, the limit of a bar, the display-type table
// and the carrying over of older files.
#include "shell/iconos_ficheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

QByteArray bar_lineas(std::initializer_list<const char*> l) {
    QByteArray b;
    for (const char* s : l) b += QByteArray(s) + "\r\n";
    return b;
}

} // namespace

TEST(IconosFicheros, VerticalBarItems) {
    struct Caso {
        QByteArray bytes;
        QStringList codigos;
        int malos;
    };
    const Caso casos[] = {
        // Empty lines and short numbers are skipped quietly; text after the code is ignored.
        {bar_lineas({"1001", "", "12", "2315 x", "1000"}), {"1001", "2315", "1000"}, 0},
        {bar_lineas({"1001,1002"}), {"1001", "1002"}, 0},
        {bar_lineas({"  \"2316\"", "0000", "-123"}), {"2316"}, 0},
        // A damaged line is skipped and counted; what follows still reads.
        {bar_lineas({"1001", "abc", "1002"}), {"1001", "1002"}, 1},
        // No line end after the last code, LF alone, a lone CR.
        {QByteArray("1001\n1002\r1003"), {"1001", "1002", "1003"}, 0},
    };
    for (const Caso& c : casos) {
        const Iconos_Lectura l = Iconos_V_Lee(c.bytes);
        EXPECT_EQ(l.codigos, c.codigos) << c.bytes.toStdString();
        EXPECT_EQ(l.malos, c.malos) << c.bytes.toStdString();
    }
}

TEST(IconosFicheros, HorizontalBarTakesItemsOfFourOrFiveCharacters) {
    const Iconos_Lectura l = Iconos_H_Lee(bar_lineas({"1001", "10012", "123", "123456", "ABCD", "", "2315 "}));
    EXPECT_EQ(l.codigos, (QStringList{"1001", "10012", "ABCD", "2315"}));
    EXPECT_TRUE(l.Limpia());
}

// Both readers and the writer stop at the same limit, so a bar never half-loads.
TEST(IconosFicheros, OneLimitForReadingAndWriting) {
    QStringList muchos;
    for (int i = 0; i < Iconos_Maximo + 5; ++i) muchos << QString::number(1001 + i);
    const QByteArray escrito = Iconos_Escribe(muchos);
    EXPECT_EQ(escrito.count("\r\n"), Iconos_Maximo);
    QByteArray todo;
    for (const QString& c : muchos) todo += c.toLatin1() + "\r\n";
    for (const Iconos_Lectura& l : {Iconos_V_Lee(todo), Iconos_H_Lee(todo)}) {
        EXPECT_EQ(l.codigos.size(), Iconos_Maximo);
        EXPECT_EQ(l.sobrantes, 5);
        EXPECT_EQ(l.codigos, muchos.mid(0, Iconos_Maximo));
    }
    EXPECT_EQ(Iconos_H_Lee(escrito).codigos, muchos.mid(0, Iconos_Maximo));
}

TEST(IconosFicheros, DisplayTypesTable) {
    std::vector<Icono_Tipo_Registro> t(702);
    t[1] = {2315, 1};
    t[3] = {999, 2};   // a gap before it, a code of three digits
    t[701] = {-5, 1};  // a negative code is no command
    const QByteArray b = Iconos_Tipos_Escribe(t);
    EXPECT_EQ(b.count("\r\n"), 701);
    EXPECT_TRUE(b.startsWith("2315 1\r\n0 0\r\n999 2\r\n"));
    EXPECT_TRUE(b.endsWith("-5 1\r\n"));
    const std::vector<Icono_Tipo_Registro> r = Iconos_Tipos_Lee(b);
    ASSERT_EQ(r.size(), 3u);   // free records are squeezed out
    EXPECT_EQ(r[1].Codigo, 2315);
    EXPECT_EQ(r[2].Codigo, 999);
    EXPECT_EQ(r[2].Tipo, 2);   // the type is found after a short code too

    // A longer file fills 701 records and ignores the rest; numbers out of range are skipped.
    QByteArray largo = "99999 1\r\n1 70000\r\n";
    for (int i = 1; i <= 800; ++i) largo += QByteArray::number(1000 + i) + " 1\r\n";
    const std::vector<Icono_Tipo_Registro> l = Iconos_Tipos_Lee(largo);
    EXPECT_EQ(l.size(), 702u);
    EXPECT_EQ(l[1].Codigo, 1001);
    EXPECT_EQ(l[701].Codigo, 1701);
}

TEST(IconosFicheros, OlderFilesAreCarriedOverOnce) {
    QTemporaryDir dir;
    const QByteArray antes = qgetenv("QUILOMA_DATA_DIR");
    qputenv("QUILOMA_DATA_DIR", dir.path().toUtf8());
    const QString v = dir.filePath(QStringLiteral("IconosV.txt")), v3 = dir.filePath(QStringLiteral("IconosV3.txt"));
    // Nothing to carry over: nothing happens (a fresh installation).
    Iconos_Ficheros_Migra();
    EXPECT_FALSE(QFile::exists(v3));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("IconosH2.txt"))));
    ASSERT_TRUE(Iconos_Fichero_Escribe(v, "1001\r\n2315\r\n"));
    Iconos_Ficheros_Migra();
    QByteArray b;
    ASSERT_TRUE(Iconos_Fichero_Lee(v3, b));
    EXPECT_EQ(b, QByteArray("1001\r\n2315\r\n"));
    ASSERT_TRUE(Iconos_Fichero_Escribe(v, "1002\r\n"));
    Iconos_Ficheros_Migra();
    ASSERT_TRUE(Iconos_Fichero_Lee(v3, b));
    EXPECT_EQ(b, QByteArray("1001\r\n2315\r\n"));
    // A file the user never wrote is read from the one the program ships.
    EXPECT_TRUE(Iconos_Ruta_Lectura(QStringLiteral("IconosV_3D.txt")).contains(QStringLiteral("Iconos")));
    EXPECT_TRUE(QFile::exists(Iconos_Ruta_Lectura(QStringLiteral("IconosV_3D.txt"))));
    qputenv("QUILOMA_DATA_DIR", antes);
}
