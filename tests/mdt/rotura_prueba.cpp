// Breaklines forced by hand into the active drawing's model: a polyline drawn point by point
// (code 2655), a polyline's sides, the inside of a closed polyline emptied, a segment between two
// typed point numbers; and the temporary model of chosen points.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "work/limpieza.h"
#include "terrain/rotura_mdt.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

bool es_lado_rotura(int32_t a, int32_t b) {
    for (int32_t t = 0; t <= W.NTri; ++t) {
        const int32_t c[3] = {W.Tri1[t], W.Tri2[t], W.Tri3[t]};
        if (std::count(c, c + 3, a) && std::count(c, c + 3, b)) return true;
    }
    return false;
}

// A square of 100 m in 5 x 5 cells, z = x / 10 + y / 20.
void modelo_rotura() {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 100, 5, [](double x, double y) { return x / 10 + y / 20; });
}

} // namespace

// Code 2655: every side of the polyline drawn point by point goes into the model as it is drawn;
// points made by clicks on empty ground take the model's height.
TEST(Rotura_Orden, PolilineaDibujadaEntraEnElModelo) {
    modelo_rotura();
    W.Curvado_Datos.NCurvas = 3;
    const int32_t area = int32_t(Area_Modelo());
    Ejecuta_Orden(QStringLiteral("2655"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("CreaPolirotura"));
    Clic(13, 17);
    Clic(71, 33);
    Clic(44, 88);
    ASSERT_EQ(W.NPol, 1);
    const Poli_Datos& p = W.Poli_Datos[1];
    ASSERT_EQ(p.NVertices, 3);
    for (int v = 2; v <= 3; ++v) EXPECT_TRUE(es_lado_rotura(p.Vertices[v - 1], p.Vertices[v])) << v;
    EXPECT_NEAR(W.PtoZ[p.Vertices[1]], 1.3 + 0.85, 1e-9);
    EXPECT_EQ(int32_t(Area_Modelo() + 0.5), area);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);
}

