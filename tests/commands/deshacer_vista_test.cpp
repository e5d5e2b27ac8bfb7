// A zoom or a pan is no command: an edit made after one, undone, comes back to the view it was made
// in, with its area repainted alone, not to the view of the edit before it.
#include "arnes.h"
#include "commands/ordenes_servicios.h"
#include "model/puntos_clic.h"
#include "obra_colina.h"
#include "sel_fixture.h"
#include "view/redibujo.h"
#include "view/redibujo_zona.h"
#include "work/deshacer.h"
#include "work/vista.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Deshacer_Vista, ElDeshacerVuelveALaVistaDeSuEdicion) {
    Obra_Vista(1, 640, 400, 0.5, 1005, 1005, 1020, 1020, 1210, 1170);
    Colina_Malla(Colina{1020, 1020, 10, 5, 7}, 20, 16);
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    Deshacer(-1);
    Dibuja(0, 0);
    // A point deleted, the view moved, another point deleted by the next command.
    Orden_Instantanea();
    Pto_Elimina(150);
    W.Vista_Estado.X0 += 7.5, W.Vista_Estado.Y0 -= 4;
    Dibuja(0, 0);
    const Vista_Estado vista = W.Vista_Estado;
    const int32_t puntos = W.NPuntos;
    Orden_Instantanea();
    Pto_Elimina(40);
    ASSERT_EQ(W.NPuntos, puntos - 1);
    Orden_Deshacer(1);
    EXPECT_EQ(W.NPuntos, puntos);
    EXPECT_TRUE(W.Vista_Estado == vista);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    // The edit before it, in the view it was made in.
    Orden_Deshacer(1);
    EXPECT_EQ(W.NPuntos, puntos + 1);
    EXPECT_EQ(W.Vista_Estado.X0, vista.X0 - 7.5);
}
