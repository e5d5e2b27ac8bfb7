// The fixed tool icons of the real window: where they stand, which are offered, what a press
// runs and how their marks follow the switches they show.
#include "commands/despachador.h"
#include "commands/info_rapida.h"
#include "view/sel_estado.h"
#include "commands/tarjeta.h"
#include "core/estado.h"
#include "shell/barras_iconos.h"
#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"
#include "shell/boton_menu.h"
#include "shell/menu_estado.h"
#include "shell/menu_principal.h"
#include "work/en3d_estado.h"
#include "icono_pulsado.h"
#include "ventana_abierta.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qlm;

class IconosFijos : public Ventana_Abierta {
protected:
    IcoN* icono(int n) { return f.Ico2.at(n); }
};

// Every icon of the status area, the top frames and the panels is one icon button, registered
// by its number in its own frame; an icon whose code would run nothing is not offered.
TEST_F(IconosFijos, EveryToolIconIsAnIconButtonInItsFrameAndOnlyUsefulOnesShow) {
    const std::pair<int, QWidget*> sitios[] = {
        {40, f.fraSt},    {56, f.fraSt},     {59, f.fraSt},     {94, f.fraSt},  {61, f.Frame3}, {91, f.Frame3},
        {53, f.Frame2_1}, {63, f.Frame2_1},  {46, f.FraBot},    {60, f.FraBot}, {69, f.Frame4}, {70, f.CooBarH1},
        {2, f.FraEnti},   {36, f.FraCapas},
    };
    for (auto [n, marco] : sitios) {
        ASSERT_TRUE(f.Ico2.count(n)) << n;
        EXPECT_TRUE(marco->isAncestorOf(icono(n))) << n;
        EXPECT_EQ(icono(n)->objectName(), QStringLiteral("Ico2_%1").arg(n));
    }
    for (int n : {40, 56, 57, 58, 59, 66, 76, 77, 94, 61, 84, 91, 53, 63, 46, 60, 69, 52, 85})
        EXPECT_TRUE(icono(n)->isVisibleTo(&f)) << n;
    // Hidden by design, or with a code of no command of this program.
    for (int n : {79, 42, 45, 73, 49, 50, 86, 41, 78, 98, 55, 62, 71})
        EXPECT_FALSE(icono(n)->isVisibleTo(&f)) << n;
    EXPECT_EQ(icono(57)->Infomacion, QStringLiteral("1866"));
    EXPECT_EQ(icono(52)->Infomacion, QStringLiteral("7120"));
    EXPECT_TRUE(icono(41)->Infomacion.isEmpty());
}

// A status icon runs its aid and shows it pressed while the aid is on; a press hides the tip.
TEST_F(IconosFijos, StatusIconsRunTheirAidAndMirrorIt) {
    struct Caso {
        int n;
        std::function<bool()> activo;
    };
    const Caso casos[] = {
        {58, [] { return Captura.Panel_Orto; }},
        {59, [] { return Captura.Panel_Forzar; }},
        {56, [] { return Captura.Panel_Reja; }},
        {57, [] { return Captura.Cercano_Activo == -1; }},
    };
    for (const Caso& c : casos) {
        const bool antes = c.activo();
        Tarjeta.Visible = true;
        Icono_Pulsa(icono(c.n));
        EXPECT_NE(c.activo(), antes) << c.n;
        EXPECT_EQ(Ico2_Fijado(icono(c.n)), c.activo()) << c.n;
        EXPECT_FALSE(Tarjeta.Visible) << c.n;
        Icono_Pulsa(icono(c.n));
        EXPECT_EQ(c.activo(), antes) << c.n;
        EXPECT_EQ(Ico2_Fijado(icono(c.n)), antes) << c.n;
    }
    // The menu's command (with the refresh that follows it) and the status panel reach the icon
    // as well.
    const bool orto = Captura.Panel_Orto;
    Ejecuta_Orden(QStringLiteral("1863"));
    f.Interaccion_Refresca();
    EXPECT_NE(Captura.Panel_Orto, orto);
    EXPECT_EQ(Ico2_Fijado(icono(58)), Captura.Panel_Orto);
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(f.Paneles.at(QStringLiteral("orto")), &pulsa);
    EXPECT_EQ(Captura.Panel_Orto, orto);
    EXPECT_EQ(Ico2_Fijado(icono(58)), orto);
    // The 3D view's switch shows pressed while the view is on.
    En3D_Estado.Activa = -1;
    f.Iconos_Fijos_Marca();
    EXPECT_TRUE(Ico2_Fijado(icono(85)));
    En3D_Estado.Activa = 0;
    f.Iconos_Fijos_Marca();
    EXPECT_FALSE(Ico2_Fijado(icono(85)));
    // A procedure that marks its icon reaches the status icons too.
    f.Icono_Pulsado(76, false);
    EXPECT_FALSE(Ico2_Fijado(icono(76)));
    f.Icono_Pulsado(76, true);
    EXPECT_TRUE(Ico2_Fijado(icono(76)));
}

