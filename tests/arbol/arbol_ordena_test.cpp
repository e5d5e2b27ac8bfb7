/*
 * Checks the sorting of the drawings table and the editor that renames and removes drawings
 * through a list of rows. Each test builds a work with Obra, runs the operation and compares the
 * whole table through Obra_Lista, so order, kind and name are checked together. The editor's
 * dialog is played by callbacks queued in prueba::Guion(): they change the rows and return true to
 * accept or false to cancel.
 */
#include "commands/despachador.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "model/arbol_ordena.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra;
using prueba::Obra_Lista;

namespace {
const QString Plan = tipos::Planta;

// Gives each row as name#index, so one comparison covers the row order and the drawing each row
// points to.
QStringList filas(const Tabla_Dibujos& t) {
    QStringList r;
    for (const auto& f : t.filas) r << f.nombre + u'#' + QString::number(f.indice);
    return r;
}
} // namespace

TEST(Ordena_Dibujos, ByKindWithProfilesByStation) {
    Obra({{tipos::Perfil, "t20"}, {Plan, "p"}, {"PERF", "t10"}, {"", "vacio"}, {"OTRO", "doc"}, {"RARO", "r"},
          {tipos::Datos1, "d"}, {"BLQU", "b"}});
    // Station 20 is stored ahead of station 10, so the sort has to swap the two profiles.
    Doc.Dibujos[1].Perfil_Bloque.Valores[0] = 20;
    Doc.Dibujos[3].Perfil_Bloque.Valores[0] = 10;
    Ordena_Dibujos();
    // PERF and BLQU come out as PERFIL and BLOQUE; the empty kind and RARO become PLANTA, keeping
    // their entry order after p.
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:p", "PLANTA:vacio", "PLANTA:r", "PERFIL:t10", "PERFIL:t20",
                                         "BLOQUE:b", "OTROS:doc", "DATOS1:d"}));
    Obra({{Plan, "a"}, {Plan, "b"}, {Plan, "c"}});
    Ordena_Dibujos();
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "PLANTA:b", "PLANTA:c"}));
}

TEST(Editod_Dibujos, ListsByKindRenamesAndRemoves) {
    auto& g = prueba::Guion();
    Obra({{tipos::Otros, "doc"}, {Plan, "p1"}, {tipos::Datos1, "d"}, {tipos::Longitudinal, "l"}, {Plan, "p2"},
          {tipos::Bloque, "b"}});
    Ejecuta_Orden("1531");
    ASSERT_EQ(g.tablas_dibujos.size(), 1u);
    EXPECT_EQ(filas(g.tablas_dibujos[0]), QStringList({"p1#2", "p2#5", "l#4", "b#6", "doc#1"}));
    // Listing by kind leaves the table itself in its stored order.
    EXPECT_EQ(Obra_Lista(), QStringList({"OTROS:doc", "PLANTA:p1", "DATOS1:d", "LONGITUDINAL:l", "PLANTA:p2",
                                         "BLOQUE:b"}));

    // Rows of drawings 2 and 4 removed, one renamed: the higher index goes first, the hidden
    // drawing is never touched.
    g.ediciones_dibujos.push_back([](Tabla_Dibujos& t) {
        std::vector<Tabla_Dibujos::Fila> f;
        for (auto r : t.filas)
            if (r.indice != 2 && r.indice != 4) {
                if (r.indice == 6) r.nombre = "bloque";
                f.push_back(r);
            }
        t.filas = f;
        return true;
    });
    Editod_Dibujos();
    EXPECT_EQ(Obra_Lista(), QStringList({"OTROS:doc", "DATOS1:d", "PLANTA:p2", "BLOQUE:bloque"}));

    // Cancelled, every row removed, or a row naming no listed drawing: nothing changes.
    g.ediciones_dibujos.push_back([](Tabla_Dibujos&) { return false; });
    g.ediciones_dibujos.push_back([](Tabla_Dibujos& t) {
        t.filas.clear();
        return true;
    });
    g.ediciones_dibujos.push_back([](Tabla_Dibujos& t) {
        t.filas[0].indice = 2;   // the hidden drawing
        t.filas[0].nombre = "x";
        return true;
    });
    // One queued edit per call, in the order pushed.
    for (int i = 0; i < 3; ++i) Editod_Dibujos();
    EXPECT_EQ(Obra_Lista(), QStringList({"OTROS:doc", "DATOS1:d", "PLANTA:p2", "BLOQUE:bloque"}));
    ASSERT_FALSE(g.informes.empty());
    EXPECT_TRUE(g.informes.back().mensaje.contains("Editor_Dibujos - Error nº 9: Subíndice fuera del intervalo"));
}

TEST(Editod_Dibujos, TheRemovedActiveDrawingIsNotPackedIntoAnother) {
    Obra({{Plan, "a"}, {Plan, "b"}, {Plan, "c"}}, 2);
    // Drawing 1 starts with no points, so any found there at the end came from the removed
    // drawing.
    Doc.Dibujos[1].Puntos.NPuntos = 0;
    Punto_crea("1", 0, 0, 0, QString(), 0);   // content of drawing 2, which is removed
    prueba::Guion().ediciones_dibujos.push_back([](Tabla_Dibujos& t) {
        t.filas.erase(t.filas.begin() + 1);
        return true;
    });
    Editod_Dibujos();
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "PLANTA:c"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(W.NPuntos, 0);
    // Checked again after this call, since leftover working data could still reach drawing 1's
    // record here.
    Quiloma_Haz();
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 0);
}
