// Slope arrows and the slope map, the arrows file, the arc through three points and the 3D
// surface of the model.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "commands/mdt_superficie.h"
#include "work/fichero_estado.h"
#include "exchange/arco_dxf.h"
#include "view/flechas_pendiente.h"
#include "view/pinta_flechas.h"
#include "work/pintores_estado.h"
#include "work/vista.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Flecha_Pendiente, FormaYSentido) {
    Flecha_Pendiente f;
    // Falling to the north (z = 10 - y / 5): a north-south shaft across the centroid, the head at
    // the north end.
    ASSERT_TRUE(Flecha_Pendiente_Calcula(0, 0, 10, 30, 5, 9, 10, 30, 4, 0.1, f));
    const double gx = 40.0 / 3, gy = 35.0 / 3;
    EXPECT_NEAR(f.Ax, gx, 1e-6);
    EXPECT_NEAR(f.Bx, gx, 1e-6);
    EXPECT_NEAR((f.Ay + f.By) / 2, gy, 1e-6);
    ASSERT_TRUE(f.Cabeza);
    EXPECT_GT(f.Ky, std::max(f.Ay, f.By));
    EXPECT_NEAR(f.Kx, gx, 1e-6);
    // Inside the triangle: the shaft reaches two thirds of the way to the nearest side.
    EXPECT_GE(std::min(f.Ay, f.By), 0);
    // Head 2 m long at 0.1 m a pixel, half as wide.
    EXPECT_NEAR(std::hypot(f.S1x - f.S2x, f.S1y - f.S2y), 1.0, 1e-9);

    // No arrow: a side under 0.03 m, a level triangle.
    EXPECT_FALSE(Flecha_Pendiente_Calcula(0, 0, 0, 0.02, 0, 1, 0.01, 5, 2, 0.1, f));
    EXPECT_FALSE(Flecha_Pendiente_Calcula(0, 0, 5, 30, 0, 5, 15, 30, 5, 0.1, f));
    // Ends of the arrow within 0.0003 of one height: none either.
    EXPECT_FALSE(Flecha_Pendiente_Calcula(0, 0, 0, 1, 0, 0, 0.5, 1, 0.0002, 0.001, f));

    // A small triangle seen from far: the shaft stays, the head (under a pixel) goes.
    ASSERT_TRUE(Flecha_Pendiente_Calcula(0, 0, 1, 0.3, 0, 1, 0.15, 0.3, 0, 10, f));
    EXPECT_FALSE(f.Cabeza);
}

// The arc through three points as an exchange format wants it: counter-clockwise from A1 to A3,
// so a clockwise turn hands the angles over swapped.
TEST(Arco_DXF_Tres_Puntos, CentroRadioYAngulos) {
    const struct {
        double x1, y1, x2, y2, x3, y3, cx, cy, r, a1, a3;
    } casos[] = {
        {0, 0, 1, 1, 2, 0, 1, 0, 1, 360, 180},           // clockwise: the upper half
        {2, 0, 1, 1, 0, 0, 1, 0, 1, 360, 180},           // the same arc drawn the other way
        {0, 0, 1, -1, 2, 0, 1, 0, 1, 180, 360},          // counter-clockwise: the lower half
        {0, 0, 1, 0, 0, 1, 0.5, 0.5, std::sqrt(0.5), 225, 135},
        {0, 0, 1, 0.00005, 2, 0.00009, 0, 0, 100000, 0, 0},
        {0, 0, 1, 1, 2, 2, 0, 0, 100000, 0, 0},
    };
    for (const auto& c : casos) {
        const Arco_Tres_Puntos a = Arco_DXF_Tres_Puntos(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
        EXPECT_NEAR(a.CX, c.cx, 1e-7);
        EXPECT_NEAR(a.CY, c.cy, 1e-7);
        EXPECT_NEAR(a.R, c.r, 1e-7);
        EXPECT_NEAR(a.A1, c.a1, 1e-6);
        EXPECT_NEAR(a.A3, c.a3, 1e-6);
    }
}

namespace {

// Two triangles over a 30 m square falling to the north.
void modelo_pendiente() {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 30, 1, [](double, double y) { return 20 - y / 3; });
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    Pic_Dibujo().Redimensiona(800, 1000);
}

} // namespace

