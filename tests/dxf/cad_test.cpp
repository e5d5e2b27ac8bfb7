// The CAD link: the product chosen by command, with the 32-bit system's changes, remembered; the
// operations that need the CAD program run their own checks and then say it is not available.
#include "commands/despachador.h"
#include "dxf/prueba_dxf.h"
#include "exchange/cad_enlace.h"
#include "kernels/cad_productos.h"
#include "road/perfil_exporta.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Cad_Productos, EleccionEnSistemasDe32Y64Bits) {
    struct Caso {
        int codigo;
        const char* bits;
        bool elige;
        const char* texto;
        int codigo_final;
        const char* mensaje;
    };
    const Caso casos[] = {
        {7129, "32", true, "ZWCAD 2018(x32)", 7128, "No puedes ejecutar aplicaciones de 64 bit, la cambiamos a 32bit"},
        {7142, "32", true, "ZWCAD 2017(x32)", 7142, ""},
        {7146, "32", true, "ZWCAD 2021(x64)", 7146, ""},
        {7132, "32", false, "", 7132, "No puedes ejecutar aplicaciones de 64 bit"},
        {7145, "32", false, "", 7145, "No puedes ejecutar aplicaciones de 64 bit"},
        {7147, "32", false, "", 7147, "No puedes ejecutar aplicaciones de 64 bit"},
        {7124, "32", true, "GstarCAD 2019(x32)", 7124, ""},
        {7124, "64", false, "", 7124, ""},
        {7129, "64", true, "ZWCAD 2018(x64)", 7129, ""},
        {7135, "64", false, "", 7135, ""},
    };
    for (const Caso& c : casos) {
        const Cad_Eleccion e = Cad_Elige(c.codigo, QString::fromLatin1(c.bits));
        EXPECT_EQ(e.Elige, c.elige) << c.codigo << c.bits;
        EXPECT_EQ(e.Texto, QString::fromLatin1(c.texto)) << c.codigo;
        EXPECT_EQ(e.Codigo, c.codigo_final) << c.codigo;
        EXPECT_EQ(e.Mensaje, QString::fromLatin1(c.mensaje)) << c.codigo;
    }
    EXPECT_EQ(Cad_Elige(7129, QStringLiteral("32")).Titulo, QStringLiteral("Conectar con ZWCAD 2018(x64):"));
    EXPECT_EQ(Cad_Productos().size(), 29u);
    EXPECT_EQ(Cad_Version_Mostrada(QStringLiteral("ZWCAD 2021(x64)")), QStringLiteral("ZWCAD 2021-2024(x64/x32)"));
}

TEST(Cad_Enlace, OrdenesDelMenu) {
    Obra_Textos();
    // The product chosen is remembered; the connection says it cannot be made here.
    EXPECT_EQ(Cad_Producto_Actual(), QStringLiteral("AutoCad 2010-12"));
    Cad_Estado.Bits = QStringLiteral("32");
    Ejecuta_Orden(QStringLiteral("7129"));
    EXPECT_EQ(Cad_Producto_Actual(), QStringLiteral("ZWCAD 2018(x32)"));
    auto& m = Guion().mostrados;
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[m.size() - 2].texto, QStringLiteral("No puedes ejecutar aplicaciones de 64 bit, la cambiamos a 32bit"));
    EXPECT_EQ(m.back().texto, QStringLiteral("No disponible en esta plataforma"));
    EXPECT_EQ(m.back().titulo, QStringLiteral("Conectando con ZWCad:"));
    // The 32-bit 2018 product has a message of its own, and is chosen all the same.
    Ejecuta_Orden(QStringLiteral("7127"));
    EXPECT_EQ(Cad_Producto_Actual(), QStringLiteral("AutoCad 2018(x32)"));
    EXPECT_EQ(m.back().texto, QStringLiteral("Modulo de Quiloma no disponible, solicítala en la web AutoCad 2018(x32)"));
    EXPECT_EQ(m.back().titulo, QStringLiteral("Conectando con AutoCad:"));
    // A refused product changes nothing.
    Ejecuta_Orden(QStringLiteral("7147"));
    EXPECT_EQ(Cad_Producto_Actual(), QStringLiteral("AutoCad 2018(x32)"));
    EXPECT_EQ(m.back().texto, QStringLiteral("No puedes ejecutar aplicaciones de 64 bit"));

    // Sending an empty drawing stops at its check; a drawing with points reaches the notice.
    const size_t n = m.size();
    Ejecuta_Orden(QStringLiteral("7201"));
    ASSERT_GT(m.size(), n);
    EXPECT_NE(m.back().texto, QStringLiteral("No disponible en esta plataforma"));
    Punto_crea(QStringLiteral("1"), 1, 2, 3, QString(), 1);
    Ejecuta_Orden(QStringLiteral("7201"));
    EXPECT_EQ(m.back().texto, QStringLiteral("No disponible en esta plataforma"));
    Ejecuta_Orden(QStringLiteral("7302"));
    EXPECT_EQ(m.back().texto, QStringLiteral("No disponible en esta plataforma"));
    // The quick profile without a profile.
    Cad_Perfil();
    EXPECT_EQ(m.back().texto, QStringLiteral("No hay perfil"));
}
