// In the real window: a mouse move queued while the snap search of an earlier move yields is
// delivered by that yield, stops the search, and the hover ends describing the newest position.
#include "commands/info_rapida.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "obra_en_ventana.h"
#include "view/papel.h"
#include "platform/cede.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qlm;

class Busqueda_En_Ventana : public Obra_En_Ventana {
protected:
    void SetUp() override {
        Obra_En_Ventana::SetUp();
        Captura.Cercano_Activo = -1;
        // Many points far from both places: the snap at A looks at every one.
        for (int i = 0; i < 5000; ++i) Punto_crea(QString(), 0.01 * i, 55, 0, QString(), 1);
        Punto_crea(QString(), 30, 30, 0, QString(), 1);
        Punto_crea(QString(), 50, 30, 0, QString(), 1);
        Pol_crea_2_Vertices(W.NPuntos - 1, W.NPuntos, 1);
    }
    void TearDown() override { Reloj_Fuente_Pon(nullptr); }
};

namespace {

// Notes the search flag as each mouse move reaches the drawing area.
struct Bandera_Al_Llegar : QObject {
    std::vector<int16_t> vistas;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) vistas.push_back(Inter.Busqueda_En_Curso);
        return false;
    }
};

} // namespace

TEST_F(Busqueda_En_Ventana, LaMovidaEnColaGanaALaBusquedaEnCurso) {
    Bandera_Al_Llegar llegadas;
    f.draw->installEventFilter(&llegadas);
    const auto movida = [&](QPoint p) {
        return new QMouseEvent(QEvent::MouseMove, QPointF(p), f.draw->mapToGlobal(QPointF(p)), Qt::NoButton,
                               Qt::NoButton, Qt::NoModifier);
    };
    const QPoint b = pixel(40, 30.02);
    QCoreApplication::postEvent(f.draw, movida(b));
    int64_t reloj = 0;
    Reloj_Fuente_Pon([&] { return reloj += 100; });   // every search yields at its first chance
    std::unique_ptr<QMouseEvent> a(movida(pixel(70, 5)));
    QCoreApplication::sendEvent(f.draw, a.get());
    Reloj_Fuente_Pon(nullptr);
    f.draw->removeEventFilter(&llegadas);
    ASSERT_EQ(llegadas.vistas.size(), 2u);
    EXPECT_EQ(llegadas.vistas[1], -1) << "the queued move came in while the search of the first ran";
    EXPECT_EQ(Inter.Pol_Menu, W.NPol);
    EXPECT_EQ(Info.Info_Activa, -1);
    EXPECT_DOUBLE_EQ(Info.Lugar_X, Papel_a_Dibujo_X(b.x()));
    EXPECT_EQ(Inter.Raton_Ultimo_X, b.x());
    EXPECT_EQ(Inter.Busqueda_En_Curso, 0);
}
