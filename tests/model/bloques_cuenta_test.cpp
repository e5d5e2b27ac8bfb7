// The count of block instances: points whose code begins "**" or "##".
#include "work/constructores.h"
#include "core/estado.h"
#include "view/bloques_cuenta.h"

#include <gtest/gtest.h>

using namespace qlm;

// A redraw counts the blocks every time: the count follows every change of the codes, and
// counting reads the codes without taking the survey's array apart from an undo copy of it.
TEST(Bloques_Cuenta, SigueLosCodigosSinSepararLaCopia) {
    Estado_Reiniciar();
    Ptos_Redim(4);
    W.PtoCod[1] = QStringLiteral("**Arbol");
    W.PtoCod[2] = QStringLiteral("#Uno");
    W.PtoCod[3] = QStringLiteral("##Farola");
    W.PtoCod[4] = QStringLiteral("*");
    Numero_Bloques();
    EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, 2);
    const Arreglo<QString> copia = W.PtoCod;
    Numero_Bloques();
    EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, 2);
    EXPECT_TRUE(copia.Comparte_Con(W.PtoCod));
    W.PtoCod[4] = QStringLiteral("**Poste");
    Numero_Bloques();
    EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, 3);
    // Fewer points than codes: only the points count.
    W.NPuntos = 3;
    Numero_Bloques();
    EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, 2);
    Estado_Reiniciar();
}
