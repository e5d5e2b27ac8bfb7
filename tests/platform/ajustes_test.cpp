#include "platform/ajustes.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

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
