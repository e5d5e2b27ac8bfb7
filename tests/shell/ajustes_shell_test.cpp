/*
 * Checks how the shell's settings are read from stored text and written back. The fixture empties
 * the settings store before each of its tests, so a value read there is either a default or one
 * the test has just stored. Raw text goes in through Ajuste_Guarda and comes out typed through
 * Ajustes_Shell_Lee, which can also list the values it could not read. The last test calls the
 * text conversions directly and needs no store.
 */
#include "ajustes_limpios.h"
#include "core/error_vb.h"
#include "view/ajustes_shell.h"

using namespace qlm;

using AjustesShell = Ajustes_Limpios;

TEST_F(AjustesShell, FirstRunGivesTheDefaults) {
    QStringList fallos;
    const Ajustes_Shell a = Ajustes_Shell_Lee(&fallos);
    // Keys absent from the store are not failures: the list stays empty although nothing was
    // stored.
    EXPECT_TRUE(fallos.isEmpty());
    EXPECT_EQ(a.Autoguardado_Tiempo, 1);
    EXPECT_EQ(a.Barra_Vertical, 780.f);
    EXPECT_TRUE(a.Barra_Vertical_Visible);
    EXPECT_TRUE(a.Lateral_Estado);
    EXPECT_EQ(a.Reja, 10.0);
    EXPECT_EQ(a.Decimales_X, 2);
    EXPECT_EQ(a.Decimales_Y, 2);
    EXPECT_EQ(a.Decimales_Z, 2);
    EXPECT_EQ(a.Cad_Version, QStringLiteral("AutoCad 2010-12"));
    EXPECT_EQ(a.MDT_Color, 65280);
    EXPECT_EQ(a.Color_Maestras, 12631232);
    EXPECT_EQ(a.Color_Pantalla, 3159088); // dark grey until the user chooses a background
    EXPECT_EQ(a.Color_Atributo_Cota, 0xFF);
    // The long-process end flag is written cleared.
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Proceso", "Termina", 5), QStringLiteral("0"));
}

TEST_F(AjustesShell, LimitsOfStoredValues) {
    struct Caso {
        const char *sub, *clave, *valor;
        std::function<void(const Ajustes_Shell&)> comprueba;
    };
    // Out-of-range values are corrected, not refused. A bar position of 900 comes down to 780 and
    // still counts as visible, while 500 is kept but reads as hidden. A grid of 0 or -2 gives 5,
    // not the first-run default of 10.
    const Caso casos[] = {
        {"Barra Iconos", "Vertical", "900", [](auto& a) { EXPECT_EQ(a.Barra_Vertical, 780.f); EXPECT_TRUE(a.Barra_Vertical_Visible); }},
        {"Barra Iconos", "Vertical", "500", [](auto& a) { EXPECT_EQ(a.Barra_Vertical, 500.f); EXPECT_FALSE(a.Barra_Vertical_Visible); }},
        {"Autoguardado", "Tiempo", "2,4", [](auto& a) { EXPECT_EQ(a.Autoguardado_Tiempo, 2); }},
        {"Autoguardado", "Tiempo", "0", [](auto& a) { EXPECT_EQ(a.Autoguardado_Tiempo, 1); }},
        {"Autoguardado", "Tiempo", "-7", [](auto& a) { EXPECT_EQ(a.Autoguardado_Tiempo, 1); }},
        {"Datos", "Reja", "0", [](auto& a) { EXPECT_EQ(a.Reja, 5.0); }},
        {"Datos", "Reja", "-2", [](auto& a) { EXPECT_EQ(a.Reja, 5.0); }},
        {"Lateral", "Estado", "Falso", [](auto& a) { EXPECT_FALSE(a.Lateral_Estado); }},
        {"Lateral", "Estado", "0", [](auto& a) { EXPECT_FALSE(a.Lateral_Estado); }},
        {"Preferencias", "Color fijo de puntos", "&HFF", [](auto& a) { EXPECT_EQ(a.Color_Fijo_Puntos, 255); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + "=" + c.valor);
        // gtest runs SetUp once per test, not once per case, so it is called again here; otherwise
        // keys stored by earlier cases would still be there.
        SetUp();
        Ajuste_Guarda("Quiloma", c.sub, c.clave, QString::fromUtf8(c.valor));
        c.comprueba(Ajustes_Shell_Lee());
    }
}

TEST_F(AjustesShell, ADamagedValueKeepsItsDefaultAndTheRestAreRead) {
    Ajuste_Guarda("Quiloma", "Preferencias", "Color fijo de puntos", "amarillo");
    Ajuste_Guarda("Quiloma", "Datos", "Decimales X", "3");
    Ajuste_Guarda("Quiloma", "Lateral", "Estado", "quizá");
    QStringList fallos;
    const Ajustes_Shell a = Ajustes_Shell_Lee(&fallos);
    EXPECT_EQ(a.Color_Fijo_Puntos, 0xFFFF);
    EXPECT_TRUE(a.Lateral_Estado);
    EXPECT_EQ(a.Decimales_X, 3);
    EXPECT_EQ(a.Cad_Version, QStringLiteral("AutoCad 2010-12"));
    // The colour and the boolean fail; the valid decimals and the keys never stored add nothing.
    EXPECT_EQ(fallos.size(), 2);
}

TEST_F(AjustesShell, ExitWritesWhatTheNextStartReads) {
    Ajustes_Shell a;
    a.Lateral_Estado = false;
    a.Decimales_Z = 4;
    a.Reja = 2.5;
    a.Cad_Version = QStringLiteral("Otro CAD");
    Ajustes_Shell_Guarda(a);
    const Ajustes_Shell b = Ajustes_Shell_Lee();
    EXPECT_FALSE(b.Lateral_Estado);
    EXPECT_EQ(b.Decimales_Z, 4);
    // A positive grid under 5 survives: only the zero and negative cases above turn into 5.
    EXPECT_EQ(b.Reja, 2.5);
    EXPECT_EQ(b.Cad_Version, QStringLiteral("Otro CAD"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Lateral", "Estado", ""), QStringLiteral("False"));
}

TEST(TextoConversiones, RejectWhatIsNotAValue) {
    EXPECT_THROW(Texto_A_Long(QStringLiteral("rojo")), ErrorVB);
    EXPECT_THROW(Texto_A_Booleano(QStringLiteral("quizá")), ErrorVB);
    // 40000 is past 32767, the top of a signed 16-bit integer.
    EXPECT_THROW(Texto_A_Entero(QStringLiteral("40000")), ErrorVB);
    EXPECT_EQ(Texto_A_Long(QStringLiteral("2.5")), 2); // half to even
    EXPECT_EQ(Texto_A_Long(QStringLiteral("3.5")), 4);
    EXPECT_TRUE(Texto_A_Booleano(QStringLiteral("-1")));
    EXPECT_TRUE(Texto_A_Booleano(QStringLiteral("Verdadero")));
}
