// The polyline table editor and the locators' write-back: what the editor hands back is checked
// before the drawing is touched.
#include "commands/sel_enfoca.h"
#include "view/sel_estado.h"
#include "commands/sel_polis_editar.h"
#include "prueba_util.h"
#include "sel_fixture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

using namespace qlm;
using namespace qlm::prueba;

namespace {
// Two layers, two polylines on layer 1.
void dos_polilineas() {
    // Two layers make 2 a valid layer to move to and 3 the first one out of range. The polylines
    // take points 1 to 3 and 4 to 5, so in the first one vertex positions and point indices
    // coincide.
    Dibujo_Base(2);
    Polilinea_XY({{0, 0}, {100, 0}, {100, 50}});
    Polilinea_XY({{200, 200}, {300, 200}});
}
} // namespace

TEST(Sel_Enfoca, LaTablaDePolilineasEscribeLoEditado) {
    dos_polilineas();
    // The queued function stands in for the user at the dialog: it edits the table in place and
    // returns true to accept. Table rows count from 0 and the drawing's arrays from 1, so row 1
    // here is Poli_Datos[2] or Capa_Datos[2] below.
    Guion().ediciones_polilineas.push_back([](Tabla_Polilineas& t) {
        EXPECT_EQ(t.polilineas.size(), 2u);
        EXPECT_EQ(t.polilineas[0].vertices, 3);
        t.polilineas[1].capa = 2;
        t.polilineas[1].color = 0x0000FF;
        t.capas[0].nombre = QStringLiteral("Bordes");
        t.capas[1].activa = false;
        t.capas[1].grosor = 3;
        return true;
    });
    Polis_Editar();
    EXPECT_TRUE(Guion().Textos().isEmpty());
    EXPECT_EQ(W.Poli_Datos[1].Capa, 1);
    EXPECT_EQ(W.Poli_Datos[2].Capa, 2);
    EXPECT_EQ(W.Poli_Datos[2].Color, 0x0000FF);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Bordes"));
    EXPECT_EQ(W.Capa_Datos[2].Activa, 0);
    EXPECT_FLOAT_EQ(W.Capa_Datos[2].Grosor, 3);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 3) << "the vertices are not the editor's to change";
}

TEST(Sel_Enfoca, UnValorMaloDeLaTablaDePolilineasNoCambiaNada) {
    using Edicion = std::function<void(Tabla_Polilineas&)>;
    // Each entry breaks one rule, mostly just past its limit: layers run from 1 to 2 here, and
    // 0x1000000 is one more than the largest RGB value. NaN needs its own case because it compares
    // false with every bound, so a plain range test would let it through.
    const std::pair<const char*, Edicion> casos[] = {
        {"layer 0", [](Tabla_Polilineas& t) { t.polilineas[0].capa = 0; }},
        {"layer beyond the table", [](Tabla_Polilineas& t) { t.polilineas[1].capa = 3; }},
        {"negative colour", [](Tabla_Polilineas& t) { t.polilineas[0].color = -1; }},
        {"colour above RGB", [](Tabla_Polilineas& t) { t.capas[0].color = 0x1000000; }},
        {"layer without a name", [](Tabla_Polilineas& t) { t.capas[1].nombre = QStringLiteral("  "); }},
        {"width above 20", [](Tabla_Polilineas& t) { t.capas[0].grosor = 25; }},
        {"width not a number", [](Tabla_Polilineas& t) { t.capas[0].grosor = std::numeric_limits<float>::quiet_NaN(); }},
        {"a row lost", [](Tabla_Polilineas& t) { t.polilineas.pop_back(); }},
    };
    for (const auto& caso : casos) {
        const Edicion& edita = caso.second;
        SCOPED_TRACE(caso.first);
        // Every case starts from a clean state, so an earlier one cannot leave messages or edits
        // behind. The script is installed again afterwards and its new reference used for this
        // round.
        Estado_Reiniciar();
        auto& guion = Dialogos_Guion_Instala();
        dos_polilineas();
        // Both tables are kept from before the edit, since a bad value in one must also stop the
        // changes to the other.
        const auto polis = W.Poli_Datos;
        const auto capas = W.Capa_Datos;
        guion.ediciones_polilineas.push_back([&](Tabla_Polilineas& t) {
            t.polilineas[1].color = 0x00FF00; // a good change beside the bad one is not written either
            // The bad edit comes after the good one because the lost-row case removes the last
            // row; in the opposite order the colour would be written to a row that is gone.
            edita(t);
            return true;
        });
        Polis_Editar();
        ASSERT_EQ(guion.Textos().size(), 1);
        EXPECT_TRUE(guion.Textos()[0].contains(QStringLiteral("No se ha cambiado nada"))) << guion.Textos()[0].toStdString();
        EXPECT_TRUE(W.Poli_Datos == polis);
        EXPECT_TRUE(W.Capa_Datos == capas);
    }
}

