// The slopes of a typical-section drawing: its ends placed on the slopes before the drawing is
// painted, and the painting itself changing nothing.
#include "obra_cajeo.h"
#include "road/cajeo_taludes_seccion.h"
#include "view/eje_estado.h"
#include "view/pinta_prueba.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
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

// Printed to PDF, the slopes of a typical section reach the page as well as the picture.
TEST_F(Obra_Cajeo, TaludesEnLaPaginaPdf) {
    Obra(2);
    Dibujo_Recarga(seccion);
    for (int k = 0; k < 4; ++k) Eje_Estado.Obra_Taludes.Talud[size_t(k)].Texto_Seccion = k % 2 ? QStringLiteral("1/2") : QStringLiteral("2/1");
    Vista_Pon(0.2, 200);
    W.Vista_Estado.X0 = -20, W.Vista_Estado.Y0 = -20;
    Picture pic = Lienzo_Negro();
    const QImage pagina = Pagina_Pdf([&] { Taludes_Dibuja(pic, 1); });
    int rojos = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) rojos += RGB_De_Color(pagina.pixelColor(x, y)) == RGB(255, 0, 0);
    EXPECT_GT(rojos, 100);
    EXPECT_GT(Cuenta(pic, RGB(255, 0, 0)), 100);
}

// A typical section placed in a plan as a block shows its axis mark at the instance, without the
// grade level line of the section's own drawing; printed, the axis reaches the page too.
TEST_F(Obra_Cajeo, MarcaDelEjeDeUnBloqueDeSeccion) {
    Vista_Pon(1, 200);
    W.Vista_Estado.Y0 = -50;               // the grade level Y = 0 on row 150
    W.Vista_Estado.YMin = -50, W.Vista_Estado.YMax = 150;
    Capas_Pon();
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim(2);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Plano");
    Dibujo s;
    s.Tipo = tipos::Seccion;
    s.Nombre = QStringLiteral("Dos carriles");
    s.Puntos.NPuntos = 1;
    for (auto* a : {&s.Puntos.PtoX, &s.Puntos.PtoY, &s.Puntos.PtoZ}) a->Redim(1);
    s.Puntos.PtoNum.Redim(1), s.Puntos.PtoCod.Redim(1), s.Puntos.PtoTxt.Redim(1), s.Puntos.PtoCapa.Redim(1);
    s.Puntos.PtoX[1] = 3, s.Puntos.PtoCapa[1] = 1;
    s.Capas.NCapas = 1;
    s.Capas.Capa_Datos.Redim(1);
    s.Capas.Capa_Datos[1] = Capa_Datos{QStringLiteral("0"), -1, RGB(0, 0, 255), 0, 1};
    Doc.Dibujos[2] = s;
    Doc.Dibujo_Actual = 1;
    W.Ver_Bloques = 1;
    Punto(100, 60, 0, QString(), QStringLiteral("**Dos carriles"));
    Picture pic = Lienzo_Negro();
    const QImage pagina = Pagina_Pdf([&] { Dibuja_Bloques(pic); });
    const int32_t blanco = RGB(255, 255, 255);
    EXPECT_GT(Cuenta(pic, blanco, 99, 20, 101, 180), 60);
    EXPECT_EQ(Cuenta(pic, blanco, 0, 150, 90, 150), 0);
    int negros = 0;
    for (int y = 20; y < 180; ++y) negros += RGB_De_Color(pagina.pixelColor(100, y)) == RGB(0, 0, 0);
    EXPECT_GT(negros, 100);
    EXPECT_EQ(Pintores.Desplaza_X, 0);
    EXPECT_TRUE(Guion().informes.empty());
}

// A sheet format inserted in a typical section with the blocks shown: the axis spans the
// section's own height, not the sheet's, whether the format's point (the paper's lower-left
// corner) lies within the section's height or far below it, and the view keeps its extents.
TEST_F(Obra_Cajeo, MarcaDelEjeSinLaHojaInsertada) {
    for (const QPointF hoja : {QPointF(0, -1), QPointF(-300, -95)}) {
        SCOPED_TRACE(hoja.y());
        SetUp();
        Obra(2);
        Dibujo_Recarga(seccion);
        Punto(hoja.x(), hoja.y(), 0, QString(), QStringLiteral("***Hoja A3"));
        W.Ver_Bloques = 1;
        W.Ver_Flags.Polilineas_Ver = 1;
        W.Ver_Flags.Puntos_Ver() = 1;
        Vista_Pon(5, 200);
        W.Vista_Estado.X0 = -500, W.Vista_Estado.Y0 = -100;
        W.Vista_Estado.YMin = -5, W.Vista_Estado.YMax = 500;  // as the sheet stretched them
        Picture pic = Lienzo_Negro();
        Secc_Tipo_eje(pic);
        const int32_t blanco = RGB(255, 255, 255);
        EXPECT_GT(Cuenta(pic, blanco, 99, 170, 101, 190), 0);
        EXPECT_EQ(Cuenta(pic, blanco, 99, 40, 101, 150), 0);
        // Nothing of it below the section's foot (Y -20 on row 184).
        EXPECT_EQ(Cuenta(pic, blanco, 99, 186, 101, 199), 0);
        EXPECT_EQ(W.Vista_Estado.YMax, 500);
        EXPECT_EQ(W.Vista_Estado.X0, -500);
        EXPECT_EQ(W.PtoY[W.NPuntos], hoja.y());
        EXPECT_TRUE(Guion().informes.empty());
    }
}
