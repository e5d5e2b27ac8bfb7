// The two lines of a section prepared for measuring: repeated vertices joined, shared stretches
// marked, points packed, pieces classified and the polylines reordered.
#include "road/seccion_lineas.h"
#include "road/seccion_puntos.h"
#include "seccion_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Secciones_Lineas, UneQuitaLosVerticesRepetidos) {
    struct Caso {
        Vertices_XY linea;
        bool segunda;                      // polyline 2: 0.003 exactly already separates
        Vertices_XY queda;
        QStringList codigos;               // codes of all the points of the line, in order
    };
    const std::vector<Caso> casos = {
        // 0.002 apart: the first goes, the second stays with "R".
        {{{0, 0}, {0.002, 0.002}, {5, 1}}, false, {{0.002, 0.002}, {5, 1}}, {"", "R", ""}},
        // The last two coincide: the next-to-last ends the line, the dropped one gets "R".
        {{{0, 0}, {5, 1}, {5.001, 1}}, false, {{0, 0}, {5, 1}}, {"", "", "R"}},
        // Exactly 0.003 in X: coincident on the first line, distinct on the second.
        {{{0, 0}, {0.003, 0}, {5, 1}}, false, {{0.003, 0}, {5, 1}}, {"", "R", ""}},
        {{{0, 0}, {0.003, 0}, {5, 1}}, true, {{0, 0}, {0.003, 0}, {5, 1}}, {"", "", ""}},
    };
    for (const Caso& c : casos) {
        Estado_Reiniciar();
        const Vertices_XY otra = {{0, 10}, {5, 10}};
        const int32_t a = Linea_Seccion(c.segunda ? otra : c.linea);
        const int32_t b = Linea_Seccion(c.segunda ? c.linea : otra);
        Superf_Vertices_Une(W, a, b);
        const int32_t p = c.segunda ? b : a;
        EXPECT_EQ(Vertices_De(p), c.queda);
        QStringList cod;
        for (int32_t i = c.segunda ? 3 : 1; i < (c.segunda ? 6 : 4); ++i) cod << W.PtoCod[i];
        EXPECT_EQ(cod, c.codigos);
    }
    // A line of a single vertex ends with none.
    Estado_Reiniciar();
    Linea_Seccion({{0, 0}, {1, 1}});
    Linea_Seccion({{0, 0}, {1, 1}});
    W.Poli_Datos[1].NVertices = 1;
    W.Poli_Datos[1].Vertices.Redim(1);
    Superf_Vertices_Une(W);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 0);
}

TEST(Secciones_Lineas, CortaMarcaLosTramosCompartidos) {
    // Two identical lines: every vertex of both is marked.
    Seccion_Dos_Lineas({{0, 0}, {5, 1}, {10, 0}}, {{0, 0}, {5, 1}, {10, 0}});
    Superf_Vertices_Corta(W);
    EXPECT_EQ(Codigos_De(1), (QStringList{"-1", "-1", "-1"}));
    EXPECT_EQ(Codigos_De(2), (QStringList{"-1", "-1", "-1"}));

    // Ends 0.01 apart in X, same direction: marked; the same segment the other way: not.
    Estado_Reiniciar();
    Seccion_Dos_Lineas({{0, 0}, {5, 0}, {8, 3}}, {{-3, 3}, {0.01, 0}, {5.01, 0}});
    Superf_Vertices_Corta(W);
    EXPECT_EQ(Codigos_De(1), (QStringList{"-1", "-1", ""}));
    EXPECT_EQ(Codigos_De(2), (QStringList{"", "-1", "-1"}));
    Estado_Reiniciar();
    Seccion_Dos_Lineas({{0, 0}, {5, 0}, {8, 3}}, {{-3, 3}, {5, 0}, {0, 0}});
    Superf_Vertices_Corta(W);
    EXPECT_EQ(Codigos_De(1), (QStringList{"", "", ""}));
}

TEST(Secciones_Lineas, PoligonoCortaEmpaquetaLosPuntos) {
    Seccion_Dos_Lineas({{0, 100}, {0.00005, 100.00005}, {5, 101}}, {{0, 99}, {2, 98}, {5, 99}});
    W.PtoNum[2] = QStringLiteral("dos");
    Superf_Poligono_Corta(W, 1, 2);
    // The first vertex went; point 1 holds the old point 2 with "R", point 2 the old point 3.
    ASSERT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[1], 1);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[2], 2);
    EXPECT_EQ(W.PtoNum[1], QStringLiteral("dos"));
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("R"));
    EXPECT_DOUBLE_EQ(W.PtoX[2], 5);
    // The design line's points follow the new terrain points; the point count stays.
    EXPECT_EQ(W.Poli_Datos[2].Vertices[1], 3);
    EXPECT_EQ(Vertices_De(2), (Vertices_XY{{0, 99}, {2, 98}, {5, 99}}));
    EXPECT_EQ(W.NPuntos, 6);

    // 0.0001 apart: repeated on the terrain line, different on the design line.
    Estado_Reiniciar();
    Seccion_Dos_Lineas({{0, 5}, {0.0001, 5}, {3, 5}}, {{0, 5}, {0.0001, 5}, {3, 4}});
    Superf_Poligono_Corta(W, 1, 2);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.Poli_Datos[2].NVertices, 3);

    // A section laid out otherwise: the vertices go, no point is written over.
    Estado_Reiniciar();
    Linea_Seccion({{-9, -9}});   // a lone point first
    W.NPol = 0;
    Seccion_Dos_Lineas({{0, 5}, {0.00001, 5}, {3, 5}}, {{0, 4}, {3, 4}});
    const double x1 = W.PtoX[1];
    Superf_Poligono_Corta(W, 1, 2);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.PtoX[1], x1);
}

