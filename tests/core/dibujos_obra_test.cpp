/*
 * Exercises the table of drawings in Doc: adding each kind, copying a plan, writing documents,
 * counting by kind and choosing a drawing to merge. Obra builds a table from kind and name pairs
 * with an optional active index, and Obra_Lista reads it back as "kind:name". The active drawing
 * is edited in W and reaches its Doc entry only when packed, so several tests edit W first and
 * then check that the entry received the edit.
 */
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "prueba_obra.h"
#include "platform/picture.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra;
using prueba::Obra_Lista;

namespace {
const QString P = tipos::Planta;
}

// The number in a name is the count of drawings of that kind, the new one included. Dibujo_1 is
// already a plan, so the first one added is Planta_2.
TEST(Dibujos_Obra, NamesCountDrawingsOfTheKind) {
    Obra({{P, "Dibujo_1"}});
    Anade_Planta();
    EXPECT_EQ(Doc.Dibujos[2].Nombre, "Planta_2");
    Anade_Planta();
    Anade_Seccion();
    Anade_Planos();
    Anade_Longitudinal();
    Anade_Perfil();
    Anade_Bloques();
    Anade_Otros();
    // Shares the PLANOS count with Anade_Planos, hence number 2, but writes the name with a space
    // instead of an underscore.
    M_crea_Plano();
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:Dibujo_1", "PLANTA:Planta_2", "PLANTA:Planta_3", "SECCION:TIPO 1",
                                         "PLANOS:Plano_1", "LONGITUDINAL:Longitudinal_1", "PERFIL:Perfil_1",
                                         "BLOQUE:Bloque_1", "OTROS:Otros_1", "PLANOS:Plano 2"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 10);
    EXPECT_EQ(Doc.Dibujos.Limite_Superior(), Doc.NDibujos);

    // Counting, not looking for a free number: a lower-case kind counts too.
    Obra({{P, "Dibujo_1"}, {"planta", "x"}, {P, "Planta_3"}});
    // Two "PLANTA" and one "planta" make three, so the new plan is number 4.
    Anade_Planta();
    EXPECT_EQ(Doc.Dibujos[4].Nombre, "Planta_4");
}

TEST(Dibujos_Obra, AddingPacksTheActiveDrawingAndStartsEmpty) {
    Obra({{P, "Dibujo_1"}});
    Capa_Anade("Mia", -1, 0, 0);
    Punto_crea("1", 1, 2, 3, QString(), 1);
    Anade_Longitudinal();
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 1);
    const Conjunto_Capas& capas = Doc.Dibujos[1].Capas;
    EXPECT_EQ(capas.Capa_Datos[capas.NCapas].Nombre, "Mia");
    // W now belongs to the new drawing: no points, and a single layer "Puntos" that is current.
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, "Puntos");
    EXPECT_EQ(W.Capa_Datos[1].Color, RGB(255, 255, 0));
    EXPECT_EQ(W.CapaActual, 1);
}

TEST(Dibujos_Obra, PlanCopiedFromTheActiveDrawing) {
    Obra({{P, "Dibujo_1"}, {tipos::Longitudinal, "L"}}, 2);
    // This point exists only in W, so finding it in drawing 3 proves that the copy includes
    // unpacked edits. The source is a longitudinal drawing, yet the copy becomes a plan.
    Punto_crea("1", 1, 2, 3, QString(), 0);
    M_Anade_planta("Copia", -1);
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(Doc.Dibujos[3].Tipo, P);
    EXPECT_EQ(Doc.Dibujos[3].Nombre, "Copia");
    EXPECT_EQ(Doc.Dibujos[3].Puntos.NPuntos, 1);
    EXPECT_EQ(W.NPuntos, 1);

    M_Anade_planta("Vacia", 0);
    EXPECT_EQ(Doc.Dibujos[4].Puntos.NPuntos, 0);
    EXPECT_EQ(Doc.Dibujos[3].Puntos.NPuntos, 1);
}

