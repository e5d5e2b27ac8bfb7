// Triangles deleted and selected: the whole model, around a point, along a line, inside or
// outside a polyline; the perimeter picked from a polyline.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "work/seleccion_estado.h"
#include "terrain/tri_elimina.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// 100 m square in 4 x 4 cells (32 triangles), points 1..25 row by row from the south-west.
void modelo_triangulos() {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 100, 4, [](double x, double y) { return x + y; });
}

int32_t pt(int i, int j) { return 1 + j * 5 + i; }

} // namespace

TEST(Triangulacion_Elimina, PreguntaConElNumeroDeTriangulos) {
    modelo_triangulos();
    W.Curvado_Datos.NCurvas = 3;
    Guion().respuestas = {msg::RespNo};
    Ejecuta_Orden(QStringLiteral("2621"));
    EXPECT_EQ(W.NTri, 31);
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("¿Quieres eliminar  32 triángulos existentes y 3 curvas ?"));
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Eliminar Triangulación:"));
    Guion().respuestas = {msg::RespSi};
    Ejecuta_Orden(QStringLiteral("2621"));
    EXPECT_EQ(W.NTri, -1);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);
    // Nothing is left to delete.
    Ejecuta_Orden(QStringLiteral("2621"));
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No hay MDT creado"));
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Eliminar todos los triángulos:"));
    // One triangle is a model of its own: the question counts it.
    Estado_Reiniciar();
    Obra_MDT();
    Malla_Cuadrada(0, 0, 10, 1, [](double, double) { return 0.0; });
    W.NTri = 0;
    Guion().respuestas = {msg::RespSi};
    Ejecuta_Orden(QStringLiteral("2621"));
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("¿Quieres eliminar  1 triángulos existentes?"));
    EXPECT_EQ(W.NTri, -1);
}

// Code 2624: each click takes the triangles around the point nearest to it; the command stays.
TEST(Tri_Elimina_por_ver, LosTriangulosDelPuntoPulsado) {
    modelo_triangulos();
    W.Curvado_Datos.NCurvas = 2;
    Ejecuta_Orden(QStringLiteral("2624"));
    Clic(51, 49);                          // point (50, 50): six triangles
    EXPECT_EQ(W.NTri, 25);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);
    for (int32_t t = 0; t <= W.NTri; ++t)
        EXPECT_TRUE(W.Tri1[t] != pt(2, 2) && W.Tri2[t] != pt(2, 2) && W.Tri3[t] != pt(2, 2));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Tri_Elimina_por_ver"));
    Clic(0, 0);                            // a corner where a diagonal starts: two triangles
    EXPECT_EQ(W.NTri, 23);
}

// Code 2627: the triangles a line cuts go; a line along sides and through corners cuts only the
// triangles it runs inside; a line that cuts everything leaves no model.
TEST(Tri_Elimina_por_Alineacion, LosTriangulosQueCortaLaLinea) {
    const struct {
        double x1, y1, x2, y2;
        int32_t quedan;
    } casos[] = {
        {5, 60, 95, 60, 24},               // across one row of cells: 8 triangles
        {0, 50, 100, 50, 32},              // along the sides of a row: none
        {0, 0, 100, 100, 32},              // along the diagonals of the cells: none
        {0, 25, 100, 75, 28},              // from corner to corner through (50, 50): one triangle a cell
        {-10, -10, 110, 110, 32},
    };
    for (const auto& c : casos) {
        Estado_Reiniciar();
        modelo_triangulos();
        Tri_elimina_por_alineacion(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(W.NTri + 1, c.quedan) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    // By clicks: two lines cut every triangle between them, then nothing is left.
    Estado_Reiniciar();
    modelo_triangulos();
    Ejecuta_Orden(QStringLiteral("2627"));
    Clic(0.5, 100);
    Clic(100, 0.5);
    EXPECT_LT(W.NTri, 31);
    for (double y = 5; y < 100; y += 10) Tri_elimina_por_alineacion(-1, y, 101, y + 1e-3);
    EXPECT_EQ(W.NTri, -1);
}

// Code 2628: the triangles a line from one corner to another runs through become the selection,
// outlined by a polyline; the triangles that only touch the picked corners stay out.
TEST(Tri_Cambia_por_Alineacion, SeleccionYContorno) {
    modelo_triangulos();
    Ejecuta_Orden(QStringLiteral("2628"));
    Clic(50, 25);
    Clic(75, 75);                          // (2, 1) to (3, 3): a knight's move across two cells
    const auto& s = Seleccion;
    ASSERT_EQ(s.NSelTri, 2);               // one triangle in each cell
    EXPECT_EQ(s.SelTri.Limite_Superior(), 2);
    for (int k = 2; k <= s.NSelTri; ++k) EXPECT_LT(s.SelTri[k - 1], s.SelTri[k]);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Ver_Flags.Polilineas_Ver, 1);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

// Codes 2626 and 2625: the triangles inside, or outside, the picked closed polyline.
TEST(Tri_Eli_Ext_Pol, DentroOFuera) {
    const struct {
        const char* codigo;
        double area;
    } casos[] = {{"2626", 7500}, {"2625", 2500}};
    for (const auto& c : casos) {
        Estado_Reiniciar();
        modelo_triangulos();
        Polilinea({pt(1, 1), pt(3, 1), pt(3, 3), pt(1, 3), pt(1, 1)});
        Ejecuta_Orden(QString::fromUtf8(c.codigo));
        EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Tri_Eli_Ext_Pol"));
        Clic(75, 50);                      // on the polyline's east side
        EXPECT_NEAR(Area_Modelo(), c.area, 1e-6) << c.codigo;
        EXPECT_TRUE(Inter.Orden_Actual.isEmpty()) << c.codigo;
    }
}

// Code 2629: a polyline closed in X, Y and Z becomes the perimeter and the command ends; one
// closed in plan only is refused and the command waits for another.
TEST(Pol_Perimetro, SoloCerradaEnXYZ) {
    for (bool en_z : {false, true}) {
        Estado_Reiniciar();
        modelo_triangulos();
        const int32_t fin = en_z ? pt(0, 0) : Punto_Z(0, 0, 7);
        const int32_t pol = Polilinea({pt(0, 0), pt(4, 0), pt(4, 4), pt(0, 4), fin});
        Ejecuta_Orden(QStringLiteral("2629"));
        Clic(100, 50);
        EXPECT_EQ(W.Poli_Datos[pol].Vertices[0], en_z ? -200 : 0);
        EXPECT_EQ(Inter.Orden_Actual.isEmpty(), en_z);
        if (!en_z)
            EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("La polilínea seleccionada, nº 1, no está cerrada")});
    }
}
