// The selection through the mouse engine: a window or crossing window by two presses while idle,
// and the commands that move, copy, turn and mirror what is selected, click by click.
#include "arnes.h"
#include "commands/iniciar.h"
#include "work/seleccion_estado.h"
#include "model/vista_servicios.h"
#include "platform/picture.h"
#include "sel_fixture.h"
#include "work/vista.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Four points in a row at y = 100 (1 to 4) and a polyline from (150, 50) to (150, 300) (its
// vertices are points 5 and 6).
void puntos_y_polilinea() {
    Obra_Un_Dibujo();
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
    for (int i = 0; i < 4; ++i) Punto(100 + 100 * i, 100, 1);
    Polilinea_XY({{150, 50}, {150, 300}});
}

// Two presses while idle, the cursor moved between them, as the user drags a window.
void ventana(double x1, double y1, double x2, double y2) {
    Clic(x1, y1);
    Raton_Mueve(0, 0, Pantalla_X(x2), Pantalla_Y(y2));
    Clic(x2, y2);
}

} // namespace

TEST(Sel_Ordenes, VentanaYVentanaDeCruce) {
    puntos_y_polilinea();
    // Left to right: only what lies wholly inside (points 1 and 2, not the polyline).
    ventana(50, 80, 260, 120);
    EXPECT_EQ(Seleccion.NSelPto, 2);
    EXPECT_EQ(Seleccion.NSelPol, 0);
    EXPECT_EQ(Inter.Ventana_Sel_Pendiente, 0);

    // Right to left: whatever the window touches, so the polyline crossing it comes too, with its
    // vertices.
    Sel_Anula();
    ventana(260, 120, 50, 40);
    EXPECT_EQ(Seleccion.NSelPol, 1);
    EXPECT_EQ(Seleccion.NSelPto, 4) << "points 1 and 2 and the polyline's two vertices";
    EXPECT_EQ(Seleccion.NSelTri, 0);
}

TEST(Sel_Ordenes, MoverCopiarGirarYSimetria) {
    puntos_y_polilinea();
    Selecciona_Puntos({1, 2});

    Ejecuta_Orden(QStringLiteral("3012"));          // move by the pair (10, 5)
    Clic(500, 500);
    Clic(510, 505);
    EXPECT_EQ(W.PtoX[1], 110);
    EXPECT_EQ(W.PtoY[2], 105);
    EXPECT_EQ(W.PtoX[3], 300) << "not selected";
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Seleccion.NSelPto, 2) << "the move keeps the selection";

    Ejecuta_Orden(QStringLiteral("3013"));          // two copies from one base point
    Clic(500, 500);
    Clic(500, 600);
    Clic(500, 700);
    ASSERT_EQ(W.NPuntos, 10);
    EXPECT_EQ(W.PtoY[7], 205);
    EXPECT_EQ(W.PtoX[8], 210);
    EXPECT_EQ(W.PtoY[10], 305);
    Orden_Termina(-1);

    // Turn about (110, 105): reference due north, final click due east, so point 2 (100 m east
    // of the centre) ends 100 m south of it. (The final click avoids the points being turned: the
    // snap would take them.)
    Ejecuta_Orden(QStringLiteral("3014"));
    Clic(110, 105);
    Clic(110, 205);
    Clic(310, 105);
    EXPECT_NEAR(W.PtoX[2], 110, 1e-6);
    EXPECT_NEAR(W.PtoY[2], 5, 1e-6);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // Mirror the selection about the vertical line x = 0: the command clears the selection.
    Ejecuta_Orden(QStringLiteral("3171"));
    Clic(0, 500);
    Clic(0, 600);
    EXPECT_NEAR(W.PtoX[1], -110, 1e-5);
    EXPECT_NEAR(W.PtoX[2], -110, 1e-5);
    EXPECT_EQ(Seleccion.NSelPto, 0);
}

// The preview's shift belongs to the preview: the redraw after a copy or a move, and the picture
// kept for the next preview, show every other entity where it is, also with the blocks shown.
TEST(Sel_Ordenes, TrasCopiarOMoverLoDemasSeVeEnSuSitio) {
    for (const char* orden : {"3013", "3012"}) {
        puntos_y_polilinea();
        W.Ver_Bloques = 1;
        Pic_Dibujo().Redimensiona(800, 1000);
        W.Vista_Estado.Extremos_Hechos = -1;
        Selecciona_Puntos({1, 2});
        Ejecuta_Orden(QLatin1String(orden));
        Clic(500, 500);
        Raton_Mueve(0, 0, Pantalla_X(600), Pantalla_Y(500));
        Raton_Mueve(0, 0, Pantalla_X(700), Pantalla_Y(500));
        Clic(700, 500);
        Orden_Termina(-1);
        // The polyline at x = 150, not selected: drawn there, not 200 to its right.
        const int fondo = Pic_Dibujo().BackColor;
        EXPECT_NE(Pic_Dibujo().Point(Pantalla_X(150), Pantalla_Y(200)), fondo) << orden;
        EXPECT_EQ(Pic_Dibujo().Point(Pantalla_X(350), Pantalla_Y(200)), fondo) << orden;
    }
}

TEST(Sel_Ordenes, SinSeleccionNoEmpiezan) {
    puntos_y_polilinea();
    Ejecuta_Orden(QStringLiteral("3012"));
    EXPECT_NE(Inter.Orden_Actual, QStringLiteral("seleccion_mover"));
    EXPECT_EQ(W.PtoX[1], 100);
}
