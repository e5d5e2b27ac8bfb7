#include "core/constructores.h"
#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace qlm;

TEST(F_qlm, OpensOffscreenWithItsDrawingArea) {
    F_qlm f;
    f.show();
    ASSERT_NE(f.draw, nullptr);
    EXPECT_EQ(f.draw->objectName(), QStringLiteral("draw"));
    EXPECT_EQ(&Ventana(), static_cast<IVentana*>(&f));
    ASSERT_NE(Ventana().Dibujo_Picture(), nullptr);
    EXPECT_FALSE(Ventana().Dibujo_Picture()->Imagen().isNull());
    // Adding a layer refills the window's layer list.
    Capa_Anade(QStringLiteral("Muros"), -1, 0, 0);
    ASSERT_EQ(f.Capas_Lista->count(), 2);
    EXPECT_EQ(f.Capas_Lista->item(1)->text(), QStringLiteral("Muros"));
}