TEST(Sel_Enfoca, CancelarLaTablaDePolilineasNoCambiaNada) {
    dos_polilineas();
    const auto polis = W.Poli_Datos;
    Guion().ediciones_polilineas.push_back([](Tabla_Polilineas& t) {
        // Layer 2 exists, so the edit would be accepted; only the false returned below keeps it
        // out of the drawing.
        t.polilineas[0].capa = 2;
        return false;
    });
    Polis_Editar();
    EXPECT_TRUE(W.Poli_Datos == polis);
    EXPECT_TRUE(Guion().Textos().isEmpty());
}

TEST(Sel_Enfoca, ElLocalizadorDePuntosEscribeElPuntoEditadoYLoMuestra) {
    dos_polilineas();
    // A window of 100 by 100 pixels at one unit per pixel puts the centre 50 units from the view's
    // origin, which gives the 4950 and 5950 expected below.
    W.Vista_Estado.Ancho_Pantalla = 100, W.Vista_Estado.Alto_Pantalla = 100;
    EXPECT_TRUE(EnfocaPto_EnfocaPunto(2, {QStringLiteral("B2"), QStringLiteral("EJE"), 5000, 6000, 12.5, 2}));
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("B2"));
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("EJE"));
    EXPECT_EQ(W.PtoX[2], 5000);
    EXPECT_EQ(W.PtoZ[2], 12.5);
    EXPECT_EQ(W.PtoCapa[2], 2);
    EXPECT_EQ(W.Vista_Estado.X0, 5000 - 50) << "the view is centred on the point";
    EXPECT_EQ(W.Vista_Estado.Y0, 6000 - 50);

    // Bad entries: a message, and the point as it was.
    const double nan = std::nan("");
    // Valid points run from 1 to NPuntos, so 0 and NPuntos + 1 fail on either side. The other
    // entries name a real point and spoil one field each: a NaN coordinate, then layers 3 and 0
    // where only 1 and 2 exist.
    const std::pair<int32_t, Enfoca_Punto> malos[] = {
        {0, {QStringLiteral("X"), {}, 1, 1, 1, 1}},
        {W.NPuntos + 1, {QStringLiteral("X"), {}, 1, 1, 1, 1}},
        {3, {QStringLiteral("X"), {}, nan, 1, 1, 1}},
        {3, {QStringLiteral("X"), {}, 1, 1, 1, 3}},
        {3, {QStringLiteral("X"), {}, 1, 1, 1, 0}},
    };
    const double x3 = W.PtoX[3];
    for (const auto& [i, p] : malos) {
        SCOPED_TRACE(i);
        // Messages pile up in the script, so they are cleared for the count below to cover this
        // case alone.
        Guion().mostrados.clear();
        EXPECT_FALSE(EnfocaPto_EnfocaPunto(i, p));
        EXPECT_EQ(Guion().Textos().size(), 1);
        EXPECT_EQ(W.PtoX[3], x3);
        EXPECT_NE(W.PtoNum[3], QStringLiteral("X"));
    }
}

TEST(Sel_Enfoca, ElLocalizadorDePolilineasSoloEscribeEnModoModificar) {
    dos_polilineas();
    const Enfoca_Punto p{QStringLiteral("V"), {}, 1, 2, 3, 1};
    // Mode 0 only locates and mode 1 allows changes. The same call is made in both, so the mode
    // alone decides whether point 2 moves from x = 100 to 1.
    Captura.Enfoca_Modo = 0;
    EXPECT_FALSE(EnfocaPol_Punto_Edita(1, 2, p));
    EXPECT_EQ(W.PtoX[2], 100);
    Captura.Enfoca_Modo = 1;
    EXPECT_TRUE(EnfocaPol_Punto_Edita(1, 2, p));
    EXPECT_EQ(W.PtoX[2], 1);
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("V"));

    // A vertex taken out; a list that would leave one vertex changes nothing.
    EnfocaPol_EnfocaPol(0, 1, {0, 1, 3});
    // Slot 0 of the list is not a vertex, so {0, 1, 3} leaves two vertices, points 1 and 3, and
    // point 3 moves up to position 2. The next list, {0, 1}, holds a single vertex and is refused.
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[2], 3);
    EnfocaPol_EnfocaPol(0, 1, {0, 1});
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    // In locate mode the list is not written.
    Captura.Enfoca_Modo = 0;
    // This list names three vertices, so a count still at 2 shows that nothing was written.
    EnfocaPol_EnfocaPol(0, 1, {0, 1, 2, 3});
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
}