// The painting pass hands one segment (attribute 1) and one filled head per arrow to the DXF lists
// while they collect; code 4315 switches the map on and off and forces it off without a model.
TEST(Mapa_Pendientes, ListasYConmutador) {
    modelo_pendiente();
    Pintores.Lista_Lineas.clear();
    Pintores.Lista_Triangulos.clear();
    Pintores.Lista_Lineas_Activa = -1;
    MDT_Flechas_Pendiente(Pic_Dibujo(), 0);
    Pintores.Lista_Lineas_Activa = 0;
    ASSERT_EQ(Pintores.Lista_Lineas.size(), 2u);
    ASSERT_EQ(Pintores.Lista_Triangulos.size(), 2u);
    for (const auto& l : Pintores.Lista_Lineas) {
        EXPECT_EQ(l.Capa, 1);
        EXPECT_NEAR(l.X1, l.X2, 0.01);     // north-south shafts
    }
    Pintores.Lista_Lineas.clear();
    Pintores.Lista_Triangulos.clear();

    Pic_Dibujo().Cls();
    const QImage antes = Pic_Dibujo().Imagen().copy();
    Ejecuta_Orden(QStringLiteral("4315"));
    EXPECT_EQ(W.Ver_Flags.Terreno.Mapa_Pendientes, 1);
    EXPECT_NE(Pic_Dibujo().Imagen(), antes);     // painted over the picture at once
    Ejecuta_Orden(QStringLiteral("4315"));
    EXPECT_EQ(W.Ver_Flags.Terreno.Mapa_Pendientes, 0);

    Estado_Reiniciar();
    Obra_MDT();
    W.Ver_Flags.Terreno.Mapa_Pendientes = 1;
    Ejecuta_Orden(QStringLiteral("4315"));
    EXPECT_EQ(W.Ver_Flags.Terreno.Mapa_Pendientes, 0);
}

// "Flechas.txt": counts, then segments and triangles in print zones of 14 characters.
TEST(Flechas_Texto, ZonasDeCatorce) {
    const std::vector<Lista_Linea> l = {{500.25, 4000, 510, 4001.5, 1}};
    const std::vector<Lista_Triangulo> t = {{1, 2, 3, 4, 5, 6, -7}};
    const QString pad = QString(11, u' ');
    EXPECT_EQ(Flechas_Texto(l, t),
              QStringLiteral(" 1 ") + pad + QStringLiteral(" 1 \r\n") +
                  QStringLiteral(" 1 ") + pad + QStringLiteral("500.250       4000.000      510.000       4001.500\r\n") +
                  QStringLiteral("-7 ") + pad +
                  QStringLiteral("1.000         2.000         3.000         4.000         5.000         6.000\r\n"));
    EXPECT_EQ(Flechas_Texto({}, {}), QStringLiteral(" 0 ") + pad + QStringLiteral(" 0 \r\n"));

    // Written in the program's folder, replaced each time: texts that draw nothing leave one line.
    Obra_MDT();
    QFile f(QDir(Carpeta_Programa()).filePath(QStringLiteral("Flechas.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    ASSERT_TRUE(FlechasyLineas());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(" 0             0 \r\n"));
    EXPECT_EQ(Pintores.Lista_Lineas_Activa, 0);
}

// Code 5306: model z = x over a 10 m square in two triangles.
TEST(MDT_Superficie_3D, TotalesYDiferencia) {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 10, 1, [](double x, double) { return x; });
    Ejecuta_Orden(QStringLiteral("5306"));
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Superficie 3D del MDT:"));
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("Superficie en 2D =       100.00 m2\r\n"
                                                            "Superficie en 3D =       141.42 m2\r\n"
                                                            "Diferencia       =        41.42 m2"));
    // A needle and a repeated corner add nothing and stop nothing.
    W.Tri3[1] = W.Tri1[1];
    MDT_Superficie_3D();
    EXPECT_TRUE(Guion().mostrados.back().texto.startsWith(QStringLiteral("Superficie en 2D =        50.00 m2")))
        << Guion().mostrados.back().texto.toStdString();
    EXPECT_TRUE(Guion().informes.empty());

    Estado_Reiniciar();
    Obra_MDT();
    Ejecuta_Orden(QStringLiteral("5306"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("No hay mdt"));
}
