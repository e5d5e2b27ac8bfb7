/*
 * Opens the main window and checks that Ventana() returns it, that it has a picture to draw on,
 * and that a new layer reaches its list.
 */
#include "work/constructores.h"
#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QTreeWidget>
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
    // A new layer marks the list out of date; the refresh lists each layer once.
    Capa_Anade(QStringLiteral("Muros"), -1, 0, 0);
    CAPAS_ACTUALIZA();
    ASSERT_EQ(f.Capas_Lista->topLevelItemCount(), W.NCapas);
    // Rows count from 0, so the layer just added is at NCapas - 1.
    EXPECT_EQ(f.Capas_Lista->topLevelItem(W.NCapas - 1)->text(0), QStringLiteral("Muros"));
}
