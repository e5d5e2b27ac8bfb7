/*
 * Exercises the edits of a single point or of the selected ones: station mark, increments, name,
 * code and typed line. Most cases start from the two points of dos_puntos and pass coordinates
 * that act as a click on one of them. Answers are queued in Guion() before the call and used up in
 * order, so a queue must be filled before the operation that asks. The last case reaches the same
 * kind of operation through Ejecuta_Orden followed by Clic.
 */
#include "../commands/arnes.h"
#include "work/seleccion_estado.h"
#include "model/punto_editar.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

void dos_puntos() {
    Obra_Un_Dibujo();
    Vista_Fija();
    Captura.Cercano_Activo = -1;
    Ptos_crea_uno_NXYZC(QStringLiteral("B1"), 100, 100, 10, QStringLiteral("A"), 1);
    // Point 2 has neither name nor code, which lets the station mark fall back on its number.
    Ptos_crea_uno_NXYZC(QString(), 300, 300, 20, QString(), 1);
}

} // namespace

TEST(PuntoEditar, MarcaDeEstacion) {
    const struct {
        const char* nombre;
        int32_t i;
        // A name without a plus gains one in front, and an empty name uses the index i. A name
        // that already has a plus, wherever it stands, loses it together with any @: E@+1 gives
        // E1.
        const char* queda;
    } casos[] = {{"B1", 1, "+B1"}, {"+B1", 1, "B1"}, {"", 7, "+7"}, {"E@+1", 1, "E1"}, {"+E@1", 1, "E1"}};
    for (const auto& c : casos)
        EXPECT_EQ(Nombre_Permuta_Estacion(QString::fromUtf8(c.nombre), c.i), QString::fromUtf8(c.queda)) << c.nombre;
    dos_puntos();
    Pto_Permuta_Estacion(300, 300);
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("+2"));
}

TEST(PuntoEditar, Incrementos) {
    dos_puntos();
    W.CapaActual = 1;
    Capa_Anade(QStringLiteral("otra"), -1, 0, 0);
    W.PtoCapa[1] = 2;
    auto& g = Guion();
    // Keys 3, 4 and 5 are the X, Y and Z increments, and true means cancelled. The first answer
    // takes (100, 100, 10) to (101, 102, 13).
    g.propiedades = {{false, {{3, "1"}, {4, "2"}, {5, "3"}}}, {false, {{3, "-1"}}}, {true, {}}};
    // With -1 the increments create a new point; with 0, as below, they move the clicked one.
    Incrementar_puntos_nuevos(100, 100, -1);
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_DOUBLE_EQ(W.PtoX[3], 101);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 13);
    EXPECT_EQ(W.PtoCapa[3], 2); // the layer of the point measured from
    EXPECT_EQ(W.PtoNum[3], QString());
    Incrementar_puntos_nuevos(300, 300, 0);
    EXPECT_DOUBLE_EQ(W.PtoX[2], 299);
    Incrementar_puntos_nuevos(300, 300, 0);
    EXPECT_DOUBLE_EQ(W.PtoX[2], 299);
    EXPECT_EQ(g.formularios[0].titulo, QStringLiteral("Crear un punto incrementado XYZ:"));
}

TEST(PuntoEditar, UnSoloPuntoNoSeEncuentra) {
    Obra_Un_Dibujo();
    Vista_Fija();
    Captura.Cercano_Activo = -1;
    Ptos_crea_uno_NXYZC(QStringLiteral("B1"), 100, 100, 10, QString(), 1);
    Pto_Nombre_Editar(100, 100);
    // A prompt would be recorded here, so an empty list shows the name was never asked for.
    EXPECT_TRUE(Guion().mostrados.empty());
}

TEST(PuntoEditar, CodigoDeLaSeleccion) {
    dos_puntos();
    Ptos_crea_uno_NXYZC(QString(), 500, 500, 0, QStringLiteral("X"), 1);
    auto& s = Seleccion;
    s.NSelPto = 3, s.SelPto.Redim(3), s.SelPto[1] = 2, s.SelPto[2] = 3, s.SelPto[3] = 1;
    auto& g = Guion();
    g.entradas = {QStringLiteral("ARB")};
    // With a selection present the click position does not matter: all three points get the code.
    Pto_Codigo_Editar(0, 0);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Código de los 3 puntos seleccionados"));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(W.PtoCod[i], QStringLiteral("ARB"));
    // The selection is emptied after use; otherwise the next edit at (300, 300) would again reach
    // all three points instead of point 2 alone.
    EXPECT_EQ(Seleccion.NSelPto, 0);

    g.entradas = {QStringLiteral("FAROLA")};
    Pto_Codigo_Editar(300, 300);
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("FAROLA"));
    g.entradas = {QStringLiteral("P-9")};
    Pto_Nombre_Editar(300, 300);
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("P-9"));
}

TEST(PuntoEditar, LineaTecleada) {
    dos_puntos();
    auto& g = Guion();
    // One line per call: empty, the current values unchanged, a letter O inside a number, and a
    // full line whose quotes let the name contain a space.
    g.entradas = {QString(), QStringLiteral("100.000\t    100.000\t    10.000"), QStringLiteral("1O0 200"),
                  QStringLiteral("150 250 12 \"Pozo 3\" PZ")};
    for (int k = 0; k < 4; ++k) Punto_Editar(1);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Punto nº1: X Y Z [NC]"));
    // The first message belongs to the third line, so the empty and the unchanged one raise none.
    EXPECT_TRUE(g.Textos().value(0).contains(QStringLiteral("<1O0> no es un número")));
    EXPECT_DOUBLE_EQ(W.PtoX[1], 150);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 12);
    EXPECT_EQ(W.PtoNum[1], QStringLiteral("Pozo 3"));
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("PZ"));
}

// The commands reach their operations through the dispatcher and the click of the engine.
TEST(PuntoEditar, PorElMotor) {
    dos_puntos();
    Ejecuta_Orden(QStringLiteral("2136"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Permuta_Estacion"));
    Clic(300, 300);
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("+2"));

    // These are the target coordinates of the clicked point, and the whole drawing shifts with it:
    // point 1 goes from (100, 100, 10) to (50, 60, 0), a shift of -50, -40, -10, which takes point
    // 2 from (300, 300) to (250, 260).
    Guion().propiedades = {{false, {{3, "50"}, {4, "60"}, {5, "0"}}}};
    Ejecuta_Orden(QStringLiteral("3033"));
    Clic(100, 100);
    EXPECT_DOUBLE_EQ(W.PtoX[2], 250);
    EXPECT_DOUBLE_EQ(W.PtoY[2], 260);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 0);
}
