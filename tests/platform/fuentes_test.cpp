// Every font name a work uses measures its texts in a family of the project's table, whatever
// else the machine has installed.
#include "platform/fuentes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace qlm;

TEST(Fuentes, NamesResolveThroughTheTable) {
    const struct {
        const char* nombre;
        const QString& familia;
    } casos[] = {
        {"", Familia_Sans},
        {"   ", Familia_Sans},
        {"Arial", Familia_Sans},
        {" ARIAL ", Familia_Sans},
        {"Helvetica", Familia_Sans},
        {"MS Sans Serif", Familia_Sans},
        {"Txt", Familia_Sans},
        {"simplex.shx", Familia_Sans},
        {"Romans", Familia_Sans},
        {"Arial Narrow", Familia_Sans_Estrecha},
        {"Times New Roman", Familia_Serif},
        {"Romanc", Familia_Serif},
        {"Courier New", Familia_Mono},
        {"MONOTXT.SHX", Familia_Mono},
        {"Liberation Mono", Familia_Mono},
        // Names no machine has: the table's family of their kind.
        {"Quiloma Rótulos Inexistente", Familia_Sans},
        {"Quiloma Inexistente Mono", Familia_Mono},
        {"Quiloma Inexistente Serif", Familia_Serif},
    };
    for (const auto& c : casos) EXPECT_EQ(Fuente_Familia(QString::fromUtf8(c.nombre)), c.familia) << c.nombre;
}

TEST(Fuentes, AnInstalledFamilyOutsideTheTableIsTakenAsItIs) {
    // Any family of the machine but the table's own and the generic names Qt lists beside them.
    const QStringList genericas{QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace"),
                                QStringLiteral("Sans"), QStringLiteral("Mono")};
    QString propia;
    for (const QString& f : QFontDatabase::families())
        if (!f.startsWith(QLatin1String("Liberation")) && !f.contains(QLatin1Char('[')) &&
            !genericas.contains(f, Qt::CaseInsensitive))
            propia = f;
    if (propia.isEmpty()) GTEST_SKIP() << "no family beyond the Liberation fonts installed";
    EXPECT_EQ(Fuente_Familia(propia.toUpper()), propia);
    EXPECT_EQ(QFontInfo(Fuente_Qt(propia)).family(), propia);
}

// The font Qt gives is the family asked for, and its widths are the Windows faces' own (the
// Liberation fonts are their metric twins): at 2048 pixels an advance is the face's design units.
TEST(Fuentes, WidthsAreTheTableFamiliesWhateverElseIsInstalled) {
    const struct {
        const char* nombre;
        const QString& familia;
        double ancho;
    } casos[] = {
        {"", Familia_Sans, 11900},
        {"Arial", Familia_Sans, 11900},
        {"Simplex", Familia_Sans, 11900},
        {"Times New Roman", Familia_Serif, 10941},
        {"Courier New", Familia_Mono, 11 * 1229},
    };
    const QString texto = QStringLiteral("PK 0+020.00");
    for (const auto& c : casos) {
        QFont f = Fuente_Qt(QString::fromUtf8(c.nombre));
        f.setPixelSize(2048);
        EXPECT_EQ(QFontInfo(f).family(), c.familia) << c.nombre;
        EXPECT_DOUBLE_EQ(QFontMetricsF(f).horizontalAdvance(texto), c.ancho) << c.nombre;
    }
}
