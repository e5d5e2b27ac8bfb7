#include "ajustes_limpios.h"
#include "commands/despachador.h"
#include "commands/ordenes_estado.h"
#include "view/sel_estado.h"
#include "work/autoguardado.h"
#include "work/autoguardado_reloj.h"
#include "shell/menu_iconos.h"
#include "shell/icono_boton.h"
#include "work/ventana.h"
#include "prueba_util.h"
#include "work/espera.h"
#include "shell/f_qlm.h"
#include "model/shell_estado.h"
#include "work/en3d_estado.h"

#include "shell/area_dibujo.h"
#include "view/interaccion.h"
#include "view/vista_prueba.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QLocale>
#include <QLineEdit>
#include <QProgressBar>

using namespace qlm;

using VentanaPrincipal = Ajustes_Limpios;

TEST_F(VentanaPrincipal, BusyStateIsNotNested) {
    F_qlm f;
    f.Form_Load();
    Espera_Estado(-1);
    Espera_Estado(-1);
    EXPECT_FALSE(f.fraLateral->isEnabled());
    EXPECT_TRUE(f.ProgressBar1->isVisibleTo(&f));
    Espera_Estado(0);
    EXPECT_TRUE(f.fraLateral->isEnabled());
    EXPECT_TRUE(f.draw->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisibleTo(&f));
    {
        Espera_Guarda g;
        EXPECT_FALSE(f.CooBarH1->isEnabled());
    }
    EXPECT_TRUE(f.CooBarH1->isEnabled());
}

TEST_F(VentanaPrincipal, NumberPromptUsesTheUsersFormat) {
    F_qlm f;
    f.Form_Load();
    f.show();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // What the strip offers, read while the question waits; Esc leaves it.
    QString ofrecido;
    prueba::Al_Abrirse esc([&] {
        if (!f.picSts->isVisible() || f.LabSts->text() != u"Intervalo de la Reja:") return false;
        ofrecido = f.txtSts->text();
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f.txtSts, &k);
        return true;
    });
    EXPECT_EQ(A_Imput_Numero_R1(2.5, QStringLiteral("Intervalo de la Reja:")), 0.0);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ofrecido, QStringLiteral("2,5"));
}

TEST_F(VentanaPrincipal, SidePanelAndBarsToggle) {
    F_qlm f;
    f.Form_Load();
    ASSERT_EQ(Shell.Lateral_Visible, -1);
    Ejecuta_Orden(QStringLiteral("1821"));
    EXPECT_EQ(Shell.Lateral_Visible, 0);
    EXPECT_FALSE(f.fraLateral->isVisibleTo(&f));
    EXPECT_EQ(f.VscrZoom->x(), f.VScroll1->x()); // the zoom bar follows to the window's edge
    Ejecuta_Orden(QStringLiteral("1821"));
    EXPECT_EQ(Shell.Lateral_Visible, -1);
    Ejecuta_Orden(QStringLiteral("1874"));
    EXPECT_FALSE(f.CooBarH1->isVisibleTo(&f));
    EXPECT_EQ(f.Geo.CooBarH1.Height, 10);
    // The vertical bar cannot change while the 3D view is on.
    En3D_Estado.Activa = -1;
    Ejecuta_Orden(QStringLiteral("1875"));
    EXPECT_TRUE(f.CooBarV1->isVisibleTo(&f));
    EXPECT_EQ(prueba::Guion().Textos().last(), QStringLiteral("Barra bloqueda con la edición en 3D"));
    En3D_Estado.Activa = 0;
    Ejecuta_Orden(QStringLiteral("1875"));
    EXPECT_FALSE(f.CooBarV1->isVisibleTo(&f));
}

TEST_F(VentanaPrincipal, StatusPanelsMirrorTheirModel) {
    F_qlm f;
    Panel_Pon(QStringLiteral("Reja"), QStringLiteral("Reja 5m"));
    Panel_Habilita(QStringLiteral("Reja"), false);
    EXPECT_EQ(f.Paneles[QStringLiteral("Reja")]->text(), QStringLiteral("Reja 5m"));
    EXPECT_FALSE(f.Paneles[QStringLiteral("Reja")]->isEnabled());
    EXPECT_FALSE(Panel_Habilitado(QStringLiteral("Reja")));
}

TEST_F(VentanaPrincipal, MenuItemsReachTheDispatcher) {
    F_qlm f;
    f.Form_Load();
    ASSERT_EQ(Shell.Lateral_Visible, -1);
    emit f.Tira->Orden(QStringLiteral("1821"));
    EXPECT_EQ(Ordenes.Orden_Ultima, QStringLiteral("1821"));
    EXPECT_EQ(Shell.Lateral_Visible, 0);
    EXPECT_EQ(Panel_Texto(QStringLiteral("Dato")), QStringLiteral("Menú nº= 1821"));
    EXPECT_EQ(f.Paneles[QStringLiteral("Dato")]->text(), QStringLiteral("Menú nº= 1821"));
    // The four status labels are reached by their own keys too.
    Ventana().Panel_Texto_Pon(QStringLiteral("LabXYZ3"), QStringLiteral("T= 0.1 s"));
    EXPECT_EQ(f.LabXYZ[3]->text(), QStringLiteral("T= 0.1 s"));
    Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando..."));
    EXPECT_EQ(f.LabXYZ[0]->text(), QStringLiteral("Calculando..."));
}

