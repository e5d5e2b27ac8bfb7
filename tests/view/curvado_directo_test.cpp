// The contours traced through the triangles at each redraw: a triangle crossed by more levels than
// it has pixels across is filled once rather than traced line by line.
#include "core/estado.h"
#include "platform/picture.h"
#include "view/extremos.h"
#include "view/pinta_curvado.h"
#include "view/terreno_vista.h"
#include "view/transformaciones.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Curvado_Directo, MasNivelesQuePixelesRellenaElTriangulo) {
    struct Caso {
        double finas;
        bool relleno;   // filled once instead of traced
    };
    // One triangle some 300 pixels across, 0.9 m from its lowest corner to its highest.
    for (const Caso c : {Caso{0.1, false}, Caso{0.001, true}}) {
        Estado_Reiniciar();
        prueba::Dibujo_Nuevo();
        prueba::Punto_Vista(0, 0, 100);
        prueba::Punto_Vista(100, 0, 100.5);
        prueba::Punto_Vista(50, 90, 100.9);
        prueba::Triangulos_Pon(std::vector<std::array<int32_t, 3>>{{1, 2, 3}});
        auto& t = W.Ver_Flags.Terreno;
        t.Curvas_Ver = 1;
        t.Curvas_Metodo = 1;
        t.Equidistancia_Finas = c.finas;
        t.Equidistancia_Maestras = 5;
        t.Color_Finas = RGB(0, 0, 255);
        Picture& pic = Pic_Dibujo();
        pic.Redimensiona(400, 400);
        Zoom_Todo();
        pic.Cls();
        Curvado_Directo_Dibuja(pic, 0);
        const int32_t segmentos = Terreno_Vista.NVertices_Mostrados;
        // The middle of the triangle, between two lines at 0.1 m, on one when they are 1 mm apart.
        const int x = Pantalla_X(50), y = Pantalla_Y(30);
        if (c.relleno) {
            EXPECT_EQ(segmentos, 0);
            EXPECT_EQ(pic.Point(x, y), RGB(0, 0, 255));
        } else {
            EXPECT_EQ(segmentos, 9);
        }
    }
    Estado_Reiniciar();
}
