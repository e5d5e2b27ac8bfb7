// The axis editors on Qt, driven as a user would: the curve of one vertex accepted as shown keeps
// its code as it came, with every digit.
#include "platform/editor_eje.h"
#include "shell/dialogos_qt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace qlm;

namespace {

// Edits `codigo` in the vertex dialog, `usuario` working on its two boxes (radius, clothoid
// length) before pressing OK.
bool edita_vertice(QString& codigo, const std::function<void(QLineEdit& radio, QLineEdit& clotoide)>& usuario) {
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        const auto cajas = d->findChildren<QLineEdit*>();
        ASSERT_EQ(cajas.size(), 2);
        usuario(*cajas[0], *cajas[1]);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    return Dialogos_Eje_Qt()->Vertice_Edita(codigo, 7);
}

} // namespace

// An imported curve's radius of nine decimals shows as 604.288; accepted as shown the code stays
// "R=604.287907314 L=40 PK=10" (it became "PK=10 R=604.288 L=40.000", and the arc overlapped
// the curve it met end to end). A radius typed is written with three decimals.
TEST(EditorEjeQt, CurvaDelVerticeAceptadaComoSeMuestra) {
    const QString importada = QStringLiteral("R=604.287907314 L=40 PK=10");
    QString codigo = importada;
    QString visto;
    ASSERT_TRUE(edita_vertice(codigo, [&](QLineEdit& radio, QLineEdit&) { visto = radio.text(); }));
    EXPECT_EQ(visto, QStringLiteral("604.288"));
    EXPECT_EQ(codigo, importada);
    ASSERT_TRUE(edita_vertice(codigo, [](QLineEdit& radio, QLineEdit&) { radio.setText(QStringLiteral("650.5")); }));
    EXPECT_EQ(codigo, QStringLiteral("PK=10 R=650.500 L=40.000"));
}