// "Ver todo" answered Sí names the points it left out of the view in the status caption, and the
// caption keeps saying so while the view leaves them out: a pointer move (each refreshes the
// window's interaction state) and an autosave (its notice, then cleared) took it away at once. A
// command's prompt shows over it only while the command waits; answered No, it goes.
TEST_F(VentanaPrincipal, StatusCaptionNamesThePointsLeftOutOfTheView) {
    F_qlm f;
    f.Form_Load();
    prueba::Dibujo_Nuevo();
    for (int i = 0; i < 40; ++i) prueba::Punto_Vista(450000 + (i % 8) * 100.0, 4470000 + (i / 8) * 100.0, 600);
    prueba::Punto_Vista(750000, 4470000, 600);
    const auto caption = [&] { return f.Etiqueta_Estado->text().toStdString(); };
    const std::string fuera = "Fuera de la vista: el punto nº 41, a 299 km";
    prueba::Guion().respuestas = {msg::RespSi};
    emit f.Tira->Orden(QStringLiteral("1814"));
    EXPECT_EQ(caption(), fuera);
    f.Interaccion_Refresca();
    EXPECT_EQ(caption(), fuera);
    Autoguardado();
    EXPECT_EQ(caption(), fuera);
    Inter.Informa_Texto = QStringLiteral("Designa el punto");
    f.Interaccion_Refresca();
    EXPECT_EQ(caption(), "Designa el punto");
    Inter.Informa_Texto.clear();
    f.Interaccion_Refresca();
    EXPECT_EQ(caption(), fuera);
    prueba::Guion().respuestas = {msg::RespNo};
    emit f.Tira->Orden(QStringLiteral("1814"));
    EXPECT_EQ(caption(), "");
}

// A click on a command of the top strip runs it and leaves its button unlit, the pointer still on
// it, as the drop-down's items and the tool icons are left.
TEST_F(VentanaPrincipal, ARibbonButtonIsNotLeftLitByItsCommand) {
    F_qlm f;
    f.Form_Load();
    f.show();
    IcoN* b = f.Tira->Iconos().size() > 1 ? f.Tira->Iconos()[1] : nullptr;
    ASSERT_NE(b, nullptr);
    b->Prop(1, QStringLiteral("1821"), QString(), true);
    b->show();
    const int antes = Shell.Lateral_Visible;
    const QPointF c(b->width() / 2.0, b->height() / 2.0);
    QMouseEvent pulsa(QEvent::MouseButtonPress, c, b->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent suelta(QEvent::MouseButtonRelease, c, b->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &pulsa);
    QApplication::sendEvent(b, &suelta);
    EXPECT_NE(Shell.Lateral_Visible, antes); // the command ran
    EXPECT_FALSE(b->Senalado());
}

TEST_F(VentanaPrincipal, AidPanelsSwitchTheirAidsAndShowTheirState) {
    F_qlm f;
    f.Form_Load();
    QLabel* orto = f.Paneles[QStringLiteral("orto")];
    EXPECT_EQ(orto->text(), QStringLiteral("Orto"));
    EXPECT_FALSE(orto->isEnabled());
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(orto, &pulsa);
    EXPECT_EQ(Captura.Orto_Activo, -1);
    EXPECT_TRUE(orto->isEnabled());
    EXPECT_TRUE(f.Paneles[QStringLiteral("Cercano")]->isEnabled()); // the point snap starts on
}

TEST_F(VentanaPrincipal, ExitCommandEndsCleanlyAndNothingRunsAfterIt) {
    QFile::remove(Fichero_Bak());
    F_qlm f;
    f.Form_Load();
    f.show();
    Reloj_Autoguardado.Pendiente = -1; // an autosave came due
    Ejecuta_Orden(QStringLiteral("1701"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Errores", "Cerrado Bien", ""), QStringLiteral("0"));
    // An autosave written after the clean end would be offered back at the next start.
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));
}

TEST_F(VentanaPrincipal, PlacementIsRestoredAfterACleanExit) {
    {
        F_qlm f;
        f.Form_Load();
        f.resize(700, 500);
        EXPECT_FALSE(f.Form_QueryUnload(0));
    }
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Inicio1", "Estado", ""), QStringLiteral("0"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Inicio1", "Width", ""), QStringLiteral("700"));
    Ajuste_Guarda("Quiloma", "Inicio1", "Width", 640);
    Ajuste_Guarda("Quiloma", "Inicio1", "Height", 480);
    F_qlm g;
    g.Form_Load();
    EXPECT_EQ(g.width(), 640);
    EXPECT_EQ(g.height(), 480);
}
