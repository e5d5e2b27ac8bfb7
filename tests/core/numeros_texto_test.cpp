/*
 * Checks the conversions between numbers and text, and the choice of a scale step, mostly through
 * tables whose rows pair an input with the exact result expected. Reading is lenient and takes the
 * number a text begins with; writing must give the same characters whatever the locale. The tests
 * stand apart from one another, except that the locale test changes a process-wide setting and has
 * to put it back. The slope test reads the messages recorded by prueba::Guion(), which pile up
 * from call to call, so its order of calls matters.
 */
#include "core/numeros_texto.h"
#include "prueba_util.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace qlm;

// Reading stops at the first character that cannot continue the number: "3/2" gives 3, and
// "1,234,5" gives 1.234 because only the first comma serves as decimal point. Blanks inside the
// number are skipped, an exponent without digits is dropped, D works as E, and &H and &o introduce
// hexadecimal and octal. A value too large for a double, "1E400", gives 0 and not infinity.
TEST(Val_Punto, Table) {
    struct C { const char* t; double v; };
    const C casos[] = {
        {"", 0},         {"2,5", 2.5},   {"-0,75", -0.75}, {"1.5", 1.5},      {"1 234,5", 1234.5},
        {"1,234,5", 1.234}, {"12abc", 12}, {"abc", 0},     {"3/2", 3},        {"1E3", 1000},
        {"1d2", 100},    {"2.5e-1", 0.25}, {"1E", 1},       {"1e+", 1},        {"- 5", -5},
        {"+.5", 0.5},    {"1.2.3", 1.2}, {"\t7\n", 7},     {"&HFF", 255},     {"&o17", 15},
        {"1E400", 0},    {"-", 0},       {".", 0},         {"1,5E2", 150},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Val_Punto(QString::fromUtf8(c.t)), c.v) << c.t;
    // The general rule alone never takes a comma as the decimal point.
    EXPECT_DOUBLE_EQ(Val_Texto(u"2,5"), 2);
}

TEST(Formato_Num, Table) {
    struct C { double v; int n, w; const char* r; };
    const C casos[] = {
        {2.5, 0, 0, "3"},          {-2.5, 0, 0, "-3"},         {0.125, 2, 0, "0.13"},
        {0.5, 3, 0, "0.500"},      {1234567.891, 2, 0, "1234567.89"},
        {3.14159265358979, 20, 0, "3.141592653589790"},        {12.3, 2, 5, "   12.30"},
        {-1.5, 1, 4, "  -1.5"},    {123456, 2, 3, "123456.00"}, {1.005, 2, 0, "1.01"},
        {9.995, 2, 0, "10.00"},    {0.0004, 2, 0, "0.00"},     {0.005, 2, 0, "0.01"},
        {-0.001, 2, 0, "0.00"},    {0, 3, 0, "0.000"},         {1e20, 1, 0, "100000000000000000000.0"},
        {-999.9996, 3, 0, "-1000.000"}, {42, -1, 0, "42"},      {2.5, 0, 3, "  3"},
    };
    for (const auto& c : casos) EXPECT_EQ(Formato_Num(c.v, c.n, c.w), QString::fromUtf8(c.r)) << c.v << " " << c.n;
    EXPECT_EQ(Formato_Num(QStringLiteral("1,5"), 2), QStringLiteral("1.50"));
    EXPECT_EQ(Formato_Num(QStringLiteral("abc"), 3), QStringLiteral("0.000"));
    EXPECT_EQ(Formato_Num_Texto(0.125, 2), Formato_Num(0.125, 2));
    EXPECT_EQ(Formato_Num(std::nan(""), 2), QString());
}

TEST(Formato_Num, IndependentOfTheLocale) {
    const QLocale antes;
    // Spanish writes the decimal comma and groups with dots, so any conversion that followed the
    // default locale would fail here.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(Formato_Num(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_DOUBLE_EQ(Val_Punto(u"1234.5"), 1234.5);
    EXPECT_EQ(Texto_General(0.5), QStringLiteral("0.5"));
    // The default locale belongs to the whole process; left in Spanish, it would reach the tests
    // run afterwards.
    QLocale::setDefault(antes);
}

