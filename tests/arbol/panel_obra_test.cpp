#include "work/constructores.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "model/arbol_trabajo.h"
#include "model/panel_obra.h"
#include "road/panel_obra_ordenes.h"
#include "view/redibujo.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra;

namespace {
// A drawing whose polyline 1 has the given kind.
void con_polilinea(int32_t tipo) {
    Punto_crea("1", 0, 0, 0, QString(), 0);
    Punto_crea("2", 1, 0, 0, QString(), 0);
    Pol_crea_2_Vertices(1, 2, 0);
    W.Poli_Datos[1].Vertices[0] = tipo;
}
} // namespace

TEST(Panel_Obra, PlanIconsOpenCloseAndFoldThePanel) {
    Obra({{tipos::Planta, "p"}});
    IcoN1_Tocado(2);
    EXPECT_EQ(Panel_Obra.Panel_Obra_Activo, -1);   // closed: either icon opens it
    IcoN1_Tocado(1);
    EXPECT_EQ(Panel_Obra.Panel_Obra_Reducido, -1);
    IcoN1_Tocado(1);
    EXPECT_EQ(Panel_Obra.Panel_Obra_Reducido, 0);
    IcoN1_Tocado(2);
    EXPECT_EQ(Panel_Obra.Panel_Obra_Activo, 0);
}

TEST(Panel_Obra, BandFoldAndCancellingTheGradeLine) {
    auto& g = prueba::Guion();
    Obra({{tipos::Longitudinal, "l"}, {tipos::Seccion, "s"}});
    con_polilinea(-400);
    // A longitudinal drawing still waiting for its grade line: "Contraer" only starts that choice.
    Panel_Obra.Panel_Obra_Modo = "LG";
    IcoN1_Tocado(1);
    EXPECT_EQ(Panel_Obra.Guitarra_Contraida, 0);
    Panel_Obra.Panel_Obra_Modo.clear();
    IcoN1_Tocado(1);
    EXPECT_EQ(Panel_Obra.Guitarra_Contraida, -1);
    EXPECT_EQ(Panel_Obra.Icono1_Imagen, "9368");
    IcoN1_Tocado(1);
    EXPECT_EQ(Panel_Obra.Icono1_Imagen, "9352");

    // "Cerrar": Cancel keeps the mark, OK clears it and the tree shows the plain picture again.
    Arbol_de_Trabajo();
    EXPECT_EQ(Arbol_Estado.Modelo.Busca("X1")->Imagen, 37);
    g.respuestas.push_back(msg::RespCancelar);
    IcoN1_Tocado(2);
    EXPECT_EQ(g.Textos().back(), "¿Quienes anular la selección de la Rasante ?");
    EXPECT_EQ(g.mostrados.back().titulo, "Longitudinal Rasante seleccionada");
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -400);
    g.respuestas.push_back(msg::RespOk);
    IcoN1_Tocado(2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], 0);
    EXPECT_EQ(Doc.Dibujos[1].Polilineas.Poli_Datos[1].Vertices[0], 0);
    EXPECT_EQ(Arbol_Estado.Modelo.Busca("X1")->Imagen, 31);
}

// The panel keeps its prompt for a missing typical section or grade line only until the next
// full redraw, which asks for it again: once nothing is missing, "Contraer" folds the band again
// instead of starting that choice.
TEST(Panel_Obra, ARedrawEmptiesThePromptOfWhatWasMissing) {
    Obra({{tipos::Longitudinal, "l"}});
    con_polilinea(-400);
    Panel_Obra.Panel_Obra_Modo = "LG";
    Dibuja(0, 0);
    EXPECT_TRUE(Panel_Obra.Panel_Obra_Modo.isEmpty());
    IcoN1_Tocado(1);
    EXPECT_EQ(Panel_Obra.Guitarra_Contraida, -1);
}
