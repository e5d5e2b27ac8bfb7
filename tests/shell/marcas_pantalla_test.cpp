// The marks over the drawing (rubber lines, cross-hair, snap marker, command tag, hover panel) are
// repainted where they were and where they are when they change, not with the whole drawing: what
// the screen shows after each change is what a whole repaint shows.
#include "ventana_ejemplo.h"
#include "dibujo_pintado.h"
#include "commands/info_rapida.h"
#include "shell/area_dibujo.h"
#include "view/interaccion.h"
#include "view/mover_estado.h"
#include "view/redibujo.h"
#include "view/sel_estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <functional>
#include <utility>

using namespace qlm;

namespace {

class MarcasPantalla : public Ventana_Ejemplo {
protected:
    // Pixels the screen shows otherwise than a whole repaint of the drawing area.
    int diferencia() {
        const QImage antes = prueba::Pantalla(f);
        f.draw->update();
        return prueba::Diferentes(antes, prueba::Pantalla(f));
    }
};

TEST_F(MarcasPantalla, AMarkThatMovesOrGoesLeavesNothingBehind) {
    auto& I = Inter;
    auto& m = Captura.Marcador;
    const auto refresca = [this] { f.Interaccion_Refresca(); };
    const auto marcas = [this] { f.Marcas_Captura_Refresca(); };
    const struct {
        const char* nombre;
        std::function<void()> cambia, refresca;
    } pasos[] = {
        {"rubber line drawn", [&] { I.Linea_2P = {true, 100, 100, 300, 200}; }, refresca},
        {"rubber line moved", [&] { I.Linea_2P = {true, 100, 100, 620, 430}; }, refresca},
        {"rubber line gone", [&] { I.Linea_2P.Visible = false; }, refresca},
        {"cross-hair", [&] { I.Cruz_H = {true, 0, 300, 1200, 300}, I.Cruz_V = {true, 400, 0, 400, 800}; }, refresca},
        {"cross-hair moved", [&] { I.Cruz_H = {true, 0, 310, 1200, 310}, I.Cruz_V = {true, 395, 0, 395, 800}; }, refresca},
        {"cross-hair gone", [&] { I.Cruz_H.Visible = I.Cruz_V.Visible = false; }, refresca},
        {"snap marker", [&] { m.Visible = true, m.X = 200, m.Y = 220, m.Ancho_Borde = 4, m.Relleno = true; }, marcas},
        {"snap marker moved", [&] { m.X = 203, m.Y = 224; }, marcas},
        {"snap marker hollow", [&] { m.Relleno = false; }, marcas},
        {"snap marker gone", [&] { m.Visible = false; }, marcas},
        {"command tag",
         [&] {
             Info.Tag_Visible = true, Info.Tag_Left = 500, Info.Tag_Top = 60;
             I.Informa_Texto = QStringLiteral("Indica su nueva posición de un punto muy lejano...");
         },
         refresca},
        {"command tag shorter", [&] { I.Informa_Texto = QStringLiteral("Punto"); }, refresca},
        {"command tag moved", [&] { Info.Tag_Left = 40, Info.Tag_Top = 700; }, refresca},
        {"command tag gone", [&] { Info.Tag_Visible = false; }, refresca},
    };
    for (const auto& p : pasos) {
        p.cambia();
        p.refresca();
        EXPECT_EQ(diferencia(), 0) << p.nombre;
    }
}

// A mark that changes repaints little of the drawing: the marks are measured, not the drawing
// repainted whole.
TEST_F(MarcasPantalla, AMarkMovedRepaintsAroundItOnly) {
    prueba::Pantalla(f);
    Inter.Linea_2P = {true, 100, 100, 110, 104};
    f.Interaccion_Refresca();
    prueba::Pantalla(f);
    int pinturas = 0;
    auto previo = f.draw->Al_Pintar_Encima;
    f.draw->Al_Pintar_Encima = [&pinturas, previo](QPainter& p) {
        if (p.device()->devType() == QInternal::Widget) {
            ++pinturas;
            const QRect r = p.paintEngine()->systemClip().boundingRect();
            EXPECT_LE(r.width(), 40);
            EXPECT_LE(r.height(), 40);
        }
        if (previo) previo(p);
    };
    Inter.Linea_2P = {true, 100, 100, 112, 106};
    f.Interaccion_Refresca();
    prueba::Pantalla(f);
    EXPECT_GE(pinturas, 1);
    f.draw->Al_Pintar_Encima = previo;
}

// A point dragged over the model: each step of the drag and the drop show on the screen what a
// whole repaint of the drawing area shows (no rubber line, marker, preview or erased place left
// where only blocks of the drawing were repainted), and the picture left is the one of a redraw.
TEST_F(MarcasPantalla, ADraggedPointLeavesTheScreenAsAWholeRepaint) {
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
    ASSERT_GT(W.NTri, 20);
    Captura.Cercano_Activo = -1;
    Dibuja(0, 0);
    // A point inside the model, away from its edge.
    const Trabajo& w = W;
    int32_t j = 1;
    double mejor = 1e300;
    const double cx = (w.Vista_Estado.XMin + w.Vista_Estado.XMax) / 2, cy = (w.Vista_Estado.YMin + w.Vista_Estado.YMax) / 2;
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        const double d = std::hypot(w.PtoX[i] - cx, w.PtoY[i] - cy);
        if (d < mejor) mejor = d, j = i;
    }
    const double px = Pantalla_X(w.PtoX[j]), py = Pantalla_Y(w.PtoY[j]);
    const auto clic = [this](double x, double y) {
        f.draw->Al_Mover(0, 0, x, y);
        f.draw->Al_Bajar(1, 0, x, y);
        f.draw->Al_Subir(1, 0, x, y);
    };
    Ejecuta_Orden(QString(Cod::Mover_punto));
    prueba::Pantalla(f);
    clic(px, py);
    ASSERT_EQ(Vista.Pto_Moviendo, j);
    EXPECT_TRUE(Mover.Por_Bloques) << "the drag kept the whole picture";
    EXPECT_EQ(diferencia(), 0) << "drag started";
    for (const auto& [dx, dy] : {std::pair{14.0, 9.0}, {30.0, -6.0}, {-12.0, 20.0}}) {
        f.draw->Al_Mover(0, 0, px + dx, py + dy);
        EXPECT_EQ(diferencia(), 0) << "dragged by " << dx << ", " << dy;
    }
    clic(px - 12, py + 20);
    EXPECT_EQ(Vista.Pto_Moviendo, 0);
    EXPECT_EQ(diferencia(), 0) << "dropped";
    const QImage dejada = prueba::Pantalla(f);
    Dibuja(0, 0);
    EXPECT_EQ(prueba::Diferentes(dejada, prueba::Pantalla(f)), 0) << "against a redraw";
}

} // namespace
