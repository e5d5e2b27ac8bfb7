#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "model/arbol_navega.h"
#include "model/arbol_trabajo.h"
#include "prueba_util.h"
#include "shell/f_qlm.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

using namespace qlm;

TEST(F_qlm, ArbolPorTiposYTextoDeDocumento) {
    F_qlm f;
    Doc.NDibujos = 4;
    Doc.Dibujos.Redim(4);
    const char* tipos_[] = {"PLANTA", "DATOS1", "OTROS", "PLANTA"};
    for (int32_t i = 1; i <= 4; ++i) {
        Doc.Dibujos[i].Tipo = QString::fromLatin1(tipos_[i - 1]);
        Doc.Dibujos[i].Nombre = QStringLiteral("D") + QString::number(i);
    }
    Doc.Dibujos[3].Dibujo_Opciones = QStringLiteral("Listado");
    Doc.Dibujo_Actual = 4;
    Arbol_de_Trabajo();
    // plans grouped first, the document after, the hidden data drawing not listed
    ASSERT_EQ(f.TreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(f.TreeView1->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), QStringLiteral("D4"));
    EXPECT_EQ(f.TreeView1->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("X4"));
    // The position label leaves the hidden drawing out, whether the tree or a button set it.
    EXPECT_EQ(f.labD->text(), QStringLiteral("3 / 3"));
    f.cmDbj_Click(2); // ">>": the last node, the document
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(f.labD->text(), QStringLiteral("2 / 3"));
    f.cmDbj_Click(3); // "<<"
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(f.labD->text(), QStringLiteral("1 / 3"));
    M_Dibujo_Pon(4, 0);
    // a document's text moves through the text box and comes back edited on the next pack
    M_Dibujo_Pon(3, 0);
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Listado"));
    // The text covers the drawing; the document frame above it holds no icon this program can
    // run, so no empty box is left over the listing.
    f.Iconos_Fijos_Pon();
    f.Form_Resize();
    EXPECT_FALSE(f.Text1->isHidden());
    EXPECT_TRUE(f.fraaPDF->isHidden());
    f.Text1->setPlainText(QStringLiteral("Listado revisado"));
    M_Dibujo_Pon(1, 0);
    EXPECT_EQ(Doc.Dibujos[3].Dibujo_Opciones, QStringLiteral("Listado revisado"));
}

namespace {

QTreeWidgetItem* nodo(QTreeWidget* t, const QString& clave) {
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == clave) return *it;
    return nullptr;
}

void clic(QTreeWidget* t, QTreeWidgetItem* it) {
    const QPoint p = t->visualItemRect(it).center();
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, t->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, t->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &suelta);
}

} // namespace

TEST(F_qlm, TheTreeOpensDeletesAndTicksDrawings) {
    F_qlm f;
    f.resize(1000, 800);
    f.show();
    Doc = Documento{};
    Doc.NDibujos = 4;
    Doc.Dibujos.Redim(4);
    const char* tipos_[] = {"PLANTA", "PLANTA", "LONGITUDINAL", "PLANTA"};
    for (int32_t i = 1; i <= 4; ++i) {
        Doc.Dibujos[i].Tipo = QString::fromLatin1(tipos_[i - 1]);
        Doc.Dibujos[i].Nombre = QStringLiteral("D") + QString::number(i);
    }
    Doc.Dibujo_Actual = 1;
    Arbol_de_Trabajo();
    QTreeWidget* t = f.TreeView1;
    ASSERT_EQ(t->topLevelItem(0)->text(0), QStringLiteral("PLANTAS  (3)"));

    // A click on a drawing opens it; the labels follow.
    ASSERT_NE(nodo(t, "X2"), nullptr);
    clic(t, nodo(t, "X2"));
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    EXPECT_EQ(f.labClase->text(), QStringLiteral("D2"));

    // The right button shows the context menu on the selected drawing and leaves the selection.
    QStringList entradas;
    const prueba::Al_Abrirse abierto([&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return false;
        for (QAction* a : m->actions())
            if (!a->isSeparator()) entradas << a->text();
        m->close();
        return true;
    });
    const QPoint p = t->visualItemRect(nodo(t, "X4")).center();
    QMouseEvent derecho(QEvent::MouseButtonPress, p, t->viewport()->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                        Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &derecho);
    EXPECT_TRUE(entradas.contains(QStringLiteral("Renombrar <D2>"))) << entradas.join(u'|').toStdString();
    EXPECT_EQ(t->currentItem(), nodo(t, "X2"));

    // The Delete key deletes the selected drawing at once, and the tree is rebuilt.
    t->setFocus();
    QKeyEvent borra(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(t, &borra);
    EXPECT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(t->topLevelItem(0)->text(0), QStringLiteral("PLANTAS  (2)"));

    // "Eliminar" shows the check boxes; ticking a group ticks its drawings and turns it red.
    f.chkArbol->setChecked(true);
    QTreeWidgetItem* grupo = nodo(t, "PTL");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->checkState(0), Qt::Unchecked);
    grupo->setCheckState(0, Qt::Checked);
    EXPECT_EQ(nodo(t, "X1")->checkState(0), Qt::Checked);
    EXPECT_EQ(nodo(t, "PTL")->foreground(0).color(), QColor(Qt::red));
    EXPECT_EQ(Arbol_Marcados().size(), 2u);
    f.chkArbol->setChecked(false);
    EXPECT_FALSE(nodo(t, "X1")->data(0, Qt::CheckStateRole).isValid());

    // Entering a document shows its text box; entering a plan again hides it.
    Doc.Dibujos[2].Tipo = tipos::Otros;
    M_Dibujo("D", 2);
    EXPECT_TRUE(f.Text1->isVisible());
    M_Dibujo("D", 1);
    EXPECT_FALSE(f.Text1->isVisible());
}
