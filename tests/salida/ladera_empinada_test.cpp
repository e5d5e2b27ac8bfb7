// The steep hillside the page tests print is what they need: ground of 30 to 50 % slopes, a
// second curve whose circular arc is about 5 m long (its station labels crowd), and a grade line
// whose second vertex is a crest.
#include "hojas_prueba.h"
#include "ladera_prueba.h"

#include "model/arbol_navega.h"
#include "road/rasante_obra.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Ladera_Empinada, LaderaCurvaCortaYCambioDeRasante) {
    ladera_con_carretera(Ladera_Empinada);
    std::vector<double> pendientes;
    for (int32_t t = 0; t < Triangulos_Cuenta(W); ++t) {
        const int32_t a = W.Tri1[t], b = W.Tri2[t], c = W.Tri3[t];
        const double ux = W.PtoX[b] - W.PtoX[a], uy = W.PtoY[b] - W.PtoY[a], uz = W.PtoZ[b] - W.PtoZ[a];
        const double vx = W.PtoX[c] - W.PtoX[a], vy = W.PtoY[c] - W.PtoY[a], vz = W.PtoZ[c] - W.PtoZ[a];
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        pendientes.push_back(std::hypot(nx, ny) / std::fabs(nz));
    }
    ASSERT_GT(pendientes.size(), 1000u);
    std::sort(pendientes.begin(), pendientes.end());
    EXPECT_GE(pendientes[pendientes.size() / 10], 0.28);
    EXPECT_LE(pendientes[pendientes.size() * 9 / 10], 0.52);

    M_Dibujo(QStringLiteral("D"), dibujo_de(QStringLiteral("Rasante Eje 1")));
    // The stations of the second curve's arc, from its station labels.
    std::vector<double> re, rs;
    for (int32_t i = 1; i <= W.NTex; ++i) {
        if (W.Texto_Datos[i].Texto == QLatin1String("R.E.")) re.push_back(W.Texto_Datos[i].X);
        if (W.Texto_Datos[i].Texto == QLatin1String("R.S.")) rs.push_back(W.Texto_Datos[i].X);
    }
    ASSERT_EQ(re.size(), 2u);
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_NEAR(rs[1] - re[1], 5, 1);
    // The grade line: rising, then hardly at all past its second vertex.
    for (int32_t i = 1; i <= W.NPol; ++i) {
        const Poli_Datos& p = W.Poli_Datos[i];
        if (p.Vertices[0] != Tipo_Rasante_Pol) continue;
        ASSERT_EQ(p.NVertices, 5);
        const auto pendiente = [&](int a) {
            const int32_t u = p.Vertices[a], v = p.Vertices[a + 1];
            return (W.PtoY[v] - W.PtoY[u]) / (W.PtoX[v] - W.PtoX[u]);
        };
        EXPECT_GT(pendiente(1), 0.05);
        EXPECT_LT(pendiente(2), pendiente(1) - 0.05);
    }
}
