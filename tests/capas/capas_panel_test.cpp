/*
 * Exercises the layer list at two levels: first its handlers called directly, then the real widget
 * driven by mouse and key events. Fila_Seleccionada, counted from 1, says which layer a click, key
 * or menu entry acts on; the handler changes W.Capa_Datos and the rows in Filas follow.
 * Capas_Ignora_Clic is the state the handlers share: a key other than Enter, or a double click,
 * leaves a mark that makes the next click do nothing but clear it. The order of the calls in each
 * test therefore matters.
 */
#include "capas/capas_obra.h"
#include "work/deshacer.h"
#include "model/capa_principal.h"
#include "model/capas_actualiza.h"
#include "shell/capas_panel.h"
#include "shell/ventana_abierta.h"
#include "core/numeros_texto.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Five layers A..E with one point each, refreshed; the main layer is A.
void Cinco_Capas() {
    Capas_Obra({"A", "B", "C", "D", "E"});
    for (int32_t c = 1; c <= 5; ++c) Punto_En(c, c);
    CAPAS_ACTUALIZA();
    // Capas_Obra has reset the panel state, so the previous main layer is set to agree with the
    // current one.
    Capas_Estado.Capa_Principal_Anterior = 1;
}

} // namespace

TEST(Capas_Lista, DoubleClickOnAnOffRowMakesItTheMainLayerAndLeavesItOn) {
    Cinco_Capas();
    W.Capa_Datos[2].Activa = 0;
    CAPAS_ACTUALIZA();
    Capas_Estado.Fila_Seleccionada = 2;
    // These three calls repeat what a double click delivers: a first release, the double click and
    // a second release. If the last one counted as a click, it would switch the new main layer off
    // again.
    ListView1_MouseUp(1, 0); // the first click switches it on
    ListView1_DblClick();
    ListView1_MouseUp(1, 0); // the release that ends the double click does nothing
    EXPECT_EQ(W.CapaActual, 2);
    EXPECT_EQ(W.Capa_Datos[2].Activa, -1);
    EXPECT_EQ(Capas_Estado.Filas[1].Icono, capa_icono::Principal_Encendida);
    EXPECT_TRUE(Capas_Estado.Filas[1].Marcada);
    EXPECT_EQ(Capas_Estado.Filas[0].Icono, capa_icono::Encendida);
    EXPECT_EQ(Capas_Estado.Principal_Nombre, QStringLiteral("B"));
    EXPECT_EQ(Capas_Estado.Capa_Principal_Anterior, 2);
    // The mark has been used up, so the next single click works as usual.
    EXPECT_EQ(Capas_Estado.Capas_Ignora_Clic, 0);
}

TEST(Capas_Lista, AKeyOtherThanEnterMakesTheNextClickAndMainEntryDoNothing) {
    Cinco_Capas();
    Capas_Estado.Fila_Seleccionada = 3;
    ListView1_KeyDown(40, 0);
    // The main entry is held back by the mark but does not clear it: the click that follows is
    // still ignored, and only the second one switches layer 3 off.
    Capa_Principal_Pon();
    EXPECT_EQ(W.CapaActual, 1);
    ListView1_MouseUp(1, 0);
    EXPECT_EQ(W.Capa_Datos[3].Activa, -1);
    ListView1_MouseUp(1, 0);
    EXPECT_EQ(W.Capa_Datos[3].Activa, 0);
    // Enter acts at once on the selected row and leaves no mark behind.
    ListView1_KeyDown(13, 0); // Enter switches it back
    EXPECT_EQ(W.Capa_Datos[3].Activa, -1);
    EXPECT_EQ(Capas_Estado.Capas_Ignora_Clic, 0);
}

TEST(Capas_Lista, MenuCaptionsNameTheSelectedLayer) {
    Cinco_Capas();
    Capas_Estado.Fila_Seleccionada = 4;
    // Button 2 is the right one: it switches no layer, and the captions take the name of the
    // selected row, here the fourth.
    EXPECT_TRUE(ListView1_MouseUp(2, 0));
    EXPECT_EQ(Capas_Menu_Rotulos(),
              (QStringList{"Poner como Principal la capa <D>", "Eliminar la capa <D>", "Renombrar la capa <D>",
                           "Eliminar todas las capas menos <D>"}));
}