// The horizontal bar's switch hides the bar and shows itself released; a right press on any tool
// icon shows the last tip at its fixed place; the corner picture opens the first tab.
TEST_F(IconosFijos, BarSwitchRightPressAndCornerPicture) {
    ASSERT_TRUE(f.CooBarH1->isVisible());
    Icono_Pulsa(icono(53));
    EXPECT_FALSE(f.CooBarH1->isVisible());
    EXPECT_FALSE(Ico2_Fijado(icono(53)));
    EXPECT_FALSE(f.Frame4->isVisible());
    EXPECT_FALSE(icono(63)->isVisible());
    // The menu's command does the same and the switch follows it.
    Ejecuta_Orden(QStringLiteral("1874"));
    EXPECT_TRUE(f.CooBarH1->isVisible());
    EXPECT_TRUE(Ico2_Fijado(icono(53)));
    EXPECT_TRUE(icono(63)->isVisible());

    QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(icono(91), &entra);
    Tarjeta.Visible = false;
    Icono_Pulsa(icono(91), Qt::RightButton);
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_DOUBLE_EQ(Tarjeta.Left, 3550);

    Menus.Menu_Fijo = 5;
    Menus.Barra_H1_Fija = 0;
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(f.Image3, &suelta);
    EXPECT_EQ(Menus.Menu_Fijo, 1);
}

// The linear-work panel's icons explain themselves at once below the panel, by the kind of the
// drawing shown; over a drawing they do not serve they show nothing.
TEST_F(IconosFijos, LinearWorkIconsShowTheirTipAtOnce) {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujo_Actual = 1;
    Doc.Dibujos[1].Tipo = tipos::Seccion;
    auto* panel = f.findChild<QWidget*>(QStringLiteral("FraPDF"));
    auto* b = f.findChild<QWidget*>(QStringLiteral("IcoN1_Obra_2"));
    ASSERT_TRUE(panel && b);
    panel->show();
    QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent sale(QEvent::Leave);
    // The card of the last command hovered keeps neither its number nor its picture.
    Tarjeta.Numero = QStringLiteral("5181");
    QCoreApplication::sendEvent(b, &entra);
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_TRUE(Tarjeta.Numero.isEmpty());
    EXPECT_EQ(Tarjeta.Orden, QStringLiteral("Desactiva La Sección Tipo"));
    EXPECT_DOUBLE_EQ(Tarjeta.Height, 1885);
    EXPECT_GT(Tarjeta.Top, panel->y() * 15.0);
    QCoreApplication::sendEvent(b, &sale);
    EXPECT_FALSE(Tarjeta.Visible);

    Doc.Dibujos[1].Tipo = tipos::Otros;
    QCoreApplication::sendEvent(b, &entra);
    EXPECT_FALSE(Tarjeta.Visible);
}

// The linear-work panel keeps its buttons inside itself when it narrows again after a long
// progress line (the listings printed to one PDF), whatever order the redraw sets its parts in.
TEST_F(IconosFijos, LinearWorkPanelFitsItsButtonsAfterALongerText) {
    auto* panel = f.findChild<QWidget*>(QStringLiteral("FraPDF"));
    ASSERT_TRUE(panel);
    auto pon = [&](bool visible, const char* titulo, const char* cuerpo, bool botones) {
        f.Control_Visible(QStringLiteral("FraPDF"), visible);
        f.Control_Texto(QStringLiteral("FraPDF"), QString::fromUtf8(titulo));
        f.Control_Texto(QStringLiteral("labPDF"), QString::fromUtf8(cuerpo));
        f.Control_Visible(QStringLiteral("IcoN1_Obra_1"), botones);
        f.Control_Visible(QStringLiteral("IcoN1_Obra_2"), botones);
    };
    const char* resumen = "Volúmenes Eje 1 (35 Perf.)\r\n\r\nDesmonte   =   1137.962 m3";
    const char* largo = "Imprimiendo Transversales Terreno, espera ...";
    for (int vez = 0; vez < 3; ++vez) {
        pon(true, "OBRA LINEAL - Eje 1", resumen, true);
        QCoreApplication::processEvents();
        pon(true, "Imprimir Listados en PDF:", largo, vez != 1);
        QCoreApplication::processEvents();
        if (vez == 2) f.Control_Visible(QStringLiteral("FraPDF"), false);
        pon(true, "OBRA LINEAL - Eje 1", resumen, true);
        QCoreApplication::processEvents();
        for (auto* b : panel->findChildren<QToolButton*>())
            EXPECT_TRUE(panel->rect().contains(b->geometry()))
                << vez << " " << b->objectName().toStdString() << " at " << b->x() << "+" << b->width() << " in " << panel->width();
    }
}

