// The automatic sketch: points joined by code into polylines on one layer per code.
#include "commands/iniciar.h"
#include "model/autocroquis.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Vertices;
using V = std::vector<int32_t>;

TEST(Poli_Autocroquis, ReglasDeLosCodigos) {
    const std::vector<QString> c{QString(),          "BORDE",   "ARQ",      "BORDE x", "BORDE I", "BORDE",
                                 "**Arbol",          "ARQ C",   "ARQ",      "ARQ",     "ARQ F",   "MURO",
                                 "  BORDE  remate ", "/",       "ARQ",      "ARQ",     "ARQ C"};
    std::vector<Capa_Datos> capas(2);
    capas[0].Nombre = QStringLiteral("0");
    capas[1].Nombre = QStringLiteral("ARQ");
    const Croquis r = Componente_Autocroquis(c, int32_t(c.size()) - 1, capas);
    // ARQ 2-7 closes only two points: no closing vertex; 8-10 ends; 14-16 closes on 14. BORDE 1-3
    // ends at the new start 4; 4, 5, 12 go on to the end. MURO alone makes nothing.
    ASSERT_EQ(r.polilineas.size(), 5u);
    const auto v = [&](size_t i) {
        V x;
        for (int32_t k = 1; k <= r.polilineas[i].NVertices; ++k) x.push_back(r.polilineas[i].Vertices[k]);
        return x;
    };
    EXPECT_EQ(v(0), (V{1, 3}));
    EXPECT_EQ(v(1), (V{2, 7}));
    EXPECT_EQ(v(2), (V{8, 9, 10}));
    EXPECT_EQ(v(3), (V{14, 15, 16, 14}));
    EXPECT_EQ(v(4), (V{4, 5, 12}));
    ASSERT_EQ(r.capas.size(), 3u) << "the existing ARQ layer is used, BORDE added";
    EXPECT_EQ(r.capas[2].Nombre, QStringLiteral("BORDE"));
    EXPECT_EQ(r.polilineas[0].Capa, 3);
    EXPECT_EQ(r.polilineas[1].Capa, 2);
}

TEST(Poli_Autocroquis, OrdenSustituyeLasPolilineas) {
    auto& g = prueba::Guion();
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 10, 0}});
    for (int i = 1; i <= 3; ++i) W.PtoCod[i] = QStringLiteral("BORDE");
    prueba::Poli({1, 4});
    Ejecuta_Orden(QStringLiteral("2271"));
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(Vertices(1), (V{1, 2, 3}));
    ASSERT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, QStringLiteral("BORDE"));
    EXPECT_EQ(W.PtoCapa[2], 2);
    EXPECT_EQ(W.PtoCapa[4], 1);

    // Cancelled: nothing changes. Without points: the message only.
    g.propiedades = {Respuesta_Propiedades{true, {}}};
    W.PtoCod[3] = QStringLiteral("OTRO");
    Ejecuta_Orden(QStringLiteral("2271"));
    EXPECT_EQ(Vertices(1), (V{1, 2, 3}));
    Estado_Reiniciar();
    prueba::Plano({});
    Ejecuta_Orden(QStringLiteral("2271"));
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("No hay Puntos"));
}