// Fifteen significant digits are kept, which turns 0.30000000000000004 into "0.3". Exponent form
// starts below 0.0001.
TEST(Texto_General, Forms) {
    EXPECT_EQ(Texto_General(0), QStringLiteral("0"));
    EXPECT_EQ(Texto_General(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(Texto_General(-0.0001), QStringLiteral("-0.0001"));
    EXPECT_EQ(Texto_General(0.00001), QStringLiteral("1E-05"));
    EXPECT_EQ(Texto_General(1.5e20), QStringLiteral("1.5E+20"));
    EXPECT_EQ(Texto_General(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(Texto_General(123456789012345.0), QStringLiteral("123456789012345"));
}

TEST(Formato_PK, Table) {
    struct C { double x; int w; const char* r; };
    const C casos[] = {
        {1234.5, 0, "1+234.500"}, {1234, 0, "1+234"},       {0, 0, "0+000"},        {56.25, 0, "0+056.250"},
        {12000, 0, "12+000"},     {1234.0001, 0, "1+234.000"}, {999.9996, 0, "1+000.000"},
        {-234.5, 0, "0-234.500"}, {-1234, 0, "-1-234"},     {1234.5, 4, "   1+234.500"},
        {-1234, 3, "-  1-234"},
    };
    for (const auto& c : casos) EXPECT_EQ(Formato_PK(c.x, c.w), QString::fromUtf8(c.r)) << c.x;
    // A station that is not a number has no label; a vast one still has its metres in 0..999.
    for (double x : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(Formato_PK(x), QString()) << x;
    for (double x : {1e300, -1e300, 9.007199254740993e15})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+[+-]\\d{3}(\\.\\d{3})?$")).match(Formato_PK(x)).hasMatch()) << x;
}

// The result is V/H, so "3/2" gives 2/3. Parts not above zero give a message and -1 with either
// second argument. That argument matters when there is no usable "/": -1 gives a message and -1,
// while 0 silently gives 1 with H and V at 1.
TEST(HV, SlopesAndMessages) {
    auto& g = prueba::Guion();
    double H = 0, V = 0;
    EXPECT_NEAR(HV(QStringLiteral("3/2"), 0, H, V), 0.6667, 1e-4);
    EXPECT_EQ(H, 3);
    EXPECT_EQ(V, 2);
    EXPECT_NEAR(HV(QStringLiteral("1,5/1"), -1, H, V), 0.6667, 1e-4);
    EXPECT_TRUE(g.mostrados.empty());

    EXPECT_EQ(HV(QStringLiteral("0/1"), 0, H, V), -1);
    EXPECT_EQ(HV(QStringLiteral("-1/2"), -1, H, V), -1);
    ASSERT_EQ(g.mostrados.size(), 2u);
    EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Talud erroreo:"));
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Tu Talud 0/1 debe tener valores mayores de 0 con el formato '3/2'"));
    EXPECT_EQ(g.mostrados[0].estilo, msg::Informacion);

    EXPECT_EQ(HV(QStringLiteral("12"), -1, H, V), -1);
    ASSERT_EQ(g.mostrados.size(), 3u);
    EXPECT_EQ(g.mostrados[2].titulo, QStringLiteral("Talud mal esrito"));
    EXPECT_EQ(g.mostrados[2].texto, QStringLiteral("Tu Talud 12 debe tener el formato 'H/V' ejemplo:'1/2'"));

    // Cleared so that the ones checked next can only come from this call.
    H = V = 0;
    EXPECT_EQ(HV(QStringLiteral("12"), 0, H, V), 1);
    EXPECT_EQ(H, 1);
    EXPECT_EQ(V, 1);
    EXPECT_EQ(HV(QStringLiteral("/2"), 0, H, V), 1); // too short: as if there were no "/"
    EXPECT_EQ(g.mostrados.size(), 3u);
}

// A leading blank is part of the result, except for an empty text, and nineteen digits leave that
// blank alone.
TEST(Texto_Millares, Groups) {
    EXPECT_EQ(Texto_Millares(123), QStringLiteral(" 123"));
    EXPECT_EQ(Texto_Millares(1234), QStringLiteral(" 1.234"));
    EXPECT_EQ(Texto_Millares(1234567), QStringLiteral(" 1.234.567"));
    EXPECT_EQ(Texto_Millares(12345678), QStringLiteral(" 12.345.678"));
    EXPECT_EQ(Texto_Millares(QString()), QString());
    EXPECT_EQ(Texto_Millares(QStringLiteral("1234567890123456789")), QStringLiteral(" "));
}

// A number that already fills the width still gets one blank in front, so 12345 in 5 comes out six
// characters long.
TEST(Texto_Rellena_Espacios, NeverLosesADigit) {
    EXPECT_EQ(Texto_Rellena_Espacios(12, 5), QStringLiteral("   12"));
    EXPECT_EQ(Texto_Rellena_Espacios(12345, 5), QStringLiteral(" 12345"));
    EXPECT_EQ(Texto_Rellena_Espacios(7, 0), QStringLiteral(" 7"));
    EXPECT_EQ(Texto_Rellena_Espacios(QStringLiteral("ab"), 4), QStringLiteral("  ab"));
}

// Steps follow the 1, 2, 5 series and the limits are strict: 2 takes 0.5 but 2.0001 takes 1. The
// sign of the scale passes to the step, and 0.0002 is already too small to have one.
TEST(Paso_Escala, Table) {
    struct C { double s, p; };
    const C casos[] = {
        {10000000.5, 5000000}, {10000000, 2000000}, {3, 1}, {2, 0.5}, {1, 0.2}, {0.15, 0.2},
        {0.1, 0.1}, {0.0003, 0.0005}, {0.0002, 0}, {-30, -10}, {0, 0}, {2.0001, 1}, {150, 50},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Paso_Escala(c.s), c.p) << c.s;
}
