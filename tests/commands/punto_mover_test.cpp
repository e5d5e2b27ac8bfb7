// Moving a point with the mouse, its height and deleting it by clicks.
#include "arnes.h"
#include "commands/iniciar.h"
#include "commands/ordenes_servicios.h"
#include "work/seleccion_estado.h"
#include "view/mover_estado.h"
#include "model/punto_mover.h"
#include "sel_fixture.h"
#include "work/vista.h"
#include "work/deshacer.h"
#include "core/codigos_orden.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

std::vector<std::pair<int32_t, int32_t>> tramos() {
    std::vector<std::pair<int32_t, int32_t>> r;
    for (const auto& t : Mover.Mover_Tramos) r.emplace_back(t.P1, t.P2);
    return r;
}

using Pares = std::vector<std::pair<int32_t, int32_t>>;

} // namespace

TEST(Punto_Mover, ListasDeLoQueCuelgaDelPunto) {
    Dibujo_Base(2);
    for (auto [x, y] : {std::pair{100., 100.}, {200., 200.}, {300., 100.}, {200., 400.}, {50., 300.}}) Punto(x, y);
    Polilinea({1, 2, 3});                  // 1: plain, the point in the middle
    Polilinea({4, 5, 2});                  // 2: plain, the point last of an open polyline: no wrap to 4
    Polilinea({2, 4});                     // 3: plain, the point first
    Polilinea({1, 3, 5}, 2);               // 4: a circle kind: repainted whole, through the point or not
    Polilinea({2, 5}, 0, 2);               // 5: on a layer that is off
    W.Capa_Datos[2].Activa = 0;
    Triangulos({{1, 2, 3}, {3, 4, 5}, {5, 4, 2}});

    Entidades_Mover(2, -1);
    EXPECT_EQ(Mover.Punto_Movido, 2);
    EXPECT_EQ(Mover.Mover_Triangulos, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Mover.Mover_Polilineas, (std::vector<int32_t>{4}));
    EXPECT_EQ(tramos(), (Pares{{2, 1}, {2, 3}, {2, 5}, {2, 4}}));
    EXPECT_EQ(Mover.Es_Bloque, 0);

    // Nothing listed when the kinds are not shown; a block code marks the point.
    W.Ver_Flags.Polilineas_Ver = 0;
    W.Ver_Flags.Terreno.MDT_Ver = 0;
    W.PtoCod[2] = QStringLiteral("##Farola");
    Entidades_Mover(2, -1);
    EXPECT_TRUE(Mover.Mover_Triangulos.empty());
    EXPECT_TRUE(Mover.Mover_Polilineas.empty());
    EXPECT_TRUE(Mover.Mover_Tramos.empty());
    EXPECT_EQ(Mover.Es_Bloque, 1);

    // A point that does not exist leaves the lists alone.
    Entidades_Mover(99, -1);
    EXPECT_EQ(Mover.Punto_Movido, 2);
}

// A large model without the pickers' grid at hand: the triangles of the point are found all the
// same, in ascending order, those at the ends of the model and side by side included.
TEST(Punto_Mover, TriangulosDelPuntoEnUnModeloGrandeSinRejilla) {
    Dibujo_Base(1);
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {0., 10.}, {10., 10.}}) Punto(x, y);
    const int32_t n = 100000;
    W.Tri1.Redim(n - 1), W.Tri2.Redim(n - 1), W.Tri3.Redim(n - 1);
    std::vector<int32_t> esperados;
    for (int32_t i = 0; i < n; ++i) {
        const bool suyo = i % 997 == 0 || i % 12500 == 12499 || i % 12500 == 0 || i >= n - 2;
        W.Tri1[i] = 2, W.Tri2[i] = suyo ? 1 : 3, W.Tri3[i] = 4;
        if (suyo) esperados.push_back(i);
    }
    W.NTri = n - 1;
    Entidades_Mover(1, -1);
    EXPECT_EQ(Mover.Mover_Triangulos, esperados);
}

TEST(Punto_Mover, ArrastreRapidoSinOrdenYDeshacerDeUnaVez) {
    Dibujo_Base();
    Obra_Un_Dibujo();
    for (auto [x, y] : {std::pair{100., 100.}, {200., 200.}, {300., 100.}, {200., 400.}}) Punto(x, y);
    Polilinea({1, 2, 3});
    Polilinea({4, 2});

    // Hovering right on the point arms the quick move; the click starts the drag.
    Clic(200, 200);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("seleccion_mover_Pto"));
    EXPECT_EQ(Captura.Pto_En_Mover, 2);
    EXPECT_EQ(Vista.Pto_Moviendo, 2);
    EXPECT_EQ(Inter.Pto_Movido, 2);
    EXPECT_EQ(Inter.Informa_Texto, QStringLiteral("Indica su nueva posición..."));

    // The point follows the cursor; the snap never takes the point itself.
    Raton_Mueve(0, 0, Pantalla_X(250), Pantalla_Y(260));
    EXPECT_EQ(W.PtoX[2], 250);
    EXPECT_EQ(W.PtoY[2], 260);
    EXPECT_TRUE(Inter.Linea_2P.Visible);
    EXPECT_EQ(QPointF(Inter.Linea_2P.X1, Inter.Linea_2P.Y1), QPointF(Pantalla_X(200), Pantalla_Y(200)))
        << "the rubber line starts where the point was";
    Raton_Mueve(0, 0, Pantalla_X(251), Pantalla_Y(261));
    EXPECT_EQ(W.PtoX[2], 251);

    // The next click leaves it there; both polylines pass through it, and nothing got selected.
    Clic(251, 261);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_EQ(Captura.Pto_En_Mover, 0);
    EXPECT_EQ(Vista.Pto_Moviendo, 0);
    EXPECT_TRUE(Mover.Mover_Tramos.empty());
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(Vertice(1, 2), QPointF(251, 261));
    EXPECT_EQ(Vertice(2, 2), QPointF(251, 261));
    EXPECT_EQ(W.PtoZ[2], 0);
    EXPECT_EQ(Seleccion.NSelPto + Seleccion.NSelPol, 0);

    Orden_Deshacer(1);
    EXPECT_EQ(W.PtoX[2], 200);
    EXPECT_EQ(W.PtoY[2], 200);
}

