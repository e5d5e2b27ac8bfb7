#include "shell/navegacion.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Navegacion, StepsThroughDrawingsSkippingGroupsAndWrapping) {
    const QStringList arbol = {"PTL", "X1", "X2", "PER3", "X3"};
    EXPECT_EQ(Navega_Posicion(arbol, 2, 0), 5);  // "<" on the first drawing wraps to the last node
    EXPECT_EQ(Navega_Posicion(arbol, 5, 1), 2);  // ">" on the last wraps to node 1, a group, then on
    EXPECT_EQ(Navega_Posicion(arbol, 3, 1), 5);  // steps over the group "PER3"
    EXPECT_EQ(Navega_Posicion(arbol, 3, 2), 5);  // ">>"
    EXPECT_EQ(Navega_Posicion(arbol, 5, 3), 2);  // "<<"
    EXPECT_EQ(Navega_Posicion({"PTL", "X1", "PER"}, 2, 2), 2); // ">>" on a tree ending with a group
    EXPECT_EQ(Navega_Posicion({"PTL"}, 1, 1), 0);
    EXPECT_EQ(Nodo_Dibujo(QStringLiteral("X12")), 12);
}

TEST(Navegacion, SpaceAndExaggeration) {
    EXPECT_EQ(Espacio_Texto(QString()), QStringLiteral("@"));
    EXPECT_EQ(Espacio_Texto(QStringLiteral(" @ ")), QString());
    EXPECT_EQ(Espacio_Texto(QStringLiteral(" 12,5 ")), QStringLiteral("12,5"));
    EXPECT_EQ(EV_De_Texto(QStringLiteral("EV: x10")), 10);
    EXPECT_EQ(EV_De_Texto(QStringLiteral("EV: x5")), 5);
    EXPECT_EQ(EV_Lista().size(), 9);
}
