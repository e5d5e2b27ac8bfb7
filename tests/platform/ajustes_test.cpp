#include "platform/ajustes.h"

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