TEST(Secciones_Lineas, PoligonoParteSoloEnElMismoSentido) {
    // 5 mm above: both segments marked; 2 cm: nothing.
    for (const auto& [dz, marca] : {std::pair{0.005, QStringLiteral("-1")}, std::pair{0.02, QString()}}) {
        Estado_Reiniciar();
        Seccion_Dos_Lineas({{-5, 0}, {0, 0}, {5, 1}}, {{-8, 3}, {0, dz}, {5, 1 + dz}});
        Superf_Poligono_Parte(W, 1, 2);
        EXPECT_EQ(Codigos_De(1), (QStringList{QString(), marca, marca}));
        EXPECT_EQ(Codigos_De(2), (QStringList{QString(), marca, marca}));
    }
}

TEST(Secciones_Lineas, OrdenaPoneLosPoligonosDetrasDeLaPrimera) {
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    Capa_Anade(QStringLiteral("Desmonte"), 0, 0, 0);
    Capa_Anade(QStringLiteral("Terraplen"), 0, 0, 0);
    Capa_Anade(QStringLiteral("desmonte"), 0, 0, 0);
    const int32_t capa[9] = {0, 1, 1, 2, 4, 3, 1, 2, 1};
    for (int32_t i = 1; i <= 8; ++i) {
        Linea_Seccion({{double(i), 0}, {double(i), 1}});
        W.Poli_Datos[i].Capa = capa[i];
        W.Poli_Datos[i].Color = i == 2 ? 12345 : 0;
    }
    Superf_Poligonos_Ordena(W);
    std::vector<int32_t> orden;
    for (int32_t i = 1; i <= W.NPol; ++i) orden.push_back(int32_t(W.PtoX[W.Poli_Datos[i].Vertices[1]]));
    EXPECT_EQ(orden, (std::vector<int32_t>{1, 3, 5, 7, 2, 4, 6, 8}));
    EXPECT_EQ(W.Poli_Datos[2].Color, 0) << "a piece takes its layer's colour";
    EXPECT_EQ(W.Poli_Datos[5].Color, 12345) << "the others keep their own colour";
    for (int32_t c = 2; c <= 4; ++c) EXPECT_EQ(W.Capa_Datos[c].Activa, -1);
}

TEST(Secciones_Puntos, BusquedasYClasificacion) {
    Capa_Anade(QStringLiteral("a"), -1, 0, 0);
    Capa_Anade(QStringLiteral("b"), 0, 0, 0);
    Punto_crea(QString(), 1, 1, 0, QString(), 1);
    Punto_crea(QString(), 5, -3, 0, QString(), 2);   // on a layer that is off
    Punto_crea(QString(), 2.0004, 1, 0, QString(), 1);
    int32_t i = 77;
    EXPECT_FALSE(Ptos_Siguiente_X(W, false, 0, 2, 1, i));
    EXPECT_EQ(i, 77) << "without the snap nothing is searched";
    EXPECT_TRUE(Ptos_Siguiente_X(W, true, 0, 2, 1, i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(Ptos_Siguiente_X(W, true, 0, 1.9995, 1, i)) << "0.0005 away is not found";
    EXPECT_FALSE(Ptos_Siguiente_X(W, true, 3, 2, 1, i)) << "only points after the start";

    double xmax = 0, ymin = 0, ymax = 0;
    ASSERT_TRUE(Ptos_Extremos(W, xmax, ymin, ymax));
    EXPECT_DOUBLE_EQ(xmax, 2.0004);
    EXPECT_DOUBLE_EQ(ymin, 1) << "the point on the layer that is off does not count";
    W.Capa_Datos[1].Activa = 0;
    EXPECT_FALSE(Ptos_Extremos(W, xmax, ymin, ymax));

    // A ground vertex 1.5 above the straight design chain: cut; 1.5 below: fill.
    for (const auto& [y, tipo] : {std::pair{101.5, QStringLiteral("Desmonte")}, std::pair{98.5, QStringLiteral("Terraplen")}}) {
        Estado_Reiniciar();
        Linea_Seccion({{0, 100}, {5, y}, {10, 100}});
        QString t;
        double g = 0;
        Superf_Desmonte_Terraplen(W, 3, 4, {0, 1, 2, 3, 1}, t, g);
        EXPECT_EQ(t, tipo);
        EXPECT_NEAR(g, 1.5, 1e-12);
    }
}
