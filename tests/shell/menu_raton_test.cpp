// The drawing's right-button menu fitted to what lies under the cursor and to the selection.
#include "view/interaccion.h"
#include "commands/ordenes_estado.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "shell/menu_raton.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Searches by name and returns a reference into `m`, so the vector must outlive the result. A
// missing name records a failure without stopping the test, then returns a placeholder with both
// flags false; it is static so that the reference stays valid after the return.
const Entrada_Raton& entrada(const std::vector<Entrada_Raton>& m, const char* nombre) {
    for (const auto& e : m)
        if (e.nombre == QLatin1String(nombre)) return e;
    static const Entrada_Raton nada{QStringLiteral("?"), QString(), false, false};
    ADD_FAILURE() << nombre;
    return nada;
}

// Because the lookup itself reports a missing name, a misspelt one fails even inside EXPECT_FALSE
// instead of passing as a hidden entry.
bool ve(const std::vector<Entrada_Raton>& m, const char* nombre) { return entrada(m, nombre).visible; }

// Point 1 goes on layer 1 (Terreno); point 2 and the polyline joining both go on layer 2 (Bordes),
// so choosing the current layer decides whether the polyline lies on it.
void obra() {
    Capa_Anade(QStringLiteral("Terreno"), -1, 255, 0);
    Capa_Anade(QStringLiteral("Bordes"), -1, 65280, 0);
    Punto_crea(QStringLiteral("1"), 0, 0, 1, QString(), 1);
    Punto_crea(QStringLiteral("2"), 10, 0, 1, QString(), 2);
    Pol_crea_2_Vertices(1, 2, 2);
}

} // namespace

// Relies on the shared state starting empty: a last command, a polyline under the cursor or a
// selection count left set would bring entries into view.
TEST(MenuRaton, NothingUnderTheCursorNorSelected) {
    obra();
    const auto m = Menu_Raton_Prepara();
    EXPECT_FALSE(ve(m, "mn_repetir_orden"));
    EXPECT_FALSE(ve(m, "-2")) << "no separator left at the top";
    for (const char* n : {"mn_Raton1_Pol", "mn_Capa_desact", "mn_Capa_act", "mn_Capa_pol_ac", "Rat1_Editar_pto_numero",
                          "mn_Sel_elimina", "mn_Sel_elimina_pun", "mn_sel_Mover", "mn_Capa_todo"})
        EXPECT_FALSE(ve(m, n)) << n;
    // Copying is checked by its enabled flag, while the entries above are checked by visibility.
    EXPECT_FALSE(entrada(m, "mn_copia_sel").activa);
    EXPECT_TRUE(ve(m, "mn_Raton1_Cancelar"));
}

TEST(MenuRaton, PolylineAndPointUnderTheCursor) {
    obra();
    // The polyline is on layer 2, so with layer 1 current both the entry that activates its layer
    // and the one that moves it to the current layer have something to offer.
    W.CapaActual = 1;
    Ordenes.Orden_Ultima = QStringLiteral("1814");
    Inter.Pol_Menu = 1;
    Inter.Pto_Bajo_Cursor = 2;
    Captura.Cercano_Activo = -1;
    auto m = Menu_Raton_Prepara();
    EXPECT_TRUE(entrada(m, "mn_repetir_orden").texto.startsWith(QStringLiteral("Repetir: ")));
    EXPECT_TRUE(entrada(m, "mn_repetir_orden").texto.endsWith(QStringLiteral("      <BARRA ESPACIADORA>")));
    EXPECT_EQ(entrada(m, "mn_Raton1_Pol").texto, QStringLiteral("Propiedades de la Polilinea nº1"));
    EXPECT_EQ(entrada(m, "mn_Capa_desact").texto, QStringLiteral("Desactivar la capa <Bordes> de la polilínea"));
    EXPECT_EQ(entrada(m, "mn_Capa_act").texto, QStringLiteral("Activar la capa <Bordes> como capa principal"));
    EXPECT_EQ(entrada(m, "mn_Capa_pol_ac").texto, QStringLiteral("Pasar Pol a la capa activa <Terreno>"));
    EXPECT_EQ(entrada(m, "Rat1_Editar_pto_numero").texto, QStringLiteral("Propiedades del Punto nº2 <Bordes>"));

    // On the current layer: deactivate only; without the snap, no point entry.
    W.CapaActual = 2;
    // Point 2 is still under the cursor, so the snap flag alone accounts for its entry going.
    Captura.Cercano_Activo = 0;
    // The entries are a snapshot, so each change of state needs the menu prepared again.
    m = Menu_Raton_Prepara();
    EXPECT_TRUE(ve(m, "mn_Capa_desact"));
    EXPECT_FALSE(ve(m, "mn_Capa_act"));
    EXPECT_FALSE(ve(m, "mn_Capa_pol_ac"));
    EXPECT_FALSE(ve(m, "Rat1_Editar_pto_numero"));
}

TEST(MenuRaton, SelectionCountsAndCurrentLayer) {
    obra();
    W.CapaActual = 0;
    auto& s = Seleccion;
    // The counts are set by hand, beyond the two points and one polyline that exist; the
    // delete-all entry shows their sum, 12 + 3 = 15.
    s.NSelPto = 12, s.NSelPol = 3;
    auto m = Menu_Raton_Prepara();
    EXPECT_EQ(W.CapaActual, 1) << "a selection with no current layer makes layer 1 current";
    EXPECT_EQ(entrada(m, "mn_sel_Mover").texto, QStringLiteral("Mover selección:  12 pun 3 pol "));
    EXPECT_EQ(entrada(m, "mn_Sel_elimina").texto, QStringLiteral("Elimina toda la selección:15"));
    EXPECT_EQ(entrada(m, "mn_Sel_elimina_pun").texto, QStringLiteral("Elimina puntos seleccionados:12"));
    EXPECT_EQ(entrada(m, "mn_Capa_todo").texto, QStringLiteral("Pasar selección a la capa actual <Terreno>"));
    EXPECT_FALSE(ve(m, "mn_Sel_elimina_tex"));

    // Triangles alone: copy, and their own delete entry, but neither the whole nor the move.
    s.NSelPto = 0, s.NSelPol = 0, s.NSelTri = 4;
    // With 4 triangles as the only count set, the delete-all entry is hidden rather than showing
    // 4.
    m = Menu_Raton_Prepara();
    EXPECT_TRUE(entrada(m, "mn_copia_sel").activa);
    EXPECT_EQ(entrada(m, "mn_Sel_elimina_tri").texto, QStringLiteral("Elimina triángulos seleccionados:4"));
    EXPECT_TRUE(ve(m, "mn_Sel_elimina_tri"));
    EXPECT_FALSE(ve(m, "mn_Sel_elimina"));
    EXPECT_FALSE(ve(m, "mn_sel_Mover"));
}