TEST(Capas_Lista, ColourRenameAndTheRowState) {
    Cinco_Capas();
    // Two answers for two calls: black is taken as no choice and leaves 1001, then 4242 is stored
    // and shown both in the row and as the main colour.
    Guion().colores.push_back({0, 250}); // black: no change
    Guion().colores.push_back({4242, 0});
    Capa_color();
    EXPECT_EQ(W.Capa_Datos[1].Color, 1001);
    Capa_color();
    EXPECT_EQ(W.Capa_Datos[1].Color, 4242);
    EXPECT_EQ(Capas_Estado.Filas[0].Color, 4242);
    EXPECT_EQ(Capas_Estado.Principal_Color, 4242);
    EXPECT_EQ(Guion().mostrados[0].titulo, QStringLiteral("Color capa Principal:"));
    EXPECT_EQ(Guion().mostrados[0].texto, QStringLiteral("1001"));

    // The empty answer cancels the first renaming, so "B" keeps its name.
    Guion().entradas.push_back(QString());
    Guion().entradas.push_back(QStringLiteral("Cota río"));
    Capa_Renombra(2);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, QStringLiteral("B"));
    Capa_Renombra(2);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, QStringLiteral("Cota_r_o")); // the refill normalises it

    Capas_Estado.Fila_Seleccionada = 1;
    // 0 and 6 fall outside the five rows and are ignored; a valid number, as with 5 below,
    // refreshes that row and also selects it.
    CAPAS_ACTUALIZA_Estado(0);
    CAPAS_ACTUALIZA_Estado(6);
    EXPECT_EQ(Capas_Estado.Fila_Seleccionada, 1);
    W.Capa_Datos[5].Activa = 0;
    CAPAS_ACTUALIZA_Estado(5);
    EXPECT_EQ(Capas_Estado.Filas[4].Icono, capa_icono::Apagada);
    EXPECT_EQ(Capas_Estado.Fila_Seleccionada, 5);
}

TEST(Capas_Lista, InvertSwitchesEveryLayer) {
    Cinco_Capas();
    W.Capa_Datos[2].Activa = 0;
    Ejecuta_Orden(QStringLiteral("2462"));
    // Only layer 2 was off, so it alone comes on; the main layer is switched off like the others.
    const int16_t esperado[] = {0, -1, 0, 0, 0};
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(W.Capa_Datos[i].Activa, esperado[i - 1]) << i;
}