// A fold button folds its section and unfolds it again, leaving the view tabs as they were; the
// pointer over a tab makes the last tool icon's tip armable again.
TEST_F(IconosFijos, FoldButtonsAndTheTabsUnderThePointer) {
    auto* pliegue = f.findChild<QPushButton*>(QStringLiteral("IcoM1_5"));
    ASSERT_NE(pliegue, nullptr);
    EXPECT_TRUE(f.FraCapas->isAncestorOf(pliegue));
    const double alto = f.Panel.FraCapas.Height;
    ASSERT_GT(alto, 360);
    pliegue->click();
    EXPECT_DOUBLE_EQ(f.Panel.FraCapas.Height, 360);
    pliegue->click();
    EXPECT_GT(f.Panel.FraCapas.Height, 360);
    auto* todo = f.findChild<QPushButton*>(QStringLiteral("IcoM1_0"));
    EXPECT_TRUE(todo->isChecked());

    Barras_Iconos* barras = f.Iconos;
    QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent sale(QEvent::Leave);
    QCoreApplication::sendEvent(icono(91), &entra);
    QCoreApplication::sendEvent(icono(91), &sale);
    QCoreApplication::sendEvent(icono(91), &entra);
    EXPECT_FALSE(barras->Timer2->isActive());
    QCoreApplication::sendEvent(todo, &entra);
    QCoreApplication::sendEvent(todo, &sale);
    barras->Timer2->stop();
    QCoreApplication::sendEvent(icono(91), &entra);
    EXPECT_TRUE(barras->Timer2->isActive());
    EXPECT_EQ(barras->Ayuda_Clave, QStringLiteral("1814"));
}

// The CAD programs' icon opens its group's sub-bar below itself, opening leftward; the language
// button opens the languages below itself.
TEST_F(IconosFijos, ToolFrameIconsOpenTheirSubBarBelowThem) {
    Menu_Ventana& m = *f.Menus_V;
    const QRect marco = f.FraBot->geometry();
    Icono_Pulsa(icono(52));
    ASSERT_TRUE(m.fr_Sub->isVisible());
    const QPoint p52 = icono(52)->mapTo(f.FraBot, QPoint(0, 0));
    EXPECT_EQ(m.Lugar(m.fr_Sub).y(), Twips_Px((p52.y() + marco.top()) * 15 + 360));
    EXPECT_LT(m.Lugar(m.fr_Sub).x(), marco.left() + p52.x());
    int botones = 0;
    for (int k = 1; k <= 26; ++k) botones += m.IcoB[size_t(k)]->isVisibleTo(m.fr_Sub);
    EXPECT_GT(botones, 1);
    m.QuitaMenu();

    Icono_Pulsa(icono(60));
    ASSERT_TRUE(m.fr_Sub->isVisible());
    const QPoint p60 = icono(60)->mapTo(f.FraBot, QPoint(0, 0));
    EXPECT_EQ(m.Lugar(m.fr_Sub).y(), Twips_Px((p60.y() + marco.top()) * 15 + 360));
    m.QuitaMenu();
}

// The pointer over the status area or the tree section takes a shown tip and the hover
// information away.
TEST_F(IconosFijos, ThePointerOverTheStatusAreaOrTheTreeHidesTheTip) {
    for (QWidget* w : {static_cast<QWidget*>(f.coolStatus), static_cast<QWidget*>(f.FraArbol)}) {
        Tarjeta.Visible = true;
        Info.Visible = true;
        QMouseEvent mueve(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &mueve);
        EXPECT_FALSE(Tarjeta.Visible) << w->objectName().toStdString();
        EXPECT_FALSE(Info.Visible) << w->objectName().toStdString();
    }
}
