// Polylines typed as point numbers, and the vertex editor.
#include "model/poli_numeros_orden.h"
#include "prueba_poli.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Creates points 1 to 100 on one layer, point i at X = i. The count is the limit the tests lean
// on: 100 is still a valid number, while 101 and 300 are refused.
void cien_puntos() {
    prueba::Dibujo_Puntos({});
    for (int i = 1; i <= 100; ++i) Punto_crea(QString(), i, 0, 0, QString(), 1);
}

} // namespace

TEST(Poli_crea_por_numero, CreaYOfreceLaListaOtraVez) {
    auto& g = prueba::Guion();
    cien_puntos();
    // The scripted box hands this text back as the typed answer. The range yields 100 vertices and
    // the final 1 adds the closing one, hence 101.
    g.entradas = {QStringLiteral("1 - 100 1")};
    Poli_crea_por_numero(1);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 101);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[101], 1);
    EXPECT_EQ(W.Poli_Datos[1].Capa, 1);
    // The first box shown is the input prompt itself, so its example is checked here. The typed
    // text must also remain in Poli_Numeros_Estado.
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Crear Polilínea por números. Ejemplo <1 - 100 1>"));
    EXPECT_EQ(Poli_Numeros_Estado.Poli_Numeros_Texto, QStringLiteral("1 - 100 1"));
}

TEST(Poli_crea_por_numero, ListaMalaNoCreaNada) {
    auto& g = prueba::Guion();
    cien_puntos();
    // "5" and "1,2,3" both hold a single field when split at blanks, and that gets the milder
    // icon. The other four break a rule about the dash, the range of numbers or the separators,
    // and get the critical one.
    const std::pair<const char*, int> casos[] = {
        {"5", msg::Informacion}, {"1,2,3", msg::Informacion}, {"- 3", msg::Critico}, {"2 5-8", msg::Critico},
        {"2 0", msg::Critico}, {"2 101", msg::Critico},
    };
    for (const auto& [texto, icono] : casos) {
        // Cleared for each case so that index 0 is the prompt and index 1 the complaint about this
        // text, whose title repeats what was typed.
        g.mostrados.clear();
        g.entradas = {QString::fromUtf8(texto)};
        Poli_crea_por_numero(1);
        ASSERT_EQ(g.mostrados.size(), 2u) << texto;
        EXPECT_EQ(g.mostrados[1].titulo, QStringLiteral("Crear Polilínea por números:") + QString::fromUtf8(texto));
        EXPECT_EQ(g.mostrados[1].estilo, icono) << texto;
    }
    EXPECT_EQ(W.NPol, 0);
    // An empty answer ends silently.
    g.mostrados.clear();
    g.entradas = {QString()};
    Poli_crea_por_numero(1);
    EXPECT_EQ(g.mostrados.size(), 1u);
}

TEST(Poli_crea_por_numero_Orden, RedibujaSoloConDosOMas) {
    auto& g = prueba::Guion();
    cien_puntos();
    g.entradas = {QStringLiteral("1 2 3")};
    Ejecuta_Orden(QStringLiteral("2215"));
    EXPECT_EQ(W.NPol, 1);
    // Switched off by hand so that the 1 expected below can come from the second order alone,
    // which takes the drawing from one polyline to two.
    W.Ver_Flags.Polilineas_Ver = 0;
    g.entradas = {QStringLiteral("4 5")};
    Ejecuta_Orden(QStringLiteral("2215"));
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(W.Ver_Flags.Polilineas_Ver, 1);
}

TEST(Poli_Editor_Vertices, EditaComoLista) {
    auto& g = prueba::Guion();
    cien_puntos();
    const int32_t k = prueba::Poli({1, 2, 3, 4, 9, 8, 7}, -1);
    // The rising run 1 to 4 and the falling run 9 to 7 each shrink to their two ends around a
    // dash.
    EXPECT_EQ(Poli_Reduce(k), QStringLiteral("1 - 4 9 - 7 "));
    // The unreadable "abc" is skipped, so 1 followed by 2 - 5 gives the five vertices 1 2 3 4 5 in
    // place of the former seven.
    g.entradas = {QStringLiteral("1 abc 2 - 5")};
    Poli_Editor_Vertices(k);
    const auto& p = W.Poli_Datos[k];
    ASSERT_EQ(p.NVertices, 5);
    EXPECT_EQ(p.Vertices[5], 5);
    EXPECT_EQ(p.Vertices[0], -1);   // the kind stays
    // Nothing readable, or an unchanged text, leaves the polyline as it was.
    const auto antes = W.Poli_Datos[k];
    // One answer for each of the two calls that follow. The copy taken above is compared after
    // each, so a change by either would show.
    g.entradas = {QStringLiteral("0 abc -"), QString()};
    Poli_Editor_Vertices(k);
    EXPECT_EQ(W.Poli_Datos[k], antes);
    Poli_Editor_Vertices(k);
    EXPECT_EQ(W.Poli_Datos[k], antes);
    // A number beyond the points is refused.
    g.entradas = {QStringLiteral("1 2 300")};
    Poli_Editor_Vertices(k);
    EXPECT_EQ(W.Poli_Datos[k], antes);
    EXPECT_EQ(g.mostrados.back().texto,
              QStringLiteral("Los números tienen que menores o igual al nº de puntos existentes (100)"));
}