TEST(Capas_Lista, KeepingTheThirdOfFiveTakesTwoSnapshots) {
    Cinco_Capas();
    Capas_Estado.Fila_Seleccionada = 3;
    // The position is compared before and after, so whatever the setup left in the undo store does
    // not count.
    const int32_t antes = Deshacer_Estado.Pos;
    Capa_Seleccionada_Accion();
    EXPECT_EQ(Deshacer_Estado.Pos - antes, 2);
    EXPECT_EQ(Nombres(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(W.NPuntos, 1);
}

TEST(Capas_Lista, Command2424DeletesTheMainLayerWhateverRowIsSelected) {
    Cinco_Capas();
    // The current layer and the selected row differ on purpose: "D" has to go and "B" has to stay.
    W.CapaActual = 4;
    Capas_Estado.Fila_Seleccionada = 2;
    Ejecuta_Orden(QStringLiteral("2424"));
    EXPECT_EQ(Nombres(), (QStringList{"A", "B", "C", "E"}));
    EXPECT_EQ(W.NPuntos, 4);
}

// The panel of the real window, driven offscreen.
class Capas_Ventana : public Ventana_Abierta {
protected:
    // The window is opened before the layers are made, so the refresh inside Cinco_Capas finds a
    // list to fill. The list belongs to the panel, and the fixture only keeps a pointer to it.
    void SetUp() override {
        Ventana_Abierta::SetUp();
        Cinco_Capas();
        lista = f.PanelCapas->ListView1;
    }
    // Takes a row number from 1, as Fila_Seleccionada does, while Qt counts items from 0. The
    // rectangle is in viewport coordinates, so clicks have to be sent to lista->viewport() and not
    // to the list itself.
    QPoint centro(int fila) {
        QTreeWidgetItem* it = lista->topLevelItem(fila - 1);
        return lista->visualItemRect(it).center();
    }
    QTreeWidget* lista = nullptr;
};

TEST_F(Capas_Ventana, TheListShowsEveryLayerOnceWithItsState) {
    ASSERT_EQ(lista->topLevelItemCount(), 5);
    EXPECT_EQ(lista->topLevelItem(2)->text(0), QStringLiteral("C"));
    EXPECT_EQ(lista->topLevelItem(2)->text(2), Numero_Con_Miles(1));
    // A count of zero is shown as an empty cell, not as 0.
    EXPECT_EQ(lista->topLevelItem(2)->text(3), QString());
    EXPECT_EQ(lista->topLevelItem(2)->toolTip(0), QStringLiteral("Pun= 1  "));
    for (int c = 1; c < 5; ++c) EXPECT_EQ(lista->topLevelItem(2)->toolTip(c), QStringLiteral("Pun= 1  ")) << c;
    EXPECT_EQ(lista->topLevelItem(2)->checkState(0), Qt::Checked);
    // The colour travels as data of column 1; the third layer has 1000 + 3.
    EXPECT_EQ(lista->topLevelItem(2)->data(1, Qt::UserRole).toInt(), 1003);
    EXPECT_EQ(f.PanelCapas->labCapaPrinc->text(), QStringLiteral("A"));
}

TEST_F(Capas_Ventana, LargeCountsReadAsInTheEntitiesPanel) {
    // The counts are written straight into the rows, which spares making a million points. Only
    // Rellena may follow, since a full refresh would count the drawing again and overwrite them.
    Capas_Estado.Filas[0].Puntos = 1000000;
    Capas_Estado.Filas[0].Polilineas = 12345;
    f.PanelCapas->Rellena();
    EXPECT_EQ(lista->topLevelItem(0)->text(2).trimmed(), QStringLiteral("1.000.000"));
    EXPECT_EQ(lista->topLevelItem(0)->text(3).trimmed(), QStringLiteral("12.345"));
}

TEST_F(Capas_Ventana, ClicksAndKeysOnTheRows) {
    // One click both selects the row and switches its layer.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro(2));
    EXPECT_EQ(Capas_Estado.Fila_Seleccionada, 2);
    EXPECT_EQ(W.Capa_Datos[2].Activa, 0);
    EXPECT_EQ(lista->topLevelItem(1)->checkState(0), Qt::Unchecked);

    QTest::keyClick(lista, Qt::Key_Down); // the next click only clears the key's mark
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro(4));
    EXPECT_EQ(W.Capa_Datos[4].Activa, -1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro(4));
    EXPECT_EQ(W.Capa_Datos[4].Activa, 0);
    // Return acts on the row selected by the last click, so layer 4 comes on again.
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(W.Capa_Datos[4].Activa, -1);
    EXPECT_EQ(lista->topLevelItem(3)->checkState(0), Qt::Checked);
}

TEST_F(Capas_Ventana, TheRightButtonNamesTheLayerInTheMenu) {
    QTest::mouseClick(lista->viewport(), Qt::RightButton, {}, centro(3));
    QMenu* m = f.PanelCapas->Mn_Capas;
    EXPECT_TRUE(m->isVisible());
    QStringList rotulos;
    // Separators are actions of the menu too and have no caption to compare, so they are skipped.
    for (QAction* a : m->actions())
        if (!a->isSeparator()) rotulos << a->text();
    EXPECT_EQ(rotulos, (QStringList{"Poner como Principal la capa <C>", "Crear capa", "Renombrar la capa <C>", "Editor general ",
                                    "Eliminar la capa <C>", "Eliminar capas vacias", "Eliminar capas desactivadas",
                                    "Eliminar todas las capas menos <C>", "Invertir estado capas ", "Ordenar capas",
                                    "Agrupar capas  iguales", "Cancelar"}));
    // The first entry makes the selected layer the main one. Triggering the action from code does
    // not close the menu, so it is hidden afterwards.
    m->actions().first()->trigger();
    m->hide();
    EXPECT_EQ(W.CapaActual, 3);
    EXPECT_EQ(f.PanelCapas->labCapaPrinc->text(), QStringLiteral("C"));
}
