// A redraw reads the work and leaves it as it found it: the point and triangle arrays stay shared
// with the packed drawing (the undo copy), so painting a million points never copies them apart.
#include "core/estado.h"
#include "platform/picture.h"
#include "view/redibujo.h"
#include "vista_prueba.h"
#include "work/empaquetado.h"
#include "work/vista.h"
#include "view/extremos.h"
#include "view/sel_estado.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Redibujo_Copia, PintarNoSeparaLosPuntosNiElModeloDeLaCopia) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    const int n = 6;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) prueba::Punto_Vista(10.0 * i, 10.0 * j, 100 + i + 0.5 * j);
    W.PtoCod[2] = QStringLiteral("ARBOL");
    W.PtoCod[3] = QStringLiteral("**Farola");
    W.PtoNum[4] = QStringLiteral("+4");
    W.PtoTxt[5] = QStringLiteral("nota");
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
    auto& f = W.Ver_Flags;
    f.Terreno.MDT_Ver = 1;
    f.Terreno.Curvas_Ver = 1;
    f.Terreno.Curvas_Metodo = 1;
    f.Terreno.Equidistancia_Finas = 1;
    f.Terreno.Equidistancia_Maestras = 5;
    // Every label shown, so the painter reads names, codes and heights.
    f.Entidades[5] = f.Entidades[6] = f.Entidades[7] = f.Entidades[10] = f.Entidades[13] = 1;
    // The scale bar, which looks for the corner that hides fewest points.
    Vista.Escala_Grafica_Ver = -1;
    // Triangles in the colours of their heights, and the block points marked.
    f.Terreno.MDT_Metodo = 3;
    Captura.Solo_Bloques = -1;
    Pic_Dibujo().Redimensiona(400, 300);
    Zoom_Todo();
    struct Caso {
        const char* cual;
        bool comparte;
    };
    for (const int coloreado : {0, 1}) {
        f.Terreno.MDT_Coloreado = coloreado;
        ASSERT_EQ(Quiloma_Haz(), -1);
        const Dibujo& copia = Doc.Dibujos[1];
        Dibuja(0, 0);
        const auto& p = copia.Puntos;
        const auto& t = copia.Triangulos;
        const Caso casos[] = {
            {"PtoNum", p.PtoNum.Comparte_Con(W.PtoNum)}, {"PtoCod", p.PtoCod.Comparte_Con(W.PtoCod)},
            {"PtoTxt", p.PtoTxt.Comparte_Con(W.PtoTxt)}, {"PtoX", p.PtoX.Comparte_Con(W.PtoX)},
            {"PtoY", p.PtoY.Comparte_Con(W.PtoY)},       {"PtoZ", p.PtoZ.Comparte_Con(W.PtoZ)},
            {"PtoCapa", p.PtoCapa.Comparte_Con(W.PtoCapa)}, {"Tri1", t.Tri1.Comparte_Con(W.Tri1)},
            {"Tri2", t.Tri2.Comparte_Con(W.Tri2)},       {"Tri3", t.Tri3.Comparte_Con(W.Tri3)},
        };
        for (const Caso& c : casos) EXPECT_TRUE(c.comparte) << c.cual << " with colouring " << coloreado;
    }
    Estado_Reiniciar();
}
