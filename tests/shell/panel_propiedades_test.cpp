// The properties panel: its tabs filled from the selection, "*VARIOS*", editing with "@", the
// steppers, and its events on the main window.
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "commands/ordenes_servicios.h"
#include "commands/info_rapida.h"
#include "work/deshacer.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "shell/panel_propiedades.h"
#include "ventana_abierta.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

void selecciona_puntos(std::initializer_list<int32_t> p) {
    auto& s = Seleccion;
    s.NSelPto = int32_t(p.size());
    s.SelPto.Redim(s.NSelPto);
    int i = 0;
    for (int32_t k : p) s.SelPto[++i] = k;
}

void selecciona_polilineas(std::initializer_list<int32_t> p) {
    auto& s = Seleccion;
    s.NSelPol = int32_t(p.size());
    s.SelPol.Redim(s.NSelPol);
    int i = 0;
    for (int32_t k : p) s.SelPol[++i] = k;
}

void puntos(int n) {
    if (W.NCapas == 0) {
        Capa_Anade(QStringLiteral("A"), -1, 255, 0);
        Capa_Anade(QStringLiteral("B"), -1, 65280, 0);
    }
    for (int i = 1; i <= n; ++i) Punto_crea(QString::number(i), i * 10.0, 5.0, 100.0, QStringLiteral("TN"), 1);
}

void enter(QLineEdit* e) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &k);
}

} // namespace

TEST(PanelPropiedades, FilledFromTheSelection) {
    QWidget base;
    uP u(&base);
    Seleccion.NSelTex = 1;
    u.Mostrar();
    EXPECT_EQ(u.ComEnt->currentText(), QStringLiteral("No hay selección"));
    Seleccion.NSelTex = 0;

    puntos(4);
    Arreglo<int32_t> v;
    v.Redim(4);
    for (int k = 1; k <= 4; ++k) v[k] = k;
    Pol_crea_de_Ptos(4, v, 1);
    selecciona_polilineas({1});
    selecciona_puntos({1, 2, 3, 4});
    u.Mostrar();
    ASSERT_EQ(u.ComEnt->count(), 3);
    EXPECT_EQ(u.ComEnt->itemText(0), QStringLiteral("Puntos (4)"));
    EXPECT_EQ(u.ComEnt->itemText(1), QStringLiteral("Polilíneas (1)"));
    EXPECT_EQ(u.ComEnt->itemText(2), QStringLiteral("Todo (5)"));
    EXPECT_EQ(u.Label4->text(), QStringLiteral("Propiedades (5)"));
    EXPECT_EQ(u.Text1[1]->text(), Varios);
    EXPECT_EQ(u.Text1[14]->text(), QStringLiteral("100.000"));
    EXPECT_EQ(u.Text1[16]->text(), Varios);
    // What the points share is shown, what differs among them is not.
    EXPECT_EQ(u.Text1[17]->text(), Varios);
    EXPECT_EQ(u.Text1[15]->text(), QStringLiteral("5.000"));
    EXPECT_EQ(u.Text1[4]->text(), QStringLiteral("TN"));
    EXPECT_EQ(u.Text1[5]->text(), Varios);
    EXPECT_EQ(u.ComboP1->currentText(), QStringLiteral("A"));
    W.PtoCod[4] = QStringLiteral("TN2");
    W.PtoCapa[3] = 2;
    u.Rellena_Pun(0);
    EXPECT_EQ(u.Text1[4]->text(), Varios);
    EXPECT_EQ(u.ComboP1->currentIndex(), -1);
    EXPECT_EQ(u.Text1[15]->text(), QStringLiteral("5.000"));

    // Points differing in the fourth decimal of X differ on the points tab (stored numbers), not
    // on the polyline tab (three-decimal text).
    W.PtoX[2] = W.PtoX[1] + 0.0001;
    selecciona_puntos({1, 2});
    selecciona_polilineas({});
    u.Rellena_Pun(0);
    EXPECT_EQ(u.Text1[16]->text(), Varios);
    EXPECT_EQ(u.Text1[16]->text().size(), 8);

    // Two layers of one name and colour are one layer for the "Todo" tab.
    Capa_Anade(QStringLiteral("A"), -1, 255, 0);
    W.PtoCapa[2] = 3;
    selecciona_polilineas({1});
    u.Rellena_Todo();
    EXPECT_EQ(u.CombT->currentText(), QStringLiteral("A"));
}

