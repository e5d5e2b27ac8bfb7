// The photo bar: icon buttons with their own pictures, 1600 twips high with the command row in
// sight, 3150 with the step rows, and a press that tells the user when there is no photo.
#include "commands/despachador.h"
#include "view/foto_estado.h"
#include "prueba_util.h"
#include "shell/barra_foto.h"
#include "shell/icono_boton.h"
#include "icono_pulsado.h"
#include "ventana_abierta.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace qlm;

class BarraFoto : public Ventana_Abierta {
protected:
    QWidget* barra() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"f_Foto1" && w->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(BarraFoto, ButtonsAndTheHeightSwitch) {
    Ejecuta_Orden(QStringLiteral("6028"));
    QWidget* b = barra();
    ASSERT_NE(b, nullptr);
    for (int e = 0; e <= 31; ++e) {
        auto* i = b->findChild<IcoN*>(QStringLiteral("IcoN1_%1").arg(e));
        ASSERT_NE(i, nullptr) << e;
        EXPECT_FALSE(i->Imagen().isNull()) << e;
        // Commands show their caption under the picture, steps beside it.
        EXPECT_EQ(i->Tipo, e <= 22 && e != 4 && e != 9 && e != 14 ? 16 : 15) << e;
    }
    // Every caption is whole: at most the two lines its box holds, none wider than its button.
    for (int e = 0; e <= 31; ++e) {
        const IcoN* i = b->findChild<IcoN*>(QStringLiteral("IcoN1_%1").arg(e));
        const Icono_Geometria& g = i->Geometria();
        if (!g.Leyenda_Varias_Lineas) continue;
        const QStringList l =
            Icono_Leyenda_Lineas(g.Leyenda_Texto, g.Leyenda.width(), [i](const QString& t) { return i->Mide(t); });
        EXPECT_LE(l.size(), 2) << l.join(u'|').toStdString();
        for (const QString& t : l) EXPECT_LE(i->Mide(t), g.Ancho) << t.toStdString();
    }
    EXPECT_EQ(b->height(), Twips_Px(1600));
    IcoN* mas = b->findChild<IcoN*>(QStringLiteral("IcoN1_30"));
    Icono_Pulsa(mas);
    EXPECT_EQ(b->height(), Twips_Px(3150));
    EXPECT_TRUE(b->findChild<IcoN*>(QStringLiteral("IcoN1_0"))->isVisibleTo(b));
    Icono_Pulsa(mas);
    EXPECT_EQ(b->height(), Twips_Px(1600));

    // Without a photo a step button raises nothing and says why.
    Foto.Foto_Visible = 0;
    Icono_Pulsa(b->findChild<IcoN*>(QStringLiteral("IcoN1_23")));
    const auto& m = prueba::Guion().mostrados;
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().texto, QStringLiteral("No hay fotografía insertada"));
    b->close();
}
