// The drawings editor's rows as the user reads them.
#include "platform/tabla_dibujos.h"

#include <gtest/gtest.h>

using namespace qlm;

// A drawing without a terrain model keeps -1 triangles: the editor shows none, not -1.
TEST(Editor_Dibujos, LasCuentasNoBajanDeCero) {
    Tabla_Dibujos::Fila f;
    f.nombre = QStringLiteral("PK 0+020");
    f.tipo = QStringLiteral("PERFIL");
    f.puntos = 43;
    f.polilineas = 8;
    f.triangulos = -1;
    f.textos = 9;
    f.indice = 4;
    EXPECT_EQ(Tabla_Dibujos_Celdas(f), (std::vector<QString>{QStringLiteral("PK 0+020"), QStringLiteral("PERFIL"),
                                                             QStringLiteral("43"), QStringLiteral("8"), QStringLiteral("0"),
                                                             QStringLiteral("9"), QStringLiteral("4")}));
    f.triangulos = 96;
    EXPECT_EQ(Tabla_Dibujos_Celdas(f)[4], QStringLiteral("96"));
}
