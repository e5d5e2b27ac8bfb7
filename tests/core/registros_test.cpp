/*
 * Pins down the layout and default values of the drawing records, and the behaviour of the global
 * state built from them. Width checks run at compile time; the rest build records or change Doc, W
 * and Sesion and read them back. Drawings, points and layers are addressed from 1, while the fixed
 * switch arrays are indexed from 0, and flags use -1 for true.
 */
#include "core/estado.h"
#include "core/registros.h"

#include <gtest/gtest.h>

using namespace qlm;

// The stored widths of the records: the native file writes these members as they are.
TEST(Registros, StoredWidths) {
    static_assert(sizeof(Texto_Datos::Capa) == 2);
    static_assert(sizeof(Capa_Datos::Activa) == 2 && sizeof(Capa_Datos::Tipo) == 2);
    static_assert(sizeof(Capa_Datos::Grosor) == 4 && sizeof(Capa_Datos::Color) == 4);
    static_assert(sizeof(Bloque_Terreno::MDT_Metodo) == 2);
    static_assert(sizeof(Vista_Estado::Extremos_Hechos) == 2 && sizeof(Vista_Estado::DC_Inicial) == 4);
    static_assert(sizeof(Curva_Nivel::Maestra) == 2 && sizeof(Curva_Nivel::Dato) == 4);
    static_assert(sizeof(Curvado_Ajustes::Usar_Ajustes) == 2);
    static_assert(std::tuple_size_v<decltype(Ver_Flags::Entidades)> == 18);
    static_assert(std::tuple_size_v<decltype(Ver_Flags::Reservado)> == 56);
    static_assert(std::tuple_size_v<decltype(Texto_Datos::Reservado8)> == 8);
    // The current layer is 2 bytes wide in the working data but 4 in the packed set, so a value
    // going from the packed set to the working data must fit in 16 bits.
    static_assert(sizeof(Trabajo::CapaActual) == 2 && sizeof(Conjunto_Capas::CapaActual) == 4);
    SUCCEED();
}

TEST(Registros, FreshRecordsAreZeroWithUnsizedArrays) {
    Dibujo d;
    EXPECT_TRUE(d.Tipo.isEmpty());
    EXPECT_EQ(d.Puntos.NPuntos, 0);
    // An unsized array is a state of its own, distinct from a count of zero, so code must size it
    // before indexing.
    EXPECT_FALSE(d.Puntos.PtoX.Dimensionado());
    EXPECT_FALSE(d.Triangulos.Tri1.Dimensionado());
    EXPECT_FALSE(d.Polilineas.Poli_Datos.Dimensionado());
    EXPECT_FALSE(d.Curvado_Datos.Curvas.Dimensionado());
    EXPECT_EQ(d.Visualizacion.Vista_Estado.Escala, 0);
    EXPECT_TRUE(d.Dibujo_Opciones.isEmpty());
}

TEST(Registros, NamedSwitchesAddressTheirSlots) {
    Ver_Flags v;
    v.Puntos_Ver() = 1;
    v.Puntos_Color_Modo() = 2;
    v.Rotulo_Pixeles() = 3;
    v.Puntos_Color_Fijo() = 5;
    v.Rotulos_Vertical() = 9;
    v.Textos_Ver() = 10;
    v.Rotulo_Metros() = 12;
    v.Rotulo_Unidad() = 13;
    // Each switch was given its own 1-based slot number, so an accessor bound to the wrong slot
    // shows up as a mismatch: Rotulos_Vertical wrote 9, which must stand in Entidades[8].
    for (int n : {1, 2, 3, 5, 9, 10, 12, 13}) EXPECT_EQ(v.Entidades[size_t(n - 1)], n) << n;
    v.Cuadricula.Cuadricula_Ver() = 1;
    EXPECT_EQ(v.Cuadricula.Largos1[3], 1);
}

TEST(Registros, CopiesAreDeepInEffect) {
    Dibujo a;
    a.Puntos.PtoX.Redim(2);
    a.Puntos.PtoX[1] = 5;
    Dibujo b = a;
    // Writing through the copy must leave a at 5, whether or not the arrays share storage until
    // written. The inequality also shows that record comparison reaches array contents.
    b.Puntos.PtoX[1] = 6;
    EXPECT_EQ(a.Puntos.PtoX[1], 5);
    EXPECT_FALSE(a == b);
}

TEST(Estado, ResetGivesAFreshWork) {
    Doc.NDibujos = 3;
    W.NPuntos = 4;
    Sesion.Orden_Ocupado = -1;
    Sesion.Limpieza_Pendiente = QStringLiteral("11111111");
    Estado_Reiniciar();
    EXPECT_EQ(Doc.NDibujos, 0);
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
    // The reset value is eight "0" characters, not an empty string, so positions in it can be read
    // straight after a reset.
    EXPECT_EQ(Sesion.Limpieza_Pendiente, QStringLiteral("00000000"));
}

TEST(Estado, FlagGuardRestoresOnError) {
    try {
        // The guard holds a reference to the flag and sets it to -1; its destructor puts it back
        // during unwinding, so an error cannot leave the flag set.
        Bandera_Activa b(Sesion.Orden_Ocupado);
        EXPECT_EQ(Sesion.Orden_Ocupado, -1);
        throw ErrorVB(5, QStringLiteral("x"));
    } catch (const ErrorVB&) {
    }
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
}

// A work of several drawings exists in memory and the active one is addressed by index.
TEST(Estado, WorkOfSeveralDrawings) {
    Doc.NDibujos = 3;
    Doc.Dibujo_Actual = 2;
    // The array's upper bound must match NDibujos, since both describe the same list; the last
    // check holds them together.
    Doc.Dibujos.Redim(3);
    const QString tipos_[] = {tipos::Planta, tipos::Longitudinal, tipos::Datos1};
    for (int i = 1; i <= 3; ++i) {
        Doc.Dibujos[i].Tipo = tipos_[i - 1];
        Doc.Dibujos[i].Nombre = QStringLiteral("D%1").arg(i);
    }
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, QStringLiteral("LONGITUDINAL"));
    EXPECT_EQ(Doc.Dibujos.Limite_Superior(), Doc.NDibujos);
}
