// The vertex each typed polyline order makes.
#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "model/poli_barra.h"
#include "obra_poli.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace qlm;
using prueba::Pto;
using prueba::Vertices;
using V = std::vector<int32_t>;

TEST(Polcrea_Orden, VerticesTecleados) {
    prueba::Plano({});
    Ejecuta_Orden(QStringLiteral("2211"));
    BPol_CreaPunto(QStringLiteral("@ Absolutas"), 0, 0);
    EXPECT_EQ(W.NPuntos, 0) << "two zeros make nothing";
    BPol_CreaPunto(QStringLiteral("@ Absolutas"), 100, 100);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(Vertices(1), (V{1}));
    EXPECT_EQ(W.Poli_Datos[1].Capa, W.CapaActual) << "a typed polyline is on the current layer";
    // One vertex: the reference azimuth is north.
    BPol_CreaPunto(QStringLiteral("< Relativas"), 10, 50);
    EXPECT_NEAR(Pto(2)[0], 100 + 10 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(Pto(2)[1], 100 + 10 * std::sqrt(0.5), 1e-6);
    // Straight on along the last side (azimuth 50), then a right angle clockwise.
    BPol_CreaPunto(QStringLiteral("< Relativas"), 10, 0);
    EXPECT_NEAR(Pto(3)[0], 100 + 20 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(Pto(3)[1], 100 + 20 * std::sqrt(0.5), 1e-6);
    BPol_CreaPunto(QStringLiteral("< Relativas"), 10, 100);
    EXPECT_NEAR(Pto(4)[0], Pto(3)[0] + 10 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(Pto(4)[1], Pto(3)[1] - 10 * std::sqrt(0.5), 1e-6);
    BPol_CreaPunto(QStringLiteral("< Absolutas"), -10, 100);
    EXPECT_NEAR(Pto(5)[0], Pto(4)[0] - 10, 1e-6);
    BPol_CreaPunto(QStringLiteral("@ Relativas"), 0, 3);
    EXPECT_NEAR(Pto(6)[1], Pto(5)[1] + 3, 1e-6);
    EXPECT_EQ(Vertices(1), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(Inter.Pto1_Indice, 6);
    EXPECT_EQ(Inter.Pto1_Pendiente, -1);

    // "AnulaPuntos" down: the typed points carry the code "/"; undo takes them back.
    BPol_Tool(QStringLiteral("AnulaPuntos"));
    BPol_CreaPunto(QStringLiteral("@ Absolutas"), 1, 1);
    EXPECT_EQ(W.PtoCod[7], QStringLiteral("/"));
    BPol_Tool(QStringLiteral("Deshacer"));
    EXPECT_EQ(W.NPuntos, 6);
    // The window's edit icons send an empty key: it neither ends the command nor undoes.
    BPol_Tool(QString());
    EXPECT_EQ(Vertices(1), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Inter.Punto_Crea_Modo, -1);
}

TEST(Polcrea_Orden, SigueAlPuntoPulsado) {
    // A first vertex clicked, then a typed one: the polyline runs from the click.
    prueba::Plano({{5, 5, 0}});
    Ejecuta_Orden(QStringLiteral("2211"));
    Inter.Pto1_Indice = 1, Inter.Pto1_X = 5, Inter.Pto1_Y = 5, Inter.Pto1_Pendiente = -1;
    Inter.Pol_Vertice_Nuevo = W.NPol + 1;
    BPol_CreaPunto(QStringLiteral("@ Relativas"), 10, 0);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(Vertices(1), (V{1, 2}));
    EXPECT_EQ(Pto(2)[0], 15);
    // A polyline number left beyond the records never drops or overwrites one.
    Orden_Termina(0);
    Inter.Pol_Vertice_Nuevo = 7;
    BPol_CreaPunto(QStringLiteral("@ Absolutas"), 1, 2);
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(Vertices(1), (V{1, 2}));
    EXPECT_EQ(Vertices(2), (V{3}));
}

// Points made for the polyline being drawn, clicked or typed, carry its mark in their second
// text; undo takes back only a last point with the mark of that polyline.
TEST(Polcrea_Orden, PuntosCreadosLlevanLaMarcaDeSuPolilinea) {
    prueba::Plano({{5, 5, 0}});
    Ejecuta_Orden(QStringLiteral("2211"));
    BPol_CreaPunto(QStringLiteral("@ Absolutas"), 10, 10);
    BPol_CreaPunto(QStringLiteral("@ Relativas"), 5, 0);
    BPol_CreaPunto(QStringLiteral("@ Relativas"), 0, 5);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.PtoTxt[1], QString()) << "a point that was there keeps its text";
    for (int32_t k = 2; k <= 4; ++k) EXPECT_EQ(W.PtoTxt[k], QStringLiteral("1P")) << k;
    EXPECT_EQ(W.PtoNum[4], QString()) << "a new point has no number";
    // A last point marked for another polyline loses its vertex but stays.
    W.PtoTxt[4] = QStringLiteral("2P");
    BPol_Tool(QStringLiteral("Deshacer"));
    EXPECT_EQ(Vertices(1), (V{2, 3}));
    EXPECT_EQ(W.NPuntos, 4);
    Orden_Termina(0);

    // A click of the polyline-by-points command: the next polyline's mark.
    Ejecuta_Orden(QStringLiteral("2211"));
    Puntos_Crear(20, 20, -1);
    ASSERT_EQ(W.NPuntos, 5);
    EXPECT_EQ(W.PtoTxt[5], QStringLiteral("2P"));
    BPol_Tool(QStringLiteral("Deshacer"));
    EXPECT_EQ(W.NPuntos, 4) << "its own mark: the point goes";
    EXPECT_EQ(W.NPol, 1);
}
