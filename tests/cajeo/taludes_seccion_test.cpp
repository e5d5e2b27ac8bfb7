// The slopes of a typical-section drawing: its ends placed on the slopes before the drawing is
// painted, and the painting itself changing nothing.
#include "obra_cajeo.h"
#include "road/cajeo_taludes_seccion.h"
#include "road/eje_estado.h"
#include "view/redibujo.h"

#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

// Through the program's own gon constants: to the micrometre.
TEST(Cajeo_Taludes_Seccion, ExtremosASeisMetros) {
    const Extremos_Talud_Seccion x = Extremos_Talud_Calcula({-5, 0}, {5, 0}, 2, 0.5, 2, 0.5);
    EXPECT_NEAR(x.CL.X, -5 - 6 / std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(x.CL.Z, 12 / std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(x.FR.X, 5 + 12 / std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(x.FR.Z, -6 / std::sqrt(5.0), 1e-6);
}

TEST_F(Obra_Cajeo, ExtremosDeLaSeccionTipoAlRedibujar) {
    Obra(2);
    Dibujo_Recarga(seccion);
    // Slopes 1/2 in cut and 2/1 in fill; the left end higher: cut on the left, fill on the right.
    for (int k = 0; k < 4; ++k) Eje_Estado.Obra_Taludes.Talud[size_t(k)].Texto_Seccion = k % 2 ? QStringLiteral("1/2") : QStringLiteral("2/1");
    const Poli_Datos& p = W.Poli_Datos[1];
    const int32_t a = p.Vertices[1], z = p.Vertices[p.NVertices];
    W.PtoY[a] = 2;
    Taludes_Extremos_Pon();
    EXPECT_NEAR(W.PtoX[a], -6 - 6 / std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(W.PtoY[a], -0.12 + 12 / std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(W.PtoX[z], 6 + 12 / std::sqrt(5.0), 1e-6);
    // Level ends: fill on the left, cut on the right.
    W.PtoY[z] = W.PtoY[a];
    Taludes_Extremos_Pon();
    EXPECT_LT(W.PtoY[a], -0.12);
    EXPECT_GT(W.PtoY[z], -0.12);
    // A full redraw paints the slopes and the axis mark without reporting anything.
    Dibuja(0, 0);
    EXPECT_TRUE(Guion().informes.empty());
}
