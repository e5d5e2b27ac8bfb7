// Moves with the live preview in the real main window: a point dragged by the quick move with its
// polyline following on the picture, the selection shown shifted before the click that moves it,
// and a terrain triangle made by three clicks and taken back.
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include "obra_en_ventana.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Mover_Extremo : public Obra_En_Ventana {
protected:
    void SetUp() override {
        Obra_En_Ventana::SetUp();
        Dibuja(0, 0);                      // the picture shows the work
    }

    // Pixels of the drawing's picture around a world point that are not the background.
    int pintados(double x, double y, int radio = 3) const {
        QCoreApplication::processEvents();
        const QImage img = Pic_Dibujo().Imagen();
        const QColor fondo = Color_De_RGB(Pic_Dibujo().BackColor);
        const QPoint c = pixel(x, y);
        int n = 0;
        for (int dx = -radio; dx <= radio; ++dx)
            for (int dy = -radio; dy <= radio; ++dy)
                if (img.valid(c.x() + dx, c.y() + dy) && img.pixelColor(c.x() + dx, c.y() + dy) != fondo) ++n;
        return n;
    }
};

} // namespace

TEST_F(Mover_Extremo, ArrastreRapidoDeUnPuntoConSuPolilinea) {
    ASSERT_EQ(pintados(22, 45), 0) << "nothing there yet";
    clic(15, 10);                          // right on point 4: the quick move takes it
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("seleccion_mover_Pto"));
    mueve(30, 40);
    // Before any click the polyline is painted from (15, 50) to where the point is now.
    EXPECT_GT(pintados(22.5, 45, 1), 0);
    EXPECT_EQ(W.PtoX[4], 30);
    clic(30, 40);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    const int32_t v1 = W.Poli_Datos[1].Vertices[1];
    EXPECT_EQ(v1, 4);
    EXPECT_NEAR(W.PtoX[v1], 30, 1e-9);
    EXPECT_NEAR(W.PtoY[v1], 40, 1e-9);
    EXPECT_EQ(Seleccion.NSelPto + Seleccion.NSelPol, 0) << "the drag selects nothing";
    EXPECT_GT(pintados(22.5, 45, 1), 0) << "the full redraw shows it too";

    Ejecuta_Orden(QStringLiteral("1002"));
    EXPECT_NEAR(W.PtoX[4], 15, 1e-9);
    EXPECT_NEAR(W.PtoY[4], 10, 1e-9);
}

TEST_F(Mover_Extremo, MoverLaSeleccionMuestraLaVistaPreviaAntesDelClic) {
    clic(5, 17);
    mueve(25, 23);
    clic(25, 23);
    ASSERT_EQ(Seleccion.NSelPto, 2);       // points 1 and 2

    Ejecuta_Orden(QStringLiteral("3012"));
    clic(40, 40);
    EXPECT_EQ(pintados(20, 35), 0);
    mueve(50, 55);                         // offset (10, 15): points 1 and 2 shown at y = 35
    EXPECT_GT(pintados(20, 35), 0);
    EXPECT_GT(pintados(30, 35), 0);
    EXPECT_NEAR(W.PtoX[1], 10, 1e-9) << "the preview moves nothing";
    mueve(51, 55);                         // the previous preview goes with the clean copy
    EXPECT_EQ(pintados(20, 35), 0);
    EXPECT_GT(pintados(21, 35), 0);
    clic(50, 55);
    EXPECT_NEAR(W.PtoX[1], 20, 1e-6);
    EXPECT_NEAR(W.PtoY[1], 35, 1e-6);

    // After a pan the copy is taken again: the preview never brings back the old view.
    Ejecuta_Orden(QStringLiteral("3012"));
    clic(40, 40);
    W.Vista_Estado.X0 = -10;
    Vista.Vista_Copia_Pendiente = -1;
    Dibuja(0, 0);
    mueve(40, 45);
    EXPECT_GT(pintados(20, 40), 0);
    EXPECT_GT(pintados(20, 35), 0) << "the copy holds the panned picture";
    EXPECT_EQ(pintados(10, 35), 0) << "where point 1 sat on the screen before the pan";
}

TEST_F(Mover_Extremo, GirarLaSeleccionMuestraCadaPasoSobreLaCopiaLimpia) {
    clic(5, 17);
    mueve(25, 23);
    clic(25, 23);
    ASSERT_EQ(Seleccion.NSelPto, 2);       // points 1 and 2

    Ejecuta_Orden(QStringLiteral("3014"));
    clic(10, 20);                          // the centre: point 1
    clic(20, 20);                          // the reference: point 2
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("seleccion_girar1"));
    mueve(10, 30);                         // a quarter turn: point 2 shown above the centre
    EXPECT_GT(pintados(10, 30), 0);
    mueve(10, 10);                         // half a turn on: the previous step is gone
    EXPECT_EQ(pintados(10, 30), 0);
    EXPECT_GT(pintados(10, 10), 0);
    clic(10, 10);
    EXPECT_NEAR(W.PtoX[2], 10, 1e-6);
    EXPECT_NEAR(W.PtoY[2], 10, 1e-6);
}

TEST_F(Mover_Extremo, TrianguloPorTresClicsYDeshacer) {
    Ejecuta_Orden(QStringLiteral("2612"));
    clic(10, 20);
    clic(30, 20);
    clic(15, 50);
    // The repeated command's checks compact the model: the triangle is the only one, at slot 0.
    ASSERT_EQ(W.Tri1.Limite_Superior(), 0);
    EXPECT_EQ(W.Tri1[0], 1);
    EXPECT_EQ(W.Tri2[0], 3);
    EXPECT_EQ(W.Tri3[0], 5);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("CrearTrian"));
    Ejecuta_Orden(QStringLiteral("1002"));
    EXPECT_LT(W.Tri1.Limite_Superior(), 0);
}