TEST(Rotura_Orden, SinModeloNoEmpieza) {
    Obra_MDT();
    Ejecuta_Orden(QStringLiteral("2655"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

// The sides of a polyline, and what the model cannot take: a side that leaves it is refused
// with a message, the others go in.
TEST(MDT_Inserta_Polilinea, LadosDentroYFuera) {
    modelo_rotura();
    const int32_t a = Punto_Z(12, 12, 1), b = Punto_Z(62, 71, 1), c = Punto_Z(150, 71, 1);
    const int32_t pol = Polilinea({a, b, c});
    MDT_Inserta_Polilinea(pol, 0);
    EXPECT_TRUE(es_lado_rotura(a, b));
    EXPECT_FALSE(es_lado_rotura(b, c));
    ASSERT_EQ(Guion().Textos().size(), 1);
    EXPECT_EQ(Guion().Textos()[0], QStringLiteral("Un tramo de la línea de rotura sale del MDT y no se ha insertado"));
    // Without a model the polyline is refused.
    Estado_Reiniciar();
    Obra_MDT();
    Dialogos_Guion_Instala();
    MDT_Inserta_Polilinea(1, 0);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("No hay MDT")});
}

// A side through a corner of the model (away from the model's own sides) goes in as two pieces
// split at that corner, with no triangle left flat along it, whichever way the binary values of
// the coordinates lean: on a lattice of whole millimetres, and on one of tenths of a millimetre,
// whose corners lie on the side but round off it to the millimetre.
TEST(MDT_Inserta_Polilinea, LadoPorUnaEsquinaSePartePorElla) {
    struct Caso {
        int i0, j0, i1, j1, im, jm;
    };
    struct Red {
        double unidad;
        int64_t x0, xi, xj, y0, yj, yi;
    };
    for (const Red& r : {Red{1000, 123, 20011, 7, 456, 19993, -5}, Red{10000, 1234, 200113, 71, 4567, 199931, -53}})
    for (const Caso& c : {Caso{0, 1, 4, 3, 2, 2}, {1, 0, 3, 4, 2, 2}, {0, 0, 4, 2, 2, 1}, {1, 0, 5, 2, 3, 1}, {0, 1, 2, 5, 1, 3},
                          {0, 2, 4, 4, 2, 3}}) {
        SCOPED_TRACE(testing::Message() << r.unidad << ": " << c.i0 << c.j0 << c.i1 << c.j1);
        Estado_Reiniciar();
        Obra_MDT();
        const int32_t base = Malla_Cuadrada(0, 0, 100, 5, [](double x, double) { return x / 1000; });
        const auto p = [&](int i, int j) { return base + j * 6 + i; };
        // The lattice sheared on whole units far from the origin, each coordinate the double
        // nearest its units.
        for (int j = 0; j <= 5; ++j)
            for (int i = 0; i <= 5; ++i) {
                W.PtoX[p(i, j)] = 500000 + double(r.x0 + r.xi * i + r.xj * j) / r.unidad;
                W.PtoY[p(i, j)] = 4000000 + double(r.y0 + r.yj * j + r.yi * i) / r.unidad;
            }
        const double area = Area_Modelo();
        const int32_t pol = Polilinea({p(c.i0, c.j0), p(c.i1, c.j1)});
        MDT_Inserta_Polilinea(pol, 0);
        EXPECT_TRUE(Guion().Textos().isEmpty());
        EXPECT_TRUE(es_lado_rotura(p(c.i0, c.j0), p(c.im, c.jm)));
        EXPECT_TRUE(es_lado_rotura(p(c.im, c.jm), p(c.i1, c.j1)));
        int32_t planos = 0;
        const auto mm = [](double v) { return std::llround(v * 1000); };
        for (int32_t t = 0; t <= W.NTri; ++t) {
            const int32_t a = W.Tri1[t], b = W.Tri2[t], d = W.Tri3[t];
            planos += (mm(W.PtoX[b]) - mm(W.PtoX[a])) * (mm(W.PtoY[d]) - mm(W.PtoY[a])) ==
                      (mm(W.PtoY[b]) - mm(W.PtoY[a])) * (mm(W.PtoX[d]) - mm(W.PtoX[a]));
        }
        EXPECT_EQ(planos, 0);
        for (int32_t t = 0; t <= W.NTri; ++t) EXPECT_GT(Area_Plana(t), 1) << t;
        EXPECT_NEAR(Area_Modelo(), area, 1e-6);
    }
}

// The inside of a closed polyline: its sides forced, then the triangles inside deleted.
TEST(Pol_Interior_Elimina, VaciaElInterior) {
    modelo_rotura();
    const double antes = Area_Modelo();
    const int32_t a = Punto_Z(30, 30, 0), b = Punto_Z(70, 30, 0), c = Punto_Z(70, 70, 0), d = Punto_Z(30, 70, 0);
    const int32_t cerrada = Polilinea({a, b, c, d, a});
    Pol_Interior_Elimina(cerrada);
    EXPECT_NEAR(Area_Modelo(), antes - 1600, 1e-6);
    const int32_t abierta = Polilinea({a, b, c});
    Guion().mostrados.clear();
    Pol_Interior_Elimina(abierta);
    ASSERT_EQ(Guion().mostrados.size(), 1u);
    EXPECT_EQ(Guion().mostrados[0].texto, QStringLiteral("La polilinea nº 2 no está cerrada "));
    EXPECT_EQ(Guion().mostrados[0].titulo, QStringLiteral("Eliminar interior polilínea"));
}

// Typed point numbers are checked before anything is forced.
TEST(MDT_Ruptura_2P, NumerosComprobados) {
    modelo_rotura();
    const struct {
        const char *uno, *dos;
        const char* mensaje;
    } casos[] = {
        {"x", "3", "El punto x no existe: escribe un nº entre 1 y 36"},
        {"0", "3", "El punto 0 no existe: escribe un nº entre 1 y 36"},
        {"4", "37", "El punto 37 no existe: escribe un nº entre 1 y 36"},
        {"4", "4", "Los dos puntos tienen que ser diferentes"},
    };
    for (const auto& c : casos) {
        Guion().mostrados.clear();
        Guion().entradas = {QString::fromUtf8(c.uno), QString::fromUtf8(c.dos)};
        MDT_Ruptura_2P();
        EXPECT_EQ(Guion().Textos(), QStringList{QString::fromUtf8(c.mensaje)}) << c.uno << " " << c.dos;
    }
    // Points 1 (0, 0) and 15 (40, 40) are not joined yet; afterwards they are.
    ASSERT_FALSE(es_lado_rotura(2, 15));
    Guion().entradas = {QStringLiteral("2"), QStringLiteral("15")};
    MDT_Ruptura_2P();
    EXPECT_TRUE(es_lado_rotura(2, 15));
}

// The band profile's temporary model: only the listed points on layers that are on and with a
// band value of at most 1.
TEST(Triangulate, SoloLosPuntosElegidos) {
    Obra_MDT();
    Capa_Anade(QStringLiteral("Apagada"), 0, 0, 0);
    const double xy[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {20, 5}};
    for (const auto& p : xy) Punto_Z(p[0], p[1], 0);
    W.PtoCapa[5] = 2;
    Arreglo<int32_t> i;
    Arreglo<double> banda;
    i.Redim(6), banda.Redim(6);
    for (int32_t k = 1; k <= 6; ++k) i[k] = k, banda[k] = k == 6 ? 1.5 : 1.0;
    Triangulate(6, i, banda);
    EXPECT_EQ(W.NTri, 1);
    for (int32_t t = 0; t <= W.NTri; ++t)
        for (int32_t v : {W.Tri1[t], W.Tri2[t], W.Tri3[t]}) EXPECT_TRUE(v >= 1 && v <= 4) << v;
}
