#include "core/textos_compartidos.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qlm;

// Texts decoded into shared blocks behave as texts of their own: same characters as a plain
// decode, terminated, independent under writes, and alive after the decoder and their
// neighbours are gone.
TEST(TextosCompartidos, IgualesAUnaDecodificacionSimple) {
    std::vector<QByteArray> fuentes;
    for (int i = 0; i < 20000; ++i) fuentes.push_back(QByteArray::number(i));
    fuentes.push_back(QByteArray("BORDE"));
    fuentes.push_back(QByteArray("BORDE"));
    fuentes.push_back(QByteArray("\x80 A\xF1o \x9F", 7));
    fuentes.push_back(QByteArray(10000, 'x'));  // longer than a block's share
    fuentes.push_back(QByteArray());
    std::vector<QString> textos;
    {
        Textos_Decodificador d;
        for (const QByteArray& b : fuentes) textos.push_back(d.Decodifica(b.constData(), b.size()));
    }
    EXPECT_TRUE(textos.back().isNull());
    for (size_t i = 0; i < fuentes.size(); ++i) {
        const QString esperado = Cp1252_Decodifica(fuentes[i]);
        ASSERT_EQ(textos[i], esperado) << i;
        ASSERT_EQ(textos[i].utf16()[textos[i].size()], 0) << i;
    }
    EXPECT_EQ(textos[20002], QStringLiteral("€ Año Ÿ"));

    // Writing to one text leaves its neighbours and its repeats alone.
    textos[5] += QStringLiteral("bis");
    textos[6][0] = u'Z';
    textos[20000].replace(0, 1, QStringLiteral("V"));
    EXPECT_EQ(textos[4], QStringLiteral("4"));
    EXPECT_EQ(textos[5], QStringLiteral("5bis"));
    EXPECT_EQ(textos[6], QStringLiteral("Z"));
    EXPECT_EQ(textos[7], QStringLiteral("7"));
    EXPECT_EQ(textos[20000], QStringLiteral("VORDE"));
    EXPECT_EQ(textos[20001], QStringLiteral("BORDE"));

    // The last text of a block outlives every other text of it.
    const QString superviviente = textos[12345];
    textos.clear();
    EXPECT_EQ(superviviente, QStringLiteral("12345"));
    QString crece = superviviente;
    crece.append(QString(50000, u'y'));
    EXPECT_EQ(crece.left(6), QStringLiteral("12345y"));
    EXPECT_EQ(superviviente, QStringLiteral("12345"));
}
