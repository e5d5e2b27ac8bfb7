// Removing polylines, one height for a polyline, and the colour switches.
#include "commands/arnes.h"
#include "model/poli_suprime.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// n points on a line and polylines over them.
void puntos(int n) {
    prueba::Obra_Un_Dibujo();
    prueba::Vista_Fija();
    // The points rise by 10 in X with Y fixed at 5 and Z at 0. Tests about heights overwrite Z
    // afterwards.
    for (int i = 1; i <= n; ++i) Punto_crea(QString(), 10.0 * i, 5, 0, QString(), 1);
}

// Vertices fill the array from index 1. Kind and colour are set after the creation, on polyline
// W.NPol, the one just appended; element 0 of its vertices holds the kind.
void pol(std::initializer_list<int32_t> v, int32_t tipo = 0, int32_t color = 0) {
    Arreglo<int32_t> a;
    a.Redim(int32_t(v.size()));
    int32_t i = 1;
    for (int32_t x : v) a[i++] = x;
    Crea_Pol_Capa(int32_t(v.size()), a);
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
    W.Poli_Datos[W.NPol].Color = color;
}

} // namespace

TEST(Polilinea_Suprime, CierraElHuecoYDejaLosPuntos) {
    puntos(6);
    Capa_Anade(QStringLiteral("B"), -1, 0, 0);
    // The four polylines differ in vertices, kind or colour, and the last also in layer. After the
    // removal each whole record can be told from its neighbours, so a shift that left one field
    // behind would fail.
    pol({1, 2}, 0, 0);
    pol({2, 3}, -1, 255);
    pol({3, 4, 5}, 3, 0);
    pol({5, 6}, -600, 77);
    W.Poli_Datos[4].Capa = 2;
    const auto antes = W.Poli_Datos;
    Polilinea_Suprime(2, -1);
    // Both the counter and the upper bound of the array must drop to 3; the old third and fourth
    // polylines move down one place with all their data.
    ASSERT_EQ(W.NPol, 3);
    EXPECT_EQ(W.Poli_Datos.Limite_Superior(), 3);
    EXPECT_EQ(W.Poli_Datos[1], antes[1]);
    EXPECT_EQ(W.Poli_Datos[2], antes[3]);
    EXPECT_EQ(W.Poli_Datos[3], antes[4]);
    EXPECT_EQ(W.NPuntos, 6);
    // Indices outside 1..NPol change nothing.
    const auto ahora = W.Poli_Datos;
    Polilinea_Suprime(0, -1);
    // After the removal 4 is one past the last polyline, so this tries the upper edge just as 0
    // tries the lower one.
    Polilinea_Suprime(4, -1);
    EXPECT_EQ(W.NPol, 3);
    EXPECT_EQ(W.Poli_Datos, ahora);
    EXPECT_TRUE(prueba::Guion().informes.empty());
}

TEST(Poli_Elimina_Todas, PideConfirmacion) {
    auto& g = prueba::Guion();
    puntos(3);
    // With no polylines the order shows a plain notice. That notice stays as mostrados[0], which
    // is why the first question is looked up at index 1 below.
    Poli_Elimina_Todas();
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("No hay polilíneas"));
    EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Eliminar todas las Polilíneas:"));
    for (int i = 0; i < 12; ++i) pol({1, 2});
    // One answer for each of the next two calls: No and Cancel must both keep the 12 polylines.
    g.respuestas = {msg::RespNo, msg::RespCancelar};
    Poli_Elimina_Todas();
    Poli_Elimina_Todas();
    EXPECT_EQ(W.NPol, 12);
    EXPECT_EQ(g.mostrados[1].texto, QStringLiteral("Se eliminaran 12 polilíneas\r\n¿Quieres seguir?"));
    EXPECT_EQ(g.mostrados[1].estilo, msg::SiNoCancelar | msg::Critico);
    g.respuestas = {msg::RespSi};
    Poli_Elimina_Todas();
    EXPECT_EQ(W.NPol, 0);
    // Deleting the polylines leaves the points they ran through.
    EXPECT_EQ(W.NPuntos, 3);
}

TEST(Polilinea_Igualar_Cotas, OfreceLaMediaYAceptaComa) {
    auto& g = prueba::Guion();
    puntos(4);
    const double z[] = {10, 10, 12, 12};
    for (int i = 1; i <= 4; ++i) W.PtoZ[i] = z[i - 1];
    // Closed through point 1, so five vertices share four points.
    pol({1, 2, 3, 4, 1});
    g.entradas = {QString()};   // cancelled: nothing changes
    Polilinea_Igualar_Cotas(1);
    EXPECT_EQ(W.PtoZ[3], 12);
    // The decimal comma is accepted: "11,5" is stored as 11.5 in all four points. The count of two
    // boxes below is one from the cancelled call and one from this.
    g.entradas = {QStringLiteral("11,5")};
    Polilinea_Igualar_Cotas(1);
    ASSERT_EQ(g.mostrados.size(), 2u);
    EXPECT_EQ(g.mostrados[1].texto, QStringLiteral("Nueva cota de la polilinea:"));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(W.PtoZ[i], 11.5);
}

TEST(Polilinea_Igualar_Cotas, ValorOfrecido) {
    // The offered text: the closing vertex counts twice (54 / 5).
    puntos(4);
    const double z[] = {10, 10, 12, 12};
    for (int i = 1; i <= 4; ++i) W.PtoZ[i] = z[i - 1];
    pol({1, 2, 3, 4, 1});
    // With nothing queued the scripted box answers what it offered.
    Polilinea_Igualar_Cotas(1);
    // Vertices 10, 10, 12, 12 and 10 again add up to 54, and 54 / 5 = 10.8. Averaging the four
    // points once each would give 11.
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 10.8);
}
