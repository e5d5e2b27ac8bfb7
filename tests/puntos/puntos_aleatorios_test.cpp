// Random points: the generator, and the bar of command 2152 replacing the drawing's content.
#include "commands/despachador.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "work/nuevo_trabajo.h"
#include "kernels/puntos_aleatorios.h"
#include "platform/dialogos.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qlm;

// The seed alone must decide the batch, so two runs of one request are compared for exact
// equality, without tolerance.
TEST(Puntos_Aleatorios, LoteDentroDeLosLimitesYRepetible) {
    Puntos_Aleatorios_Pide p;
    p.N = 500, p.XMin = 10, p.XMax = 60, p.YMin = -5, p.YMax = 5, p.ZMin = 200, p.ZMax = 180, p.Semilla = 7;
    const Puntos_Aleatorios_Lote a = Puntos_Aleatorios_Genera(p), b = Puntos_Aleatorios_Genera(p);
    ASSERT_EQ(a.X.size(), 500u);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Z, b.Z);
    for (size_t i = 0; i < a.X.size(); ++i) {
        EXPECT_TRUE(a.X[i] >= 10 && a.X[i] <= 60 && a.Y[i] >= -5 && a.Y[i] <= 5) << i;
        EXPECT_TRUE(a.Z[i] >= 180 && a.Z[i] <= 200) << i; // the range may come inverted
    }
    // The heights use the whole range: the ground has a top and a bottom.
    EXPECT_DOUBLE_EQ(*std::max_element(a.Z.begin(), a.Z.end()), 200);
    EXPECT_DOUBLE_EQ(*std::min_element(a.Z.begin(), a.Z.end()), 180);

    p.Semilla = 8;
    EXPECT_NE(Puntos_Aleatorios_Genera(p).X, a.X);
    // Requests with nothing to generate return an empty batch: zero points, a negative count, and
    // XMax equal to the XMin of 10, which leaves no width.
    for (auto [n, xmax] : {std::pair{0, 60.0}, {-3, 60.0}, {10, 10.0}}) {
        p.N = n, p.XMax = xmax;
        EXPECT_TRUE(Puntos_Aleatorios_Genera(p).X.empty()) << n << " " << xmax;
    }
}

// The command first asks for confirmation and then opens the bar, so each full run needs one entry
// in respuestas and one in propiedades.
TEST(Puntos_Aleatorios, LaBarraSustituyeElContenidoYPideElModelo) {
    auto& g = prueba::Guion();
    Nuevo_FF();
    Punto_crea(QStringLiteral("A"), 1, 1, 1, QStringLiteral("C"), 1);
    Capa_Anade(QStringLiteral("Otra"), -1, 0, 0);

    // Cancelling the question leaves the drawing alone and opens no bar.
    g.respuestas.push_back(msg::RespCancelar);
    Ejecuta_Orden(QStringLiteral("2152"));
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_TRUE(g.formularios.empty());

    // Counted with the added layer included: the run replaces points, polylines and texts but
    // keeps the layers.
    const int32_t capas = W.NCapas;
    g.respuestas.push_back(msg::RespOk);
    Respuesta_Propiedades r;
    // Key 1 is the number of points, 2 and 3 bound X, 4 and 5 bound Y, and 6 and 7 bound the
    // height.
    r.valores = {{1, QStringLiteral("300")}, {2, QStringLiteral("0")},   {3, QStringLiteral("100")},
                 {4, QStringLiteral("0")},   {5, QStringLiteral("80")},  {6, QStringLiteral("50")},
                 {7, QStringLiteral("70")},  {8, QStringLiteral("2")}};
    g.propiedades.push_back(r);
    Ejecuta_Orden(QStringLiteral("2152"));
    ASSERT_EQ(W.NPuntos, 300);
    EXPECT_EQ(W.NCapas, capas);
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NTex, 0);
    EXPECT_TRUE(W.PtoNum[1].isEmpty() && W.PtoCod[300].isEmpty());
    // A triangulation of n points with h on the hull has 2n - 2 - h triangles, here 598 - h, so
    // more than 300 is expected unless nearly every point lies on the hull.
    EXPECT_GT(W.NTri, 300);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Ver, 1);
    for (int32_t i = 1; i <= W.NPuntos; ++i) ASSERT_TRUE(W.PtoZ[i] >= 50 && W.PtoZ[i] <= 70 && W.PtoX[i] <= 100) << i;
    // Any internal report fails the test and prints its text, without stopping the remaining
    // checks.
    for (const auto& i : g.informes) ADD_FAILURE() << i.mensaje.toStdString() << " | " << i.origen.toStdString();

    // An empty rectangle says so and keeps the points.
    g.respuestas.push_back(msg::RespOk);
    // Key 3 now equals the 0 of key 2, so the rectangle has no width. The earlier push stored a
    // copy, so changing r here is harmless.
    r.valores[3] = QStringLiteral("0");
    g.propiedades.push_back(r);
    Ejecuta_Orden(QStringLiteral("2152"));
    EXPECT_EQ(W.NPuntos, 300);
    EXPECT_EQ(g.mostrados.back().titulo, QStringLiteral("Puntos aletorios:"));
}
