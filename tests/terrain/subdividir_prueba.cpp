// Subdivision of the terrain model's long sides.
#include "terrain/subdividir.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qlm;

namespace {

void cuadrado() {
    Capa_Anade("Terreno", -1, 0, 0);
    Punto_crea("1", 0, 0, 10, QString(), 1);
    Punto_crea("2", 10, 0, 20, QString(), 1);
    Punto_crea("3", 10, 10, 30, QString(), 1);
    Punto_crea("4", 0, 10, 20, QString(), 1);
    W.NTri = 1;
    W.Tri1.Redim(1), W.Tri2.Redim(1), W.Tri3.Redim(1);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    W.Tri1[1] = 1, W.Tri2[1] = 3, W.Tri3[1] = 4;
}

} // namespace

// The shared diagonal is split in both triangles at one new point; the halves stay below the
// maximum, so one more pass adds nothing.
TEST(MDT_Subdidvidir, LadoInteriorPartidoEnLosDosTriangulos) {
    cuadrado();
    prueba::Guion().entradas.push_back("12");
    MDT_Subdidvidir();
    EXPECT_EQ(W.NPuntos, 5);
    EXPECT_EQ(W.NTri, 3);
    EXPECT_DOUBLE_EQ(W.PtoX[5], 5);
    EXPECT_DOUBLE_EQ(W.PtoZ[5], 20); // mean of the split side's ends
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[5]].Nombre, "MDT_Inserta");
    EXPECT_TRUE(W.PtoNum[5].isEmpty());
}

TEST(MDT_Subdidvidir, MaximoMayorQueTodoNoAnadePuntos) {
    cuadrado();
    prueba::Guion().entradas.push_back("100");
    MDT_Subdidvidir();
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.NTri, 1);
    prueba::Guion().entradas.push_back("0");
    MDT_Subdidvidir();
    EXPECT_EQ(W.NTri, 1);
    prueba::Guion().entradas.push_back(QString());  // cancelled: the offered half side is not used
    MDT_Subdidvidir();
    EXPECT_EQ(W.NTri, 1);
    EXPECT_EQ(W.NPuntos, 4);
}

// A quarter of the longest side: the halves of the first pass are split again.
TEST(MDT_Subdidvidir, PasesRepetidos) {
    cuadrado();
    prueba::Guion().entradas.push_back("3.6");
    MDT_Subdidvidir();
    EXPECT_GT(W.NPuntos, 9);
    for (int32_t t = 0; t <= W.NTri; ++t)
        for (auto [a, b] : {std::pair{W.Tri1[t], W.Tri2[t]}, std::pair{W.Tri2[t], W.Tri3[t]}, std::pair{W.Tri3[t], W.Tri1[t]}})
            EXPECT_LT(std::hypot(W.PtoX[a] - W.PtoX[b], W.PtoY[a] - W.PtoY[b]), 7.3);
}

TEST(MDT_Subdidvidir, SinModeloAvisa) {
    MDT_Subdidvidir();
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "No hay MDT creado");
}
