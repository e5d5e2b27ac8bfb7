#include "core/empaquetado.h"
#include "core/estado.h"
#include "core/fichero_estado.h"
#include "model/arbol_trabajo.h"
#include "shell/f_qlm.h"

#include <QPlainTextEdit>
#include <QTreeWidget>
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
    EXPECT_EQ(f.TreeView1->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("4X"));
    // a document's text moves through the text box and comes back edited on the next pack
    M_Dibujo_Pon(3, 0);
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Listado"));
    f.Text1->setPlainText(QStringLiteral("Listado revisado"));
    M_Dibujo_Pon(1, 0);
    EXPECT_EQ(Doc.Dibujos[3].Dibujo_Opciones, QStringLiteral("Listado revisado"));
}
