// Picking in the turned 3D view: the triangle found is the one drawn under the pointer, with few
// triangles (a scan) and with many (the grid), and the height shown is the terrain's at the true
// place under the pointer, while lookups by true plan position still find the true triangle.
#include "commands/busca_triangulo.h"
#include "commands/despachador.h"
#include "view/sel_estado.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "view/mdt_tocado.h"
#include "work/en3d_estado.h"
#include "view/escala_color.h"
#include "work/giro_3d.h"
#include "view/proyeccion_3d.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

// A terrain of n x n squares of 1 m, two triangles each, rising 0.5 m per metre to the east.
void terreno(int n) {
    prueba::Obra({{QStringLiteral("PLANTA"), QStringLiteral("T")}});
    auto id = [n](int i, int j) { return j * (n + 1) + i + 1; };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) Punto_crea(QString(), i, j, 0.5 * i, QString(), 0);
    W.NTri = 2 * n * n - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    int32_t t = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            W.Tri1[t] = id(i, j), W.Tri2[t] = id(i + 1, j), W.Tri3[t] = id(i + 1, j + 1), ++t;
            W.Tri1[t] = id(i, j), W.Tri2[t] = id(i + 1, j + 1), W.Tri3[t] = id(i, j + 1), ++t;
        }
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
}

TEST(Seleccion3D, ElTrianguloBajoElPunteroEsElDibujado) {
    for (int n : {6, 60}) {  // a scan, then the grid (beyond 5000 triangles)
        terreno(n);
        Ejecuta_Orden(QStringLiteral("8801"));
        ASSERT_EQ(En3D_Estado.Activa, -1) << n;
        // Two triangles well apart: the pointer on the drawn centre of each picks it.
        for (int32_t t : {int32_t(3), int32_t(W.NTri - 7)}) {
            double cx = 0, cy = 0, tx = 0, ty = 0, tz = 0;
            for (int32_t p : {W.Tri1[t], W.Tri2[t], W.Tri3[t]}) {
                cx += En3D_Estado.Vista_X[p] / 3, cy += En3D_Estado.Vista_Y[p] / 3;
                tx += W.PtoX[p] / 3, ty += W.PtoY[p] / 3, tz += W.PtoZ[p] / 3;
            }
            EXPECT_EQ(MDT_tocado_Vista(cx, cy), t) << n;
            Tri_Cercano(cx, cy, -1, 0, 0);
            EXPECT_EQ(Captura.Tri_Senalado, t) << n;
            // The drawn centre stands for the true centre of that triangle.
            double px = 0, py = 0;
            ASSERT_TRUE(Tri_Vista_A_Plano(t, cx, cy, px, py));
            EXPECT_NEAR(px, tx, 1e-9);
            EXPECT_NEAR(py, ty, 1e-9);
            // A lookup by true plan position finds the triangle that lies there, view or not.
            EXPECT_EQ(MDT_tocado(tx, ty, 0), t) << n;
            int16_t fuera = 0;
            EXPECT_NEAR(MDT_Cota_Punto(tx, ty, fuera), tz, 1e-9);
            EXPECT_EQ(fuera, 0);
            // The middle height of the colours taken by a click is the ground's under it.
            Color_medio_MDT(cx, cy);
            EXPECT_NEAR(Doc.Dibujos[1].Perfil_Bloque.Valores[1], tz, 1e-9);
        }
        Ejecuta_Orden(QStringLiteral("8801"));
        ASSERT_EQ(En3D_Estado.Activa, 0);
    }
}

// Two triangles on the edge A-B, their far corners at C and D: the diagonal is swapped only when
// the quadrilateral is convex on the plan, whatever the turned view makes of it.
TEST(Seleccion3D, LaDiagonalSeCambiaSoloSiElCuadrilateroEsConvexoEnPlanta) {
    for (double y_lejos : {5.0, 12.0}) {
        SCOPED_TRACE(y_lejos);
        prueba::Obra({{QStringLiteral("PLANTA"), QStringLiteral("T")}});
        Punto_crea(QString(), 0, 0, 0, QString(), 0);          // A
        Punto_crea(QString(), 0, 10, 0, QString(), 0);         // B
        Punto_crea(QString(), 5, y_lejos, -3, QString(), 0);   // C
        Punto_crea(QString(), -5, y_lejos, -3, QString(), 0);  // D
        W.NTri = 1;
        W.Tri1.Redim(1), W.Tri2.Redim(1), W.Tri3.Redim(1);
        W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
        W.Tri1[1] = 1, W.Tri2[1] = 2, W.Tri3[1] = 4;
        W.Ver_Flags.Puntos_Ver() = 1;
        W.Ver_Flags.Terreno.MDT_Ver = 1;
        Ejecuta_Orden(QStringLiteral("8801"));
        ASSERT_EQ(En3D_Estado.Activa, -1);
        // Seen from the south, tilted: C and D (lower) show between A and B at (12, -3).
        En3D_Estado.Rx = -1.2, En3D_Estado.Ry = 0, En3D_Estado.Rz = -En3D_Estado.Of;
        En3d_Pon();
        W.Vista_Estado.Escala = 0.01;
        const auto& e = En3D_Estado;
        Tri_Permuta_Diagonal((e.Vista_X[1] + e.Vista_X[2]) / 2, (e.Vista_Y[1] + e.Vista_Y[2]) / 2);
        const bool cambiada = W.Tri2[0] != 2;
        EXPECT_EQ(cambiada, y_lejos == 5.0);
        Ejecuta_Orden(QStringLiteral("8801"));
    }
}

} // namespace
} // namespace qlm
