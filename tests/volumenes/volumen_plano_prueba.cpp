// The terrain model inside a closed polyline against a horizontal plane.
#include "commands/iniciar.h"
#include "modelos_prueba.h"
#include "polilineas/prueba_poli.h"
#include "terrain/volumen_plano.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// z = x over the square 0..10 in two triangles, and the square's outline as polyline 1.
void modelo_rampa() {
    Dibujo_Puntos({{0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}});
    W.NTri = 1;
    W.Tri1.Redim(1), W.Tri2.Redim(1), W.Tri3.Redim(1);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    W.Tri1[1] = 1, W.Tri2[1] = 3, W.Tri3[1] = 4;
    W.Ver_Flags.Polilineas_Ver = 1;
    Poli({1, 2, 3, 4, 1});
}

} // namespace

TEST(Volumen_Plano, TriangulosEnteros) {
    const Modelo_Propio m = Cuadricula(0, 0, 10, 1, [](double x, double) { return x; });
    const std::vector<double> px{0, 0, 10, 10, 0, 0}, py{0, 0, 0, 10, 10, 0};
    const std::vector<int32_t> dentro = Triangulos_En_Poligono(m.Vista(), px, py, 5);
    EXPECT_EQ(dentro, (std::vector<int32_t>{0, 1}));
    struct Caso {
        double plano, neto, desmonte, terraplen;
    };
    // A triangle crossing the plane is not split: it counts on the side of its mean height.
    for (const Caso& c : {Caso{0, 500, 500, 0}, Caso{5, 0, 250.0 / 3, -250.0 / 3}, Caso{20, -1500, 0, -1500}}) {
        const Volumen_Plano_Sumas s = Volumen_Contra_Plano(m.Vista(), dentro, c.plano);
        EXPECT_NEAR(s.Neto, c.neto, 1e-9) << c.plano;
        EXPECT_NEAR(s.Desmonte, c.desmonte, 1e-9) << c.plano;
        EXPECT_NEAR(s.Terraplen, c.terraplen, 1e-9) << c.plano;
        EXPECT_DOUBLE_EQ(s.Area_Triangulos, 100);
    }
    // A polygon over the left half holds the test point of the second triangle only.
    const std::vector<double> qx{0, 0, 5, 5, 0, 0}, qy{0, 0, 0, 10, 10, 0};
    EXPECT_EQ(Triangulos_En_Poligono(m.Vista(), qx, qy, 5), (std::vector<int32_t>{1}));
}

TEST(Volumen_Plano, ListadoDeNueveLineas) {
    Volumen_Plano_Sumas s;
    s.Neto = 0, s.Desmonte = 250.0 / 3, s.Terraplen = -250.0 / 3, s.Area_Triangulos = 100;
    EXPECT_EQ(Volumen_Plano_Listado(7, 100, 5, s),
              "Polilínea nº  7     \r\n"
              "Superficie real            =\t            100.00\t m2\r\n"
              "Superficie por triangulos  =\t            100.00\t m2\r\n"
              "Error de superficie        =\t              0.00\t m2\r\n"
              "Plano de comparación       =\t              5.00\t m\r\n"
              "\r\n"
              "VOLUMEN TOTAL              =\t             0.000\t m3\r\n"
              "VOLUMEN EN DESMONTE        =\t            83.333\t m3\r\n"
              "VOLUMEN EN TERRAPLEN       =\t            83.333\t m3");
}

TEST(Volumen_Plano, OrdenConSuPlanoRecordado) {
    modelo_rampa();
    Ejecuta_Orden(QStringLiteral("5302"));
    EXPECT_EQ(Inter.Orden_Actual, "Volumen_Poli");
    Guion().entradas.push_back("5,0");
    Clic(5, 0);
    ASSERT_FALSE(Guion().mostrados.empty());
    const auto& m = Guion().mostrados.back();
    EXPECT_EQ(m.titulo, "Volumen Polilínea:");
    EXPECT_TRUE(m.texto.contains("VOLUMEN EN DESMONTE        =\t            83.333\t m3"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // The next run proposes the plane of the last one; an empty answer shows nothing.
    Ejecuta_Orden(QStringLiteral("5302"));
    Clic(5, 0);
    EXPECT_TRUE(Guion().mostrados.back().texto.contains("Plano de comparación       =\t              5.00\t m"));
    const size_t n = Guion().mostrados.size();
    Ejecuta_Orden(QStringLiteral("5302"));
    Guion().entradas.push_back("");
    Clic(5, 0);
    EXPECT_EQ(Guion().mostrados.size(), n + 1);
    EXPECT_EQ(Guion().mostrados.back().tipo, "entrada");
}

TEST(Volumen_Plano, PolilineaAbiertaYSinModelo) {
    modelo_rampa();
    // Ends sharing only their X close the outline; ends sharing nothing do not.
    Punto_crea(QString(), 0, 3, 0, QString(), 1);
    const int32_t casi = Poli({1, 2, 3, 5});
    const int32_t abierta = Poli({2, 3, 4});
    QString listado;
    Volumen_Polilinea_Plano(casi, listado);
    EXPECT_FALSE(listado.isEmpty());
    listado.clear();
    Volumen_Polilinea_Plano(abierta, listado);
    EXPECT_TRUE(listado.isEmpty());
    EXPECT_EQ(Guion().mostrados.back().texto, "La polilinea nº3 no está cerrada ");
    W.NTri = -1;
    Volumen_Polilinea_Plano(1, listado);
    EXPECT_EQ(Guion().mostrados.back().texto, "No hay MDT creado");
    EXPECT_EQ(Guion().mostrados.back().titulo, "Volumen Polilínea:");
}
