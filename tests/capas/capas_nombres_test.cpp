/*
 * Checks the rules that turn free text into layer and block names, by running tables of inputs
 * against expected results. Layer names keep their case and length, while block names are put in
 * capitals, cut and given a prefix when their start is not allowed.
 */
#include "capas/capas_obra.h"
#include "model/capas_nombres.h"

using namespace qlm;
using namespace qlm::prueba;

TEST(Capas_Nombres, LayerNamesKeepLengthAndCase) {
    const struct {
        const char* entrada;
        const char* salida;
    } casos[] = {
        {"Año", "A_o"},
        {"Intersección", "Intersecci_n"},
        {"Eje 1", "Eje_1"},
        {"   ", "___"},
        {"a-b.c", "a_b_c"},
        {"minusculas_OK_09", "minusculas_OK_09"},
        {"\xc2\xa4\xc2\xa5", "\xc2\xa4\xc2\xa5"},  // the two valid Windows-1252 signs
        {"\xe2\x82\xac", "_"},                     // the euro sign is 128 there: invalid
        {"\xe4\xb8\xad", "_"},                     // not in the code page at all
    };
    for (const auto& c : casos)
        EXPECT_EQ(nombreValido(QString::fromUtf8(c.entrada), 7), QString::fromUtf8(c.salida)) << c.entrada;
    // The number is used only when there is no text; three spaces count as text and give "___".
    EXPECT_EQ(nombreValido(QString(), 7), QStringLiteral("Capa_7"));
}

TEST(Capas_Nombres, EmptyLayerNamesTakeTheLayerCount) {
    Capas_Obra({"", "B b", "", "D", "E"});
    Comprueba_Nombres_capas();
    // Both empty names take the count, 5, and not their own position, so the result may hold
    // duplicates.
    EXPECT_EQ(Nombres(), (QStringList{"Capa_5", "B_b", "Capa_5", "D", "E"}));
    EXPECT_EQ(W.Capa_Datos[0].Nombre, QStringLiteral("claves de la obra"));
}

TEST(Capas_Nombres, BlockNames) {
    // The limit is 27 characters and the cut comes after the prefix: "-" turns into "_", "B" goes
    // in front, and the resulting 28 characters lose the final Z. A negative number loses its
    // sign, so -4 gives "Bloque_4".
    const struct {
        const char* entrada;
        int32_t numero;
        const char* salida;
    } casos[] = {
        {"1 PLANTA", 0, "1_PLANTA"},
        {" A", 0, "B_A"},
        {"arqueta", 0, "ARQUETA"},
        {"", -4, "Bloque_4"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"},
        {"-ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, "B_ABCDEFGHIJKLMNOPQRSTUVWXY"},
    };
    for (const auto& c : casos) {
        QString n = QString::fromUtf8(c.entrada);
        Comprueba_Nombres(n, c.numero);
        EXPECT_EQ(n, QString::fromUtf8(c.salida)) << c.entrada;
    }
}
