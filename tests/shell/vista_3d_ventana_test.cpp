// What the 3D view changes on the real window: the 3D switch and the user bar's open icons turn
// into close icons while it is open (and back), the drawing's pointer shows the state, the tabs
// and the exaggeration list work with it, and the plan comes back as it was.
#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "shell/barras_iconos.h"
#include "shell/icono_boton.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/punteros_dibujo.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "ventana_abierta.h"

#include <QComboBox>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Vista3DVentana : public Ventana_Abierta {
protected:
    void Puntos() {
        for (int i = 1; i <= 4; ++i) Punto_crea(QString::number(i), 10.0 * i, 20.0 * (i % 2), i, QString(), 0);
        Arreglo<int32_t> v;
        v.Redim(2);
        v[1] = 1, v[2] = 2;
        Pol_crea_de_Ptos(2, v, 0);
    }
    Qt::CursorShape forma() { return f.draw->testAttribute(Qt::WA_SetCursor) ? f.draw->cursor().shape() : Qt::ArrowCursor; }
    bool propio() { return f.draw->testAttribute(Qt::WA_SetCursor); }
};

} // namespace

TEST_F(Vista3DVentana, ElInterruptor3DYLaBarraCierranMientrasEstaAbierta) {
    Puntos();
    // The user bar holds an open icon and a close icon.
    ASSERT_TRUE(f.Iconos->Rehace_IcoH({QStringLiteral("8803"), QStringLiteral("8861")}));
    auto claves = [&] { return f.Iconos->Claves(f.Iconos->IcoH); };
    ASSERT_EQ(claves(), (QStringList{"8803", "8861"}));
    IcoN* interruptor = f.Ico2.at(85);
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
    EXPECT_EQ(interruptor->Infomacion, QStringLiteral("8861"));
    EXPECT_EQ(claves(), (QStringList{"8861", "8861"}));
    // The switch now closes the view; afterwards it opens it, and the user's close icon stays one.
    interruptor->Tocado(85, interruptor->Infomacion);
    ASSERT_EQ(En3D_Estado.Activa, 0);
    EXPECT_EQ(interruptor->Infomacion, QStringLiteral("8803"));
    EXPECT_EQ(claves(), (QStringList{"8803", "8861"}));
    interruptor->Tocado(85, interruptor->Infomacion);
    EXPECT_EQ(En3D_Estado.Activa, -1);
}

TEST_F(Vista3DVentana, ElPunteroSigueAlEstado) {
    Puntos();
    EXPECT_FALSE(propio());
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Rotar_Raton, -1);
    EXPECT_EQ(forma(), Qt::SizeAllCursor);          // turning by dragging
    Ejecuta_Orden(QStringLiteral("8869"));
    EXPECT_FALSE(propio());                          // rotate mode off: the ordinary pointer
    Ejecuta_Orden(QStringLiteral("5138"));           // picking a 3D object to remove
    EXPECT_EQ(forma(), Qt::BitmapCursor);
    Orden_Termina(-1);
    Ejecuta_Orden(QStringLiteral("8869"));
    EXPECT_EQ(forma(), Qt::SizeAllCursor);
    // A zoom tool of the view keeps its own pointer while the interaction refreshes.
    Puntero.Modo_Zoom_Clic = 1;
    f.Puntero_Pon(99, QStringLiteral("amplia"));
    f.Interaccion_Refresca();
    EXPECT_EQ(forma(), Qt::BitmapCursor);
    Puntero.Modo_Zoom_Clic = 0;
    Ejecuta_Orden(QStringLiteral("8801"));
    EXPECT_FALSE(propio());
}

// While the 3D view is open its tabs keep their names and a click chooses one; the top bar's
// exaggeration list sets the view's exaggeration and shows the one the view's icons chose; and
// closing the view gives the plan back the shading it had, whatever exaggeration the view took.
TEST_F(Vista3DVentana, TabsExaggerationAndThePlanAfterwards) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            Punto_crea(QString::number(i * 5 + j + 1), 10.0 * i, 8.0 * j, 100 + 3.0 * ((i * 7 + j * 3) % 5), QString(), 0);
    Ejecuta_Orden(QStringLiteral("2611"));
    ASSERT_GT(W.NTri, 0);
    Dibuja(0, 0);
    const QImage plano = f.draw->Pic().Imagen().copy();
    const double exageracion_plano = En3D_Estado.Exageracion;

    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
    ASSERT_TRUE(f.Menu011->isEnabled());
    // A tab in view other than the view's own.
    int tab = 1;
    while (tab < f.Menu011->Pestanas() && (tab == Menus.Menu_Cargado || f.Menu011->Pestana_Rect(tab).isEmpty())) ++tab;
    ASSERT_NE(Menus.Menu_Cargado, tab);
    ASSERT_FALSE(f.Menu011->Pestana_Rect(tab).isEmpty());
    const QPoint en = f.Menu011->Pestana_Rect(tab).center();
    QMouseEvent baja(QEvent::MouseButtonPress, en, f.Menu011->mapToGlobal(en), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Menu011, &baja);
    EXPECT_EQ(Menus.Menu_Cargado, tab);

    Ejecuta_Orden(QStringLiteral("8856"));
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("EV: x10"));
    Ejecuta_Orden(QStringLiteral("8859"));
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("EV: x30"));
    const int cinco = f.Combo1->findText(QStringLiteral("EV: x5"));
    ASSERT_GE(cinco, 0);
    f.Combo1->setCurrentIndex(cinco);
    emit f.Combo1->activated(cinco);
    EXPECT_EQ(En3D_Estado.Exageracion, 5);

    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, 0);
    EXPECT_EQ(En3D_Estado.Exageracion, exageracion_plano);
    Dibuja(0, 0);
    EXPECT_TRUE(f.draw->Pic().Imagen() == plano);
    // Opened again, the view takes back the exaggeration chosen in it.
    Ejecuta_Orden(QStringLiteral("8801"));
    EXPECT_EQ(En3D_Estado.Exageracion, 5);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("EV: x5"));
}

TEST(PunterosDibujo, FormasPorNumero) {
    const std::pair<int, Qt::CursorShape> formas[] = {{1, Qt::ArrowCursor}, {2, Qt::CrossCursor},
                                                       {3, Qt::IBeamCursor}, {5, Qt::SizeAllCursor},
                                                       {11, Qt::WaitCursor}, {14, Qt::WhatsThisCursor}};
    for (auto [n, forma] : formas) EXPECT_EQ(Puntero_Forma(n)->shape(), forma) << n;
    EXPECT_FALSE(Puntero_Forma(0).has_value());
    EXPECT_EQ(Puntero_Forma(99, QStringLiteral("27"))->shape(), Qt::BitmapCursor);
    EXPECT_EQ(Puntero_Forma(99, QStringLiteral("imgMano"))->shape(), Qt::OpenHandCursor);
}