TEST(Dibujos_Obra, Documents) {
    Obra({{P, "Dibujo_1"}, {tipos::Otros, "Documento 1"}, {tipos::Otros, "Otro"}});
    QString nombre;
    // Two drawings of kind OTROS exist, whatever their names, so the new one is number 3. The name
    // comes back through the second argument.
    M_crea_Otro("texto", nombre);
    EXPECT_EQ(nombre, "Documento 3");
    EXPECT_EQ(Doc.Dibujos[4].Dibujo_Opciones, "texto");
    EXPECT_EQ(Doc.Dibujo_Actual, 4);

    // Written again under the same name: one document, the second text, and it becomes active.
    Obra({{P, "Dibujo_1"}, {P, "Planta_2"}});
    M_crea_Doc("uno", "Listado");
    ASSERT_EQ(Doc.NDibujos, 3);
    int16_t q = 0;
    // Changing the index alone would leave W holding the document; Quiloma_Lee1 then loads plan 2,
    // so that the point below lands in it.
    Doc.Dibujo_Actual = 2;
    Quiloma_Lee1(q);
    Punto_crea("1", 5, 5, 5, QString(), 0); // an edit of the active plan
    M_crea_Doc("dos", "Listado");
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:Dibujo_1", "PLANTA:Planta_2", "OTROS:Listado"}));
    EXPECT_EQ(Doc.Dibujos[3].Dibujo_Opciones, "dos");
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(Doc.Dibujos[2].Puntos.NPuntos, 1); // the plan kept its edit
    EXPECT_EQ(Doc.Dibujos[2].Tipo, P);
}

TEST(Dibujos_Obra, CountsPerKindAndRepairsEmptyKinds) {
    Obra({{tipos::Longitudinal, "L"}, {P, "a"}, {"", "Otro informe"}, {tipos::Datos1, ""}, {P, "b"}});
    m_Numeros_de_Dibujos();
    const auto& t = Dibujos_Obra.Dibujos_Por_Tipo;
    // Each pair is the count and the index of the first drawing of that kind: plans sit at 2 and
    // 5, giving {2, 2}.
    EXPECT_EQ(t[por_tipo::Planta], (Dibujos_Tipo_Cuenta{2, 2}));
    EXPECT_EQ(t[por_tipo::Longitudinal], (Dibujos_Tipo_Cuenta{1, 1}));
    // Drawing 3 had an empty kind and is counted here after being repaired to OTROS.
    EXPECT_EQ(t[por_tipo::Otros], (Dibujos_Tipo_Cuenta{1, 3}));
    EXPECT_EQ(t[por_tipo::Seccion], (Dibujos_Tipo_Cuenta{0, 0}));
    EXPECT_EQ(Doc.Dibujos[3].Tipo, tipos::Otros);

    Doc = Documento{};
    m_Numeros_de_Dibujos(); // a work with no drawing gets its one plan first
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(Dibujos_Obra.Dibujos_Por_Tipo[por_tipo::Planta], (Dibujos_Tipo_Cuenta{1, 1}));
}

TEST(Dibujos_Obra, CrearKeepsTheLonePlaceholder) {
    Doc = Documento{};
    Crear(P, "Uno");
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(Doc.Dibujos[1].Nombre, "Uno");
    // While the only drawing has kind "*", Crear adds none, with or without a kind. Once it is a
    // real plan the next call appends, and a drawing without a kind loses the name it was given.
    Doc.Dibujos[1].Tipo = "*";
    Crear(P, "Dos");
    EXPECT_EQ(Doc.NDibujos, 1);
    Crear("", "sin tipo");
    EXPECT_EQ(Doc.NDibujos, 1);
    Doc.Dibujos[1].Tipo = P;
    Crear("", "sin tipo");
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_TRUE(Doc.Dibujos[2].Nombre.isEmpty());
}

TEST(Dibujos_Obra, ChooserOfADrawingToMerge) {
    Obra({{P, "A"}, {P, "B"}, {P, "C"}}, 2);
    auto& g = prueba::Guion();
    // Scripted answer: not cancelled, second item in field 2, check box off in field 3. The active
    // drawing B is left out of the list, so the second item is " 3 - C" and the result is 3, the
    // drawing number and not the list position.
    g.propiedades.push_back({false, {{2, "2"}, {3, "0"}}});
    int32_t elegido = 0;
    int16_t mdt = -1;
    Dibujo_Anadir(elegido, mdt);
    ASSERT_EQ(g.formularios.size(), 1u);
    const auto& f = g.formularios[0];
    EXPECT_EQ(f.titulo, "Añadir dibujo:");
    EXPECT_EQ(f.campos[1].elementos, QStringList({" 1 - A", " 3 - C"}));
    EXPECT_EQ(f.campos[1].seleccion, 1);
    EXPECT_EQ(f.campos[2].etiqueta, "añadir MDT:");
    EXPECT_EQ(elegido, 3);
    EXPECT_EQ(mdt, 0);

    // Cancelling leaves elegido at 0. With mdt 0 on entry, the form omits the check box.
    g.propiedades.push_back({true, {}});
    elegido = 0;
    mdt = 0;
    Dibujo_Anadir(elegido, mdt);
    EXPECT_EQ(g.formularios.back().campos.size(), 2u); // no check box asked
    EXPECT_EQ(elegido, 0);
}
