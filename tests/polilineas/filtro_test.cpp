// The vertex filter: short, nearly straight pairs of sides lose their middle point.
#include "model/poli_filtro.h"
#include "prueba_poli.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace qlm;

TEST(Filtro_Candidatos, DistanciaYAnguloEnLosLimites) {
    const auto elige = [](std::vector<double> x, std::vector<double> y) {
        return Filtro_Candidatos(x, y, 20, 15);
    };
    // Straight, 1 m apart: vertex 2 (position 1) goes; 15 m apart: 30 m together, it stays.
    EXPECT_EQ(elige({0, 1, 2, 3}, {0, 0, 0, 0}), (std::vector<int32_t>{1}));
    EXPECT_TRUE(elige({0, 15, 30, 45}, {0, 0, 0, 0}).empty());
    // Sides of exactly 20 together go; a right angle stays.
    EXPECT_EQ(elige({0, 10, 20, 30}, {0, 0, 0, 0}), (std::vector<int32_t>{1}));
    EXPECT_TRUE(elige({0, 1, 1, 5}, {0, 0, 1, 1}).empty());
    // Deflections just under and just over 15 gons (sides heading east, then turning north).
    for (const auto& [giro, sale] : {std::pair{14.99, true}, std::pair{15.01, false}}) {
        const double az = (100 - giro) * 0.01570796327;
        EXPECT_EQ(elige({0, 1, 1 + std::sin(az), 9}, {0, 0, std::cos(az), 9}).size(), sale ? 1u : 0u) << giro;
    }
    // Three vertices: the last is never the third of a triple.
    EXPECT_TRUE(elige({0, 1, 2}, {0, 0, 0}).empty());
    // Triples do not overlap: of 7 straight vertices, positions 1 and 4.
    EXPECT_EQ(elige({0, 1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0, 0}), (std::vector<int32_t>{1, 4}));
}

TEST(Filtrar_Polis, PasadasHastaQueNoQuedaNada) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    prueba::Poli({1, 2, 3, 4, 5});
    Filtrar_Polis(0);
    ASSERT_EQ(g.formularios.size(), 1u);
    EXPECT_EQ(g.formularios[0].titulo, QStringLiteral("Filtrar Polilíneas Activas:"));
    EXPECT_EQ(g.formularios[0].campos[3].valor, QStringLiteral("20.000"));
    EXPECT_EQ(g.formularios[0].campos[4].valor, QStringLiteral("15.0000"));
    // Pass 1 takes point 2, pass 2 the new vertex 2 (old point 3); three vertices are left.
    EXPECT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 3);
    EXPECT_EQ(W.PtoX[2], 3);
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("Se han eliminado 2 puntos."));
    EXPECT_EQ(g.mostrados.back().titulo, QStringLiteral("Filtrar Polilíneas:"));
    Filtrar_Polis(0);
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("No se econtraron puntos a eliminar."));
}

TEST(Filtrar_Polis, CapasDelCurvadoYCancelar) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    Capa_Anade(QStringLiteral("Finas"), -1, 0, 0);
    Capa_Anade(QStringLiteral("Otra"), -1, 0, 0);
    prueba::Poli({1, 2, 3, 4});
    W.Poli_Datos[1].Capa = 3;
    // Cancel: nothing changes and the pending command is not ended.
    Inter.Orden_Actual = QStringLiteral("X");
    g.propiedades = {Respuesta_Propiedades{true, {}}};
    Filtrar_Polis(-1);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("X"));
    // The contour layers default to 1 and 2: the polyline on layer 3 is left alone.
    Filtrar_Polis(-1);
    const auto& f = g.formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Filtrar Curvas de Polilíneas:"));
    ASSERT_EQ(f.campos.size(), 8u);
    EXPECT_EQ(f.campos[6].elementos.value(1), QStringLiteral("2 - Finas"));
    EXPECT_EQ(W.NPuntos, 4);
    g.propiedades = {Respuesta_Propiedades{false, {{8, QStringLiteral("3")}}}};
    Filtrar_Polis(-1);
    EXPECT_EQ(W.NPuntos, 3);
}
