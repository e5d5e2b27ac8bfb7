// The all-texts editor of the running program: edits and removed rows come back in its table.
#include "platform/tabla_textos.h"
#include "prueba_util.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace qlm;

// Drives the modal editor from a callback, then checks that the caller's own table carries the
// result: one row edited, the other gone.
TEST(Editor_Textos, EditaYQuitaFilas) {
    Tabla_Textos t;
    t.capas = {QStringLiteral("0"), QStringLiteral("Rotulos")};
    t.fuentes = {QStringLiteral("Liberation Sans")};
    t.textos.push_back({1, QStringLiteral("uno"), 1, 10, 20, 0, 2, 0, QStringLiteral("Arial"), QString()});
    t.textos.push_back({2, QStringLiteral("dos"), 2, 30, 40, 100, 1.5, 255, QStringLiteral("Arial"), QStringLiteral("5")});
    // Armed before the editor is called, because that call blocks while the dialog is open;
    // returning false means the dialog is not there yet.
    const prueba::Al_Abrirse edita([] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return false;
        auto* tabla = d->findChild<QTableWidget*>(QStringLiteral("Tabla_Textos"));
        // Row 1 is the text "dos". It is edited before row 0 is removed, since the removal shifts
        // the row numbers.
        tabla->item(1, 1)->setText(QStringLiteral("DOS"));
        tabla->item(1, 6)->setText(QStringLiteral("2,5"));
        tabla->selectRow(0);
        d->findChild<QPushButton*>(QStringLiteral("Quitar"))->click();
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    ASSERT_TRUE(Editor_Textos_Muestra(t));
    ASSERT_EQ(t.textos.size(), 1u);
    // The origin number 2 tells which of the two texts survived.
    EXPECT_EQ(t.textos[0].origen, 2);
    EXPECT_EQ(t.textos[0].texto, QStringLiteral("DOS"));
    EXPECT_EQ(t.textos[0].altura, 2.5);
    EXPECT_EQ(t.textos[0].capa, 2);
    EXPECT_EQ(t.textos[0].color, 255);
    EXPECT_EQ(t.textos[0].tipo, QStringLiteral("5"));
}
