// What the 3D view draws around the model: the box and the window prism, the widget's place, the
// gizmo's switch, and the base faces in their shaded grey.
#include "view/interaccion.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/en3d_decora.h"
#include "work/en3d_estado.h"
#include "work/vista.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(En3D_Decora, CajaYPrismaDeLaVentana) {
    const double ventana[4] = {2, 3, 4, 5};
    const auto caja = Caja_Segmentos(0, 0, 10, 6, 8, 10, nullptr);
    ASSERT_EQ(caja.size(), 12u);
    // A flat box: its dashed upper edges lie on the solid lower ones.
    int discontinuas = 0;
    for (const auto& s : caja) {
        discontinuas += s.estilo == 1;
        EXPECT_EQ(s.color, 0xFFFFFF);
        EXPECT_EQ(s.z1, 10);
    }
    EXPECT_EQ(discontinuas, 5);
    const auto con = Caja_Segmentos(0, 0, 0, 6, 8, 10, ventana);
    ASSERT_EQ(con.size(), 24u);
    int amarillos = 0;
    for (size_t k = 12; k < 24; ++k) {
        const auto& s = con[k];
        EXPECT_EQ(s.estilo, 0);
        if (s.color == 0x00FFFF) {
            ++amarillos;
            EXPECT_TRUE(s.z1 == 10 && s.z2 == 10);
        }
    }
    EXPECT_EQ(amarillos, 4);
    EXPECT_TRUE(con[20].x1 == 2 && con[20].y1 == 3 && con[20].z1 == 0 && con[20].z2 == 10);
}

TEST(En3D_Decora, ControlesYCaraBase) {
    prueba::Dibujo_Nuevo();
    Picture& pic = Pic_Dibujo();
    pic.Redimensiona(400, 300);
    auto& e = En3D_Estado;
    auto& c = En3D_Controles;
    // The widget only in the view with rotate mode on, 15 units in from the top right corner.
    En3D_Coloca_Controles();
    EXPECT_FALSE(c.Shape3.Visible);
    e.Activa = -1, e.Rotar_Raton = -1;
    En3D_Coloca_Controles();
    ASSERT_TRUE(c.Shape3.Visible);
    EXPECT_EQ(c.Shape3.Left, 400 - 80 - 15);
    EXPECT_EQ(c.Shape3.Top, 15);
    EXPECT_EQ(c.Shape4[0].Left + c.Shape4[0].Width / 2, c.Shape3.Left + 40);
    EXPECT_EQ(c.Shape4[4].Top + c.Shape4[4].Height / 2, 15 + 80);
    EXPECT_EQ(c.Shape4[3].Left + c.Shape4[3].Width / 2, 400 - 15);
    // The gizmo's switch follows what is shown.
    Ver_Ejes(0);
    EXPECT_EQ(e.Ejes, 0);
    EXPECT_FALSE(c.LinX.Visible);
    Ver_Ejes(-1);
    EXPECT_EQ(e.Ejes, -1);
    EXPECT_TRUE(c.LabZZ.Visible);

    // The floor, seen from straight above, keeps its grey; with the base off nothing is drawn.
    auto& v = W.Vista_Estado;
    v.Escala = 0.1, v.X0 = -20, v.Y0 = -15, v.Alto_Pantalla = 300;
    e.Xmin = -5, e.Xmax = 5, e.Ymin = -5, e.Ymax = 5, e.Zmin = 0, e.Zmax = 0;
    e.Xc = e.Yc = e.Zc = 0;
    e.Rx = e.Ry = e.Rz = e.Of = 0;
    e.Exageracion = 1;
    pic.Cls();
    const int32_t fondo = pic.Point(200, 150);
    e.Base = 0;
    Vista3D_Base_Dibuja();
    EXPECT_EQ(pic.Point(200, 150), fondo);
    e.Base = -1;
    Vista3D_Base_Dibuja();
    EXPECT_EQ(pic.Point(200, 150), 0x808080);
}
