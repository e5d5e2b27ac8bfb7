#include "platform/mapeo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace qlm;

namespace {

QString escribe(const QTemporaryDir& d, const QByteArray& b) {
    const QString ruta = d.filePath(QStringLiteral("nube.las"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    return ruta;
}

} // namespace

TEST(Mapeo, ReadsTheWholeFile) {
    QTemporaryDir d;
    const QByteArray b(3 * 4096 + 17, 'q');
    const Fichero_Mapeado m(escribe(d, b));
    ASSERT_NE(m.Datos(), nullptr);
    EXPECT_EQ(m.Tamano(), size_t(b.size()));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(m.Datos()), qsizetype(m.Tamano())), b);
    EXPECT_FALSE(m.Truncado());
}

// Another program shortens the file while it is read: the pages past its new end read as zeros
// and the mapping says it was truncated, instead of the program ending on SIGBUS.
TEST(Mapeo, AFileShortenedWhileReadIsReportedNotFatal) {
    QTemporaryDir d;
    const QByteArray b(5 * 4096, 'z');
    const QString ruta = escribe(d, b);
    const Fichero_Mapeado m(ruta);
    ASSERT_NE(m.Datos(), nullptr);
    ASSERT_EQ(::truncate(QFile::encodeName(ruta).constData(), 4096), 0);
    size_t zetas = 0, ceros = 0;
    for (size_t i = 0; i < m.Tamano(); ++i) {
        if (m.Datos()[i] == 'z') ++zetas;
        else if (m.Datos()[i] == 0) ++ceros;
    }
    EXPECT_EQ(zetas + ceros, m.Tamano());
    EXPECT_GE(zetas, size_t(4096));
    EXPECT_TRUE(m.Truncado());
    // A second mapping of the now shorter file is whole again.
    const Fichero_Mapeado n(ruta);
    EXPECT_EQ(n.Tamano(), size_t(4096));
    EXPECT_FALSE(n.Truncado());
}

TEST(Mapeo, MissingAndEmptyFilesGiveNoMapping) {
    QTemporaryDir d;
    const Fichero_Mapeado falta(d.filePath(QStringLiteral("no_esta.las")));
    EXPECT_EQ(falta.Datos(), nullptr);
    EXPECT_FALSE(falta.Error().isEmpty());
    const Fichero_Mapeado vacio(escribe(d, QByteArray()));
    EXPECT_EQ(vacio.Datos(), nullptr);
}
