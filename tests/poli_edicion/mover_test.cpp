// Moving one polyline: dragged, shifted by increments, retyped; the vertex points to their
// polylines' layers; and a dragged point put back by Esc.
#include "commands/iniciar.h"
#include "model/poli_mover.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Clic;
using prueba::Pto;
using prueba::Vertices;
using V = std::vector<int32_t>;

// The polyline is closed, so point 1 appears twice in its vertices and a shift made per vertex
// would move it twice.
TEST(Poli_Mover, ArrastreYEscape) {
    prueba::Plano({{100, 100, 1}, {200, 100, 2}, {200, 200, 3}, {500, 500, 0}});
    prueba::Poli({1, 2, 3, 1});
    Ejecuta_Orden(QStringLiteral("3023"));
    Clic(150, 101);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Muevela_Poli"));
    Clic(300, 300);                        // the base point
    // The shift is the mouse position less the base point: (350, 320) - (300, 300) = (50, 20). The
    // points themselves move during the drag, before any click confirms it.
    Raton_Mueve(0, 0, Pantalla_X(350), Pantalla_Y(320));
    EXPECT_EQ(Pto(1), (std::array<double, 3>{150, 120, 1})) << "the closing point moved once";
    EXPECT_EQ(Pto(3), (std::array<double, 3>{250, 220, 3}));
    prueba::Tecla(27);                     // the first Esc closes the window the empty press opened
    prueba::Tecla(27);
    EXPECT_EQ(Pto(1), (std::array<double, 3>{100, 100, 1})) << "Esc puts it back";
    EXPECT_EQ(Pto(2), (std::array<double, 3>{200, 100, 2}));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // Second run, confirmed by a click this time: a shift of (10, 30) takes point 2 from (200,
    // 100) to (210, 130) and ends the command.
    Ejecuta_Orden(QStringLiteral("3023"));
    Clic(150, 101);
    Clic(300, 300);
    Raton_Mueve(0, 0, Pantalla_X(310), Pantalla_Y(330));
    Clic(310, 330);
    EXPECT_EQ(Pto(2), (std::array<double, 3>{210, 130, 2}));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Poli_Mover, IncrementosCadaPuntoUnaVez) {
    auto& g = prueba::Guion();
    prueba::Plano({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}});
    // Three decimals tell the shown height from the stored one: the form rounds to 123.46, but the
    // increment is added to 123.456 and gives 123.956.
    W.PtoZ[1] = 123.456;
    prueba::Poli({1, 2, 3, 1});
    // The leading false means the form was accepted. Fields 4, 5 and 6 are the X, Y and Z
    // increments, with a decimal comma allowed.
    g.propiedades = {Respuesta_Propiedades{false, {{4, QStringLiteral("1")}, {5, QStringLiteral("2")}, {6, QStringLiteral("0,5")}}}};
    Ejecuta_Orden(QStringLiteral("3032"));
    Clic(5, 1);
    ASSERT_EQ(g.formularios.size(), 1u);
    const auto& f = g.formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Traslación de una Polilínea:"));
    EXPECT_EQ(f.campos[0].etiqueta, QStringLiteral("Polilínea Nº 1"));
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("4 vértices"));
    EXPECT_EQ(f.campos[1].elementos.value(0), QStringLiteral("1 Nº=1 Z=123.46"));
    // Point 1 is both first and last vertex, yet moves by (1, 2) and not by (2, 4).
    EXPECT_EQ(Pto(1), (std::array<double, 3>{1, 2, 123.956}));
    EXPECT_EQ(Pto(3), (std::array<double, 3>{11, 12, 3.5}));
    // Unlike the drag, this command stays current after the move.
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Poli_Translación"));
}

// Each case works on what the previous one left, so the first must come first: it drops the
// adjacent repeats of "4 4 5 6 6 4" and keeps the closing 4. The others must leave 4-5-6-4 alone.
// A lone "7" is ignored without an error, while "7 7" reaches the range check; "2 2" passes that
// check but shrinks to one point and changes nothing.
TEST(Poli_Mover, ListaTecleada) {
    auto& g = prueba::Guion();
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}, {5, 15, 0}});
    prueba::Poli({1, 2, 3}, -400);
    struct Caso {
        const char* lista;
        V queda;
        const char* error;
    } casos[] = {
        {"4 4 5 6 6 4", {4, 5, 6, 4}, nullptr},
        {"7", {4, 5, 6, 4}, nullptr},
        {"7 7", {4, 5, 6, 4}, "ERROR: Hay un punto mayor que 6"},
        {"1,0", {4, 5, 6, 4}, "ERROR: Hay un punto = 0"},
        {"1 -2", {4, 5, 6, 4}, "ERROR: Hay un punto negativo"},
        {"2 2", {4, 5, 6, 4}, nullptr},
    };
    for (const auto& c : casos) {
        g.entradas = {QString::fromLatin1(c.lista)};
        // Counted beforehand so that the silent cases can prove no message followed the input box.
        const size_t vistos = g.mostrados.size();
        Editar_Polilinea(1);
        EXPECT_EQ(Vertices(1), c.queda) << c.lista;
        if (c.error) EXPECT_EQ(prueba::Ultimo_Mensaje(), QString::fromLatin1(c.error)) << c.lista;
        else EXPECT_EQ(g.mostrados.size(), vistos + 1) << c.lista;  // the input box only
    }
    EXPECT_EQ(prueba::Tipo(1), -400) << "a retyped grade line stays one";
}

// Point 2 belongs to both polylines. It takes layer 2 from the first, and the second cannot claim
// it because layer 3 is off; point 3 therefore keeps layer 1 and the message counts two points.
TEST(Poli_Mover, PuntosALaCapaDeSuPolilinea) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Capa_Anade(QStringLiteral("B"), -1, 0, 0);
    Capa_Anade(QStringLiteral("C"), 0, 0, 0);
    prueba::Poli({1, 2});
    prueba::Poli({2, 3});
    W.Poli_Datos[1].Capa = 2;
    W.Poli_Datos[2].Capa = 3;             // off: left alone
    Ejecuta_Orden(QStringLiteral("2232"));
    EXPECT_EQ(W.PtoCapa[1], 2);
    EXPECT_EQ(W.PtoCapa[2], 2);
    EXPECT_EQ(W.PtoCapa[3], 1);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Se han cambiado  2 puntos de capa"));
}

TEST(Poli_Mover, PuntoArrastradoVuelveConEscape) {
    prueba::Plano({{100, 100, 0}, {200, 100, 0}});
    prueba::Poli({1, 2});
    Ejecuta_Orden(QStringLiteral("3024"));
    Clic(100, 100);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("seleccion_mover_Pto"));
    Raton_Mueve(0, 0, Pantalla_X(150), Pantalla_Y(170));
    // Confirms that the drag really changed the stored point, without which the checks after Esc
    // would prove nothing.
    EXPECT_EQ(Pto(1)[0], 150);
    prueba::Tecla(27);
    prueba::Tecla(27);
    EXPECT_EQ(Pto(1)[0], 100);
    EXPECT_EQ(Pto(1)[1], 100);
}
