#include "dibujo_prueba.h"
#include "model/puntos_renumera.h"
#include "prueba_util.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace qlm;
using namespace qlm::prueba;

TEST(Renumera, UnicoPuntoDejaVacioConRanura0) {
    Dibujo_Puntos({{1, 2, 3}});
    W.PtoCod[0] = QStringLiteral("ARB");
    Elimina_Punto_solo(1);
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(W.PtoX.Limite_Superior(), 0);
    EXPECT_EQ(W.PtoCod[0], QStringLiteral("ARB"));
    Elimina_Punto_solo(5); // out of range: ignored
    EXPECT_EQ(W.NPuntos, 0);
}

TEST(Renumera, PolilineasPierdenElPuntoYBajanIndices) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    Pol({1, 3, 4});         // [a, p, b] -> [a, b'] lowered
    Pol({2, 3, 2});         // [a, p, a] stays as [a, a]
    Pol({3, 1, 2, 3}, 1, -3); // closed on p: open, kind kept
    Pol({3, 5});            // left with one vertex: dropped
    Pol({4, 5}, 2);         // on a layer that is off: still renumbered
    Elimina_pto_de_Pol(3);
    ASSERT_EQ(W.NPol, 4);
    EXPECT_EQ(Vertices(1), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Vertices(2), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(Vertices(3), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(W.Poli_Datos[3].Vertices[0], -3);
    EXPECT_EQ(Vertices(4), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(W.Poli_Datos[4].Capa, 2);
}

TEST(Renumera, QuitaDePolSoloCapasActivasSinRenumerar) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    Pol({1, 2, 4});
    Pol({2, 4}, 2);  // layer off: untouched
    Pol({3});        // fewer than 2 vertices before: dropped by the compaction anyway
    Pol({2, 3});     // left with 1: dropped
    Quita_pto_de_Pol(2);
    ASSERT_EQ(W.NPol, 2);
    EXPECT_EQ(Vertices(1), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(Vertices(2), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(W.NPuntos, 4);
}

TEST(Renumera, Triangulos) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}});
    // A model of one triangle: its corners are lowered past the point, and the triangle goes
    // with a point of its own.
    Triangulos({{2, 3, 4}});
    MDT_elimina_con_pto(1);
    ASSERT_EQ(W.NTri, 0);
    EXPECT_EQ(std::make_tuple(W.Tri1[0], W.Tri2[0], W.Tri3[0]), std::make_tuple(1, 2, 3));
    MDT_elimina_con_pto(2);
    EXPECT_EQ(W.NTri, -1);

    Triangulos({{1, 2, 3}, {2, 4, 3}, {4, 5, 3}});
    MDT_elimina_con_pto(2);
    ASSERT_EQ(W.NTri, 0);
    EXPECT_EQ(std::make_tuple(W.Tri1[0], W.Tri2[0], W.Tri3[0]), std::make_tuple(3, 4, 2));

    Triangulos({{1, 2, 3}, {3, 2, 4}});
    MDT_elimina_con_pto(3);
    EXPECT_EQ(W.NTri, -1);
    EXPECT_TRUE(Guion().informes.empty());
}

// Deleting points one by one, highest first, through the cascade keeps every polyline and
// triangle that does not use them on the same coordinates: checked against a brute-force rebuild
// by coordinates on random drawings.
TEST(Renumera, CascadaContraOraculo) {
    std::mt19937 g(7);
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        qlm::Estado_Reiniciar();
        Dibujo_Puntos({});
        const int n = 12;
        for (int i = 1; i <= n; ++i) Ptos_crea_uno_NXYZC(QString::number(i), i, i * i, i % 3, QString(), 1);
        for (int p = 0; p < 6; ++p) {
            std::vector<int32_t> v;
            const int m = 2 + int(g() % 4);
            for (int k = 0; k < m; ++k) v.push_back(1 + int32_t(g() % n));
            Pol(v);
        }
        W.NTri = 5;
        W.Tri1.Redim(5), W.Tri2.Redim(5), W.Tri3.Redim(5);
        for (int j = 0; j <= 5; ++j)
            W.Tri1[j] = 1 + int32_t(g() % n), W.Tri2[j] = 1 + int32_t(g() % n), W.Tri3[j] = 1 + int32_t(g() % n);
        std::set<int32_t> borra{int32_t(1 + g() % n), int32_t(1 + g() % n), int32_t(1 + g() % n)};

        // Oracle, by coordinates (every x is distinct).
        const auto x_borrada = [&](double x) { return borra.count(int32_t(x)) > 0; };
        std::vector<std::vector<double>> pols;
        for (int32_t p = 1; p <= W.NPol; ++p) {
            std::vector<double> xs;
            for (int32_t v : Vertices(p))
                if (!borra.count(v)) xs.push_back(W.PtoX[v]);
            if (xs.size() >= 2) pols.push_back(xs);
        }
        std::vector<double> tris;
        for (int32_t j = 0; j <= W.NTri; ++j) {
            if (borra.count(W.Tri1[j]) || borra.count(W.Tri2[j]) || borra.count(W.Tri3[j])) continue;
            for (int32_t v : {W.Tri1[j], W.Tri2[j], W.Tri3[j]}) tris.push_back(W.PtoX[v]);
        }

        for (auto it = borra.rbegin(); it != borra.rend(); ++it) {
            MDT_elimina_con_pto(*it);
            Elimina_pto_de_Pol(*it);
            Elimina_Punto_solo(*it);
        }
        ASSERT_EQ(W.NPuntos, n - int(borra.size()));
        for (int32_t i = 1; i <= W.NPuntos; ++i) EXPECT_FALSE(x_borrada(W.PtoX[i]));
        std::vector<std::vector<double>> pols2;
        for (int32_t p = 1; p <= W.NPol; ++p) {
            pols2.emplace_back();
            for (int32_t v : Vertices(p)) pols2.back().push_back(W.PtoX[v]);
        }
        EXPECT_EQ(pols2, pols);
        std::vector<double> tris2;
        for (int32_t j = 0; j <= W.NTri; ++j)
            for (int32_t v : {W.Tri1[j], W.Tri2[j], W.Tri3[j]}) tris2.push_back(W.PtoX[v]);
        // A model reduced to one triangle counts as none and is no longer renumbered.
        if (tris.size() / 3 >= 2) {
            EXPECT_EQ(tris2, tris);
        }
    }
}

TEST(Renumera, QuitaPuntosZ0) {
    Dibujo_Puntos({{0, 0, 0.0}, {1, 0, 0.0001}, {2, 0, 0.0}, {3, 0, 5}});
    W.PtoCapa[3] = 2; // at 0 but on a layer that is off
    auto& g = Guion();
    g.respuestas = {msg::RespNo};
    int16_t hecho = 0;
    Quita_ptos_con_Z0(hecho);
    EXPECT_EQ(hecho, 0);
    EXPECT_EQ(W.NPuntos, 4);
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Se eliminran 1 puntos en capas activas \n¿Quieres continuar?"));

    g.respuestas = {msg::RespSi};
    Quita_ptos_con_Z0(hecho);
    EXPECT_EQ(hecho, -1);
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 0.0001);

    g.mostrados.clear();
    W.PtoCapa[2] = 2;
    hecho = 0;
    Quita_ptos_con_Z0(hecho);
    EXPECT_EQ(hecho, 0);
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("No hay puntos en 2D o con cota = 0.000"));
}
