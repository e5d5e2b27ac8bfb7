#include "ajustes_limpios.h"
#include "prueba_util.h"
#include "shell/espera.h"
#include "shell/f_qlm.h"
#include "shell/shell_estado.h"
#include "view/en3d_estado.h"

#include "shell/area_dibujo.h"

#include <QLabel>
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
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(A_Imput_Numero_R1(2.5, QStringLiteral("Intervalo de la Reja:")), 0.0);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(f.txtSts->text(), QStringLiteral("2,5"));
    EXPECT_EQ(f.LabSts->text(), QStringLiteral("Intervalo de la Reja:"));
}

TEST_F(VentanaPrincipal, SidePanelAndBarsToggle) {
    F_qlm f;
    f.Form_Load();
    ASSERT_EQ(Shell.Lateral_Visible, -1);
    f.Ejecuta(QStringLiteral("1821"));
    EXPECT_EQ(Shell.Lateral_Visible, 0);
    EXPECT_FALSE(f.fraLateral->isVisibleTo(&f));
    f.Ejecuta(QStringLiteral("1821"));
    EXPECT_EQ(Shell.Lateral_Visible, -1);
    f.Ejecuta(QStringLiteral("1874"));
    EXPECT_FALSE(f.CooBarH1->isVisibleTo(&f));
    EXPECT_EQ(f.Geo.CooBarH1.Height, 10);
    // The vertical bar cannot change while the 3D view is on.
    En3D_Estado.Activa = -1;
    f.Ejecuta(QStringLiteral("1875"));
    EXPECT_TRUE(f.CooBarV1->isVisibleTo(&f));
    EXPECT_EQ(prueba::Guion().Textos().last(), QStringLiteral("Barra bloqueda con la edición en 3D"));
    En3D_Estado.Activa = 0;
    f.Ejecuta(QStringLiteral("1875"));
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
