#include "ajustes_limpios.h"
#include "platform/ajustes.h"
#include "shell/f_qlm.h"

#include <QCoreApplication>
#include <QWidget>

using namespace qlm;

using Arranque_Ajustes = Ajustes_Limpios;

// A first start writes every default setting: once, not once per key (it was about 45 rewrites
// of the whole file, each synced to disk). Showing the window and the first events add nothing.
TEST_F(Arranque_Ajustes, PrimerArranqueEscribeUnaVez) {
    const int64_t antes = Ajustes_Escrituras();
    F_qlm f;
    ASSERT_TRUE(f.Form_Load());
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
    f.resize(1000, 800);
    f.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Errores"), QStringLiteral("Cerrado Bien"), 0),
              QStringLiteral("-1"));
}

namespace {

// A widget that notes how many times the settings file had been written when it was painted.
class Pinta_Y_Anota : public QWidget {
public:
    int64_t escrituras_al_pintar = -1;

protected:
    void paintEvent(QPaintEvent*) override { escrituras_al_pintar = Ajustes_Escrituras(); }
};

} // namespace

// A command that repaints and changes a setting: the screen is painted first, then the file is
// written (and synced to disk, which a busy disk makes slow), once.
TEST_F(Arranque_Ajustes, LaPantallaSePintaAntesDeEscribirLosAjustes) {
    Pinta_Y_Anota w;
    w.resize(200, 100);
    w.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    Ajustes_Escribe();
    const int64_t antes = Ajustes_Escrituras();
    w.update();
    Ajuste_Guarda(QStringLiteral("Prueba"), QStringLiteral("Orden"), QStringLiteral("k"), QStringLiteral("pintada"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.escrituras_al_pintar, antes);
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
}