TEST(Punto_Mover, OrdenMoverPuntoSeRearmaTrasCadaPunto) {
    Dibujo_Base();
    Obra_Un_Dibujo();
    Punto(100, 100);
    Punto(400, 400);
    Ejecuta_Orden(QStringLiteral("3024"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("MoverPunto"));
    // A click a little off the point (outside the quick-move third) still takes the nearest one.
    Clic(103, 100);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("seleccion_mover_Pto"));
    Clic(150, 120);
    EXPECT_EQ(W.PtoX[1], 150);
    EXPECT_EQ(W.PtoY[1], 120);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("MoverPunto"));
    // Esc during a drag puts the point back where it was.
    Clic(400, 400);
    Raton_Mueve(0, 0, Pantalla_X(420), Pantalla_Y(430));
    // The press that placed the point opened a selection window: the first Esc closes it.
    Tecla(27);
    Tecla(27);
    EXPECT_EQ(W.PtoX[2], 400);
    EXPECT_EQ(Captura.Pto_En_Mover, 0);
}

TEST(Punto_Mover, CotaDeLosSeleccionadosYDeUnPunto) {
    Dibujo_Base();
    Obra_Un_Dibujo();
    for (int i = 0; i < 4; ++i) W.PtoZ[Punto(100 + 100 * i, 100)] = 10 + i;
    auto& s = Seleccion;
    s.SelPto.Redim(4);
    for (int i = 1; i <= 4; ++i) s.SelPto[i] = i;
    s.NSelPto = 4;
    Ejecuta_Orden(QStringLiteral("2131"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("CambiarCota"));

    auto& g = Guion();
    g.entradas = {QStringLiteral("-0.0007")};
    Clic(700, 700);
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("Cota de los 4 puntos seleccionados"));
    EXPECT_EQ(W.PtoZ[1], 10);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("CambiarCota")) << "nothing applied, the command stays";

    g.entradas = {QStringLiteral("7.25")};
    Clic(700, 700);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(W.PtoZ[i], 7.25);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // Without a selection the click picks the point, and the command goes on.
    s.NSelPto = 0;
    Ejecuta_Orden(QStringLiteral("2131"));
    g.entradas = {QStringLiteral("12.5")};
    Clic(200, 100);
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("Cota del punto nº  2 :"));
    EXPECT_EQ(W.PtoZ[2], 12.5);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("CambiarCota"));
}

TEST(Punto_Mover, EliminaElPuntoYRenumeraLasPolilineas) {
    Dibujo_Base();
    Obra_Un_Dibujo();
    for (auto [x, y] : {std::pair{100., 100.}, {200., 200.}, {300., 100.}, {400., 400.}}) Punto(x, y);
    Polilinea({1, 2, 3, 4});
    Ejecuta_Orden(QStringLiteral("2121"));
    Clic(200, 200);
    EXPECT_EQ(W.NPuntos, 3);
    ASSERT_EQ(W.Poli_Datos[1].NVertices, 3);
    EXPECT_EQ(Vertice(1, 3), QPointF(400, 400));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Puto_Elimina"));
    // A click far from every point deletes nothing.
    Clic(700, 900);
    EXPECT_EQ(W.NPuntos, 3);
    Orden_Deshacer(1);
    EXPECT_EQ(W.NPuntos, 4);
}

// The command records before it runs and the click deletes at once: each click is one step that
// undo takes back and redo brings again, in order, through every click.
TEST(Punto_Mover, CadaPuntoEliminadoEsUnPasoDeDeshacerYRehacer) {
    Dibujo_Base();
    Obra_Un_Dibujo();
    for (auto [x, y] : {std::pair{100., 100.}, {200., 200.}, {300., 100.}, {400., 400.}}) Punto(x, y);
    Deshacer(-1);
    Ejecuta_Orden(QString(Cod::Borrar_puntos));
    Clic(200, 200);
    Clic(400, 400);
    ASSERT_EQ(W.NPuntos, 2);
    const std::vector<std::pair<int16_t, std::vector<double>>> pasos = {
        {1, {100, 300, 400}}, {1, {100, 200, 300, 400}}, {1, {100, 200, 300, 400}}, {2, {100, 300, 400}},
        {2, {100, 300}}, {2, {100, 300}}, {1, {100, 300, 400}},
    };
    for (size_t k = 0; k < pasos.size(); ++k) {
        Orden_Deshacer(pasos[k].first);
        std::vector<double> xs;
        for (int32_t i = 1; i <= W.NPuntos; ++i) xs.push_back(W.PtoX[i]);
        EXPECT_EQ(xs, pasos[k].second) << "step " << k;
    }
}
