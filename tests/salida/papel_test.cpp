// Lengths and positions between the picture's units and the drawing's metres, on screen and on a
// page being printed.
#include "salida_prueba.h"

#include "view/papel.h"
#include "work/pintores_estado.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Papel, PantallaYPaginaImpresa) {
    Salida_Obra_Nueva();
    auto& v = W.Vista_Estado;
    v.Escala = 0.25;
    v.X0 = 100;
    v.Y0 = 50;
    v.Alto_Pantalla = 700;
    v.K = 0;
    // On screen: no rounding to whole units.
    EXPECT_DOUBLE_EQ(Papel_a_Dibujo_X(10.5), 102.625);
    EXPECT_DOUBLE_EQ(Papel_a_Dibujo_Y(700), 50);
    EXPECT_EQ(v.K, 1.0);                              // a ratio of 0 reads and stays 1
    EXPECT_DOUBLE_EQ(Papel_a_Dibujo_Dist(10), 2.5);
    // Printing on a page twice the picture's width: lengths carried over to the page and back.
    Pintores.Pdf_Activo = -1;
    Pintores.Pdf_Ancho_Pixeles = 2 * Pic_Dibujo().Ancho();
    Pintores.Pdf_Alto_Pixeles = 2 * Pic_Dibujo().Alto();
    EXPECT_DOUBLE_EQ(Papel_a_Dibujo_Dist(10), 20 * v.Escala);
    EXPECT_DOUBLE_EQ(Dibujo_a_Papel_Dist(Papel_a_Dibujo_Dist(10)), 10);
    EXPECT_DOUBLE_EQ(Papel_a_Dibujo_X(10), 20 * v.Escala + v.X0);
    EXPECT_DOUBLE_EQ(Papel_Factor(10), 10 * v.Escala);   // never carried over
    Pintores.Pdf_Activo = 0;
    EXPECT_DOUBLE_EQ(Papel_a_Dibujo_Dist(10), 10 * v.Escala);
}
