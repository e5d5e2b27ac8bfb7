#include "work/proceso.h"
#include "platform/cede.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace qlm;

TEST(F_qlm, LongProcessLocksTheWindowAndShowsProgress) {
    F_qlm f;
    f.show();
    Cede_Gancho_Pon([] {});
    {
        Proceso_En_Curso p(QStringLiteral("Triangulando"));
        EXPECT_FALSE(f.draw->isEnabled());
        ASSERT_NE(f.ProgressBar1, nullptr);
        EXPECT_TRUE(f.ProgressBar1->isVisible());
        EXPECT_EQ(f.LabXYZ[0]->text(), QStringLiteral("Triangulando"));
        int16_t partes = 20;
        Progreso_Paso(100, partes, 0);
        Barra_Progreso_Valor(7);
        EXPECT_EQ(f.ProgressBar1->maximum(), 21);
        EXPECT_EQ(f.ProgressBar1->value(), 7);
    }
    EXPECT_TRUE(f.draw->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_EQ(f.LabXYZ[0]->text(), QString());
    Cede_Gancho_Pon(nullptr);
}