// "@1" and Enter twice raise every target 2 m; a word in a coordinate is refused; a name with
// "@" is appended to several points' names; an unchanged field written back changes nothing;
// each edit can be undone.
TEST(PanelPropiedades, EditingWithAt) {
    QWidget base;
    uP u(&base);
    int redibujos = 0;
    QObject::connect(&u, &uP::Redibuja, [&] { ++redibujos; });
    puntos(3);
    W.PtoX[1] = 10.00012;
    selecciona_puntos({1, 2, 3});
    u.Mostrar();
    u.Text1[14]->setText(QStringLiteral("@1"));
    enter(u.Text1[14]);
    enter(u.Text1[14]);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(W.PtoZ[k], 102.0);
    EXPECT_EQ(redibujos, 2);

    u.Text1[16]->setText(QStringLiteral("@-0,5"));
    enter(u.Text1[16]);
    EXPECT_DOUBLE_EQ(W.PtoX[2], 19.5);

    u.Text1[15]->setText(QStringLiteral("abc"));
    enter(u.Text1[15]);
    EXPECT_DOUBLE_EQ(W.PtoY[1], 5.0);
    EXPECT_TRUE(prueba::Guion().Textos().last().contains(QStringLiteral("no es un número")));

    u.Text1[17]->setText(QStringLiteral("@A"));
    enter(u.Text1[17]);
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("2A"));
    u.Text1[4]->setText(QStringLiteral("@"));
    enter(u.Text1[4]);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("@"));

    // One point stepped to: its X shown with three decimals and written back unchanged keeps
    // its own finer value.
    u.Paso(2, 1);
    EXPECT_EQ(u.Text1[16]->text(), QStringLiteral("9.500"));
    W.PtoX[1] = 10.00012;
    u.Pun_Llena(1);
    enter(u.Text1[16]);
    EXPECT_DOUBLE_EQ(W.PtoX[1], 10.00012);
    u.Text1[17]->setText(QStringLiteral("@B"));
    enter(u.Text1[17]);
    EXPECT_EQ(W.PtoNum[1], QStringLiteral("B"));
    // A number beyond the points is refused.
    u.Text1[1]->setText(QStringLiteral("99"));
    u.Text1[14]->setText(QStringLiteral("5"));
    enter(u.Text1[14]);
    EXPECT_TRUE(prueba::Guion().Textos().last().startsWith(QStringLiteral("No hay punto nº 99")));
}

// The steppers wrap round at both ends, and a step to a polyline shows its figures.
TEST(PanelPropiedades, SteppersWrap) {
    QWidget base;
    uP u(&base);
    std::vector<int32_t> vistos;
    QObject::connect(&u, &uP::Puntito, [&](int32_t p) { vistos.push_back(p); });
    puntos(9);
    for (int p = 0; p < 3; ++p) {
        Arreglo<int32_t> v;
        v.Redim(3);
        for (int k = 1; k <= 3; ++k) v[k] = p * 3 + k;
        Pol_crea_de_Ptos(3, v, 1);
    }
    selecciona_polilineas({1, 2, 3});
    selecciona_puntos({1, 2, 3, 4, 5, 6, 7, 8, 9});
    u.Mostrar();
    u.Pestana(1);
    EXPECT_EQ(u.Text1[0]->text(), Varios);
    u.Paso(0, 0);
    EXPECT_EQ(u.Text1[0]->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(u.Text1[5]->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(u.Text1[13]->text(), QStringLiteral("20.000 m"));
    u.Paso(1, 0);
    EXPECT_EQ(u.Text1[5]->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(u.Text1[6]->text(), QStringLiteral("9"));
    u.Paso(1, 4);
    EXPECT_EQ(u.Text1[5]->text(), QStringLiteral("1 / 3"));
    u.Paso(2, 10);
    EXPECT_EQ(u.Text1[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(vistos.back(), 1);
}

namespace {
using PanelVentana = Ventana_Abierta;
}

// A point stepped to outside the view centres it; out of range numbers mark the first or last.
TEST_F(PanelVentana, MarksAndCentresThePoint) {
    puntos(2);
    W.PtoX[2] = 5000;
    f.uP1_Puntito(2);
    EXPECT_NEAR(W.Vista_Estado.X0 + W.Vista_Estado.Ancho_Pantalla * W.Vista_Estado.Escala / 2, 5000, 1e-6);
    const double x0 = W.Vista_Estado.X0;
    f.uP1_Puntito(-5);
    EXPECT_NE(W.Vista_Estado.X0, x0); // point 1 lies outside the view just centred on point 2
    EXPECT_TRUE(Info.LinC_Visible);

    // An edit of the panel is undone like a command.
    selecciona_puntos({1, 2});
    f.uP1->Mostrar();
    f.uP1->Text1[14]->setText(QStringLiteral("@1"));
    enter(f.uP1->Text1[14]);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 101.0);
    Orden_Deshacer(1);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 100.0);
}
