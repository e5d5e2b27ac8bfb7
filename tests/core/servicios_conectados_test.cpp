#include "app/servicios.h"
#include "core/servicio.h"

#include <gtest/gtest.h>

using namespace qlm;

// Lower code reaches higher routines only through the entries of the seams, which the program's one
// wiring function connects at start-up; an entry left unconnected would silently skip what it
// stands for. The tests start with the same wiring as the program, so here every entry of every
// seam is connected, and the failure names those that are not.
TEST(Servicios, EveryEntryOfEverySeamIsConnected) {
    const QStringList sin = Servicios_Sin_Conectar();
    EXPECT_TRUE(sin.isEmpty()) << "not connected: " << sin.join(QStringLiteral(", ")).toStdString();
}

// An entry knows its seam and its own name, and one that is not connected says so when called
// (here it answers a default value; a debug build stops).
TEST(Servicios, AnEntryLeftUnsetIsNamed) {
    struct Prueba {
        Entrada<int(int)> Doble{"Servicios_Prueba", "Doble"};
        Entrada<void()> Nada{"Servicios_Prueba", "Nada"};
    } s;
    EXPECT_TRUE(Servicios_Sin_Conectar().contains(QStringLiteral("Servicios_Prueba.Doble")));
    s.Doble = [](int x) { return 2 * x; };
    EXPECT_EQ(s.Doble(21), 42);
    const QStringList sin = Servicios_Sin_Conectar();
    EXPECT_FALSE(sin.contains(QStringLiteral("Servicios_Prueba.Doble")));
    EXPECT_TRUE(sin.contains(QStringLiteral("Servicios_Prueba.Nada")));
#ifdef NDEBUG
    s.Nada();
#endif
    // A copy keeps a routine aside and is no entry of its own.
    const Prueba copia = s;
    EXPECT_EQ(Servicios_Sin_Conectar().count(QStringLiteral("Servicios_Prueba.Nada")), 1);
    EXPECT_EQ(copia.Doble(2), 4);
}
