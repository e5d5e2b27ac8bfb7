// Thumbnails of the viewers painted by the program's painters, the work in memory untouched.
#include "recursos_bloques.h"
#include "view/miniatura.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Miniatura, BloqueDeLaBibliotecaConSusCirculos) {
    const Documento arbol = recursos::Arbol_Planta();
    Estado_Reiniciar();
    Punto_crea(QStringLiteral("1"), 5, 5, 5, QString(), 0);
    W.Vista_Estado.Escala = 3;
    const Trabajo antes = W;
    const QImage img = Dibujo_Miniatura(arbol.Dibujos[1], QSize(200, 200));
    ASSERT_EQ(img.size(), QSize(200, 200));
    // The crown is a circle kind: drawn as a ring of about 2 pi r pixels, not as its radius.
    int verdes = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) verdes += img.pixel(x, y) == QColor(0, 160, 0).rgb();
    EXPECT_GT(verdes, 400);
    EXPECT_EQ(img.pixel(100, 100 - 84), QColor(0, 160, 0).rgb());   // the top of the crown
    EXPECT_EQ(W.NPuntos, antes.NPuntos);
    EXPECT_EQ(W.PtoX[1], 5);
    EXPECT_EQ(W.Vista_Estado.Escala, 3);
}
