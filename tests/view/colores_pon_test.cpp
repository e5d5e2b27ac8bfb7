#include "core/claves.h"
#include "view/colores_z.h"
#include "view/colores_pon.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace

// The ramp follows the sign of the heights and the drawing's key "Tierras"; sizes and end colours
// are those of the default density.
TEST(ColoresPon, RampaPorSignoDeLasCotas) {
    struct Caso {
        double zmin, zmax;
        const char* tierras;
        size_t entradas;
        int32_t primero, ultimo;
    };
    const Caso casos[] = {
        {10, 50, "", 19, rgb(255, 0, 130), rgb(255, 255, 199)},   // warm
        {10, 50, "1", 6, rgb(255, 0, 0), rgb(50, 0, 0)},          // red
        {-50, -10, "", 17, rgb(1, 255, 255), rgb(0, 0, 255)},     // white-blue
        {-50, -10, "1", 6, rgb(0, 0, 255), rgb(0, 0, 50)},        // blue
        {-5, 5, "1", 10, rgb(255, 0, 0), rgb(0, 0, 250)},         // the drawing's own, both sides
        {0, 0, "", 10, rgb(255, 0, 0), rgb(0, 0, 250)},
    };
    for (const Caso& c : casos) {
        prueba::Dibujo_Nuevo();
        if (*c.tierras) Clave_Guarda(QStringLiteral("Tierras"), QString::fromLatin1(c.tierras));
        W.Vista_Estado.ZMin = c.zmin;
        W.Vista_Estado.ZMax = c.zmax;
        Colores_Pon();
        ASSERT_EQ(Colores_Z.Tabla.size(), c.entradas) << c.zmin << " " << c.tierras;
        EXPECT_EQ(Colores_Z.Tabla.front(), c.primero) << c.zmin << " " << c.tierras;
        EXPECT_EQ(Colores_Z.Tabla.back(), c.ultimo) << c.zmin << " " << c.tierras;
        EXPECT_EQ(Colores_Z.Colores_Z_Pasos, int32_t(c.entradas) - 2);
    }
}

// A reference height swaps the two sides of the drawing's ramp; the densest setting fills 294
// warm colours, still within the table.
TEST(ColoresPon, ReferenciaYDensidad) {
    prueba::Dibujo_Nuevo();
    Doc.Dibujos[1].Perfil_Bloque.Valores[1] = 100;
    Colores_Z_del_Dibujo();
    EXPECT_EQ(Colores_Z.Tabla.front(), rgb(0, 0, 255));
    EXPECT_EQ(Colores_Z.Tabla.back(), rgb(250, 0, 0));
    Colores_Z.Colores_Paso_A = 1;
    Colores_Z.Colores_Paso_B = 3;
    Colores_Z_Calidos();
    EXPECT_EQ(Colores_Z.Tabla.size(), 294u);
    EXPECT_EQ(Color_de_Indice(-1), rgb(255, 255, 255));
    EXPECT_EQ(Color_de_Indice(0), rgb(255, 0, 130));
    EXPECT_EQ(Color_de_Indice(294), rgb(255, 255, 255));
}
