// Appending segments to the polyline drawn point by point, one by one or in index sequence.
#include "work/constructores.h"
#include "core/estado.h"
#include "model/polilinea_anade.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qlm;

namespace {
// Slot 0 is left out, so the expected lists hold just the point numbers in slots 1 to NVertices.
std::vector<int32_t> vertices(int32_t n) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= W.Poli_Datos[n].NVertices; ++i) v.push_back(W.Poli_Datos[n].Vertices[i]);
    return v;
}
// Layer 2 differs from the 4 the cases append with, so a layer changed by the call shows.
void una_polilinea_hasta_12() {
    Pol_crea_2_Vertices(3, 12, 2);
}
} // namespace

TEST(Polilinea_Anade, NuevaYExistente) {
    struct Caso {
        bool secuencial;
        bool existente;  // a polyline 1 ending at point 12 exists; else polyline 1 is new
        int32_t a, b;
        std::vector<int32_t> esperados;
    };
    // An existing polyline already ends at a, so a is not added twice: the sequential 12 to 9 on
    // {3, 12} adds 11, 10 and 9. A new polyline takes both ends, even 5 and 5, but in sequence
    // equal ends add nothing.
    const Caso casos[] = {
        {false, false, 7, 9, {7, 9}},       {true, false, 7, 9, {7, 8, 9}},
        {false, true, 12, 9, {3, 12, 9}},   {true, true, 12, 9, {3, 12, 11, 10, 9}},
        {false, false, 5, 5, {5, 5}},       {false, true, 12, 12, {3, 12}},
        {true, false, 5, 5, {}},
    };
    for (const Caso& c : casos) {
        W = Trabajo{};
        W.NPol = 0;
        if (c.existente) una_polilinea_hasta_12();
        (c.secuencial ? Anade_puntos_Secuencial : Anade_puntos)(1, c.a, c.b, 4);
        // Must hold before entry 1 is read, even in the case that adds no vertices.
        ASSERT_GE(W.Poli_Datos.Limite_Superior(), 1);
        EXPECT_EQ(vertices(1), c.esperados) << c.secuencial << c.existente << c.a << "->" << c.b;
        // a = b on an existing polyline changes nothing, not even the layer
        const int32_t capa = (c.existente && c.a == c.b) || c.esperados.empty() ? (c.existente ? 2 : 0) : 4;
        EXPECT_EQ(W.Poli_Datos[1].Capa, capa);
    }
}

TEST(Polilinea_Anade, OtrasPolilineasIntactasYCeroNoHaceNada) {
    Pol_crea_2_Vertices(1, 2, 1);
    Pol_crea_2_Vertices(3, 4, 1);
    Pol_crea_2_Vertices(5, 6, 1);
    Anade_puntos(2, 4, 8, 1);
    EXPECT_EQ(W.NPol, 3);
    EXPECT_EQ(vertices(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(vertices(2), (std::vector<int32_t>{3, 4, 8}));
    EXPECT_EQ(vertices(3), (std::vector<int32_t>{5, 6}));
    // Polyline 0 is ignored, while polyline 5 takes the count from 3 to 5 and leaves 4 as an empty
    // entry.
    Anade_puntos(0, 1, 2, 1);
    Anade_puntos(5, 1, 2, 1);
    EXPECT_EQ(W.NPol, 5) << "a polyline beyond the count grows the table";
    EXPECT_EQ(W.Poli_Datos[4].NVertices, 0);
    EXPECT_EQ(vertices(5), (std::vector<int32_t>{1, 2}));
}
