#include "ajustes_limpios.h"
#include "platform/ajustes.h"
#include "shell/f_qlm.h"

#include <QCoreApplication>

using namespace qlm;

using Arranque_Ajustes = Ajustes_Limpios;

// A first start writes every default setting: once, not once per key (it was about 45 rewrites
// of the whole file, each synced to disk). Showing the window and the first events add nothing.
TEST_F(Arranque_Ajustes, PrimerArranqueEscribeUnaVez) {
    const int64_t antes = Ajustes_Escrituras();
    F_qlm f;
    ASSERT_TRUE(f.Form_Load());
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
    f.resize(1000, 800);
    f.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(Ajustes_Escrituras(), antes + 1);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Errores"), QStringLiteral("Cerrado Bien"), 0),
              QStringLiteral("-1"));
}
