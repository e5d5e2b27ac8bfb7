/*
 * Checks that the Windows-1252 decoder and encoder invert each other over all 256 byte values, and
 * that the encoder replaces and counts characters the code page lacks.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray todos(256, 0);
    for (int i = 0; i < 256; ++i) todos[i] = char(i);
    const QString s = Cp1252_Decodifica(todos);
    ASSERT_EQ(s.size(), 256);
    // Starts at -1 so the 0 must come from the call.
    int perdidos = -1;
    EXPECT_EQ(Cp1252_Codifica(s, &perdidos), todos);
    EXPECT_EQ(perdidos, 0);
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(Cp1252_Decodifica(QByteArray("\x80\xF1\xD1\xBA\x93", 5)), QStringLiteral("€ñÑº“"));
    EXPECT_EQ(Cp1252_Codifica(QStringLiteral("Sección €")), QByteArray("Secci\xF3n \x80"));
    int perdidos = 0;
    EXPECT_EQ(Cp1252_Codifica(QStringLiteral("a→b"), &perdidos), QByteArray("a?b"));
    EXPECT_EQ(perdidos, 1);
}
