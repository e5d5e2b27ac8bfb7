// What the hover leaves besides its panel: the status labels of the cursor (coordinates, terrain
// height, slope), the triangle kept for the right-button menu, the outlines of the triangles under
// the cursor, and the cross and point marker.
#include "commands/info_rapida.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "commands/sel_fixture.h"
#include "work/ventana.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/transformaciones.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

struct Etiquetas_Registro : IVentana {
    QString xyz[4] = {QStringLiteral("antes"), QStringLiteral("antes"), QStringLiteral("antes"), QStringLiteral("antes")};
    void Etiqueta_XYZ_Pon(int i, const QString& t) override { xyz[i] = t; }
};

// A terrain triangle rising 10 % eastwards, drawn twice (two overlapping triangles, 0 and 1).
struct Hover_Etiquetas : testing::Test {
    Etiquetas_Registro v;
    void SetUp() override {
        Ventana_Pon(&v);
        Dibujo_Base();
        Punto(0, 0), Punto(10, 0), Punto(0, 10);
        W.PtoZ[1] = 100, W.PtoZ[2] = 101, W.PtoZ[3] = 100;
        Triangulos({{1, 2, 3}, {1, 2, 3}});
    }
    void TearDown() override { Ventana_Pon(nullptr); }
};

// A move as the handler makes it: the point the snap found is the one under the cursor.
void hover_en(double x, double y, int32_t pto) {
    Inter.Pto_Bajo_Cursor = pto;
    Propiedades_Rapidas(x, y, pto);
}

QString pendiente_regional(double p) {
    QLocale l = QLocale::system();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Pte=") + l.toString(p, 'f', 4);
}

} // namespace

TEST_F(Hover_Etiquetas, CoordenadasCotaYPendiente) {
    hover_en(2, 2, 0);
    EXPECT_EQ(v.xyz[0], QStringLiteral("2.000, 2.000, 100.200"));
    EXPECT_EQ(v.xyz[1], QString());
    EXPECT_EQ(v.xyz[2], QString()) << "the slope shows only in a zoom window or point input";
    EXPECT_EQ(Inter.Tri_Bajo_Cursor, 1) << "the second triangle under the cursor is the one kept";
    EXPECT_EQ(Info.Tri_Hallado, -1);

    Puntero.Modo_Zoom_Ventana = -1;
    hover_en(2, 2, 0);
    EXPECT_EQ(v.xyz[2], pendiente_regional(10));
    Puntero.Modo_Zoom_Ventana = 0;

    // Off the model: the cursor's coordinates with no height; the slope label keeps nothing.
    Inter.Tri_Bajo_Cursor = -1;
    hover_en(20, 20, 0);
    EXPECT_EQ(v.xyz[0], QStringLiteral("20.000, 20.000, 0.000"));
    EXPECT_EQ(Inter.Tri_Bajo_Cursor, -1);

    // A point under the cursor gives its own coordinates; in the 3D view only a point gives any.
    hover_en(10, 0, 2);
    EXPECT_EQ(v.xyz[0], QStringLiteral("10.000, 0.000, 101.000"));
    En3D_Estado.Activa = -1;
    hover_en(20, 20, 0);
    EXPECT_EQ(v.xyz[0], QString());
}

// With the snap and the nearest-point mode off, no point and no polyline pick pending, a move
// changes nothing, not even the labels.
TEST_F(Hover_Etiquetas, SinAyudasNoCambiaNada) {
    Captura.Cercano_Activo = 0;
    hover_en(2, 2, 0);
    EXPECT_EQ(v.xyz[0], QStringLiteral("antes"));
    EXPECT_EQ(Info.Info_Activa, 0);
}

// Triangles drawn by their sides: the one described is outlined with guide lines 6 to 8, the one
// overlapping it with 3 to 5, each running round its three corners.
TEST_F(Hover_Etiquetas, ContornoDeLosTriangulos) {
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Coloreado_Opcion = 1;
    hover_en(2, 2, 0);
    const auto& g = Inter.Lineas_Guia;
    const double x[3] = {double(Pantalla_X(0)), double(Pantalla_X(10)), double(Pantalla_X(0))},
                 y[3] = {double(Pantalla_Y(0)), double(Pantalla_Y(0)), double(Pantalla_Y(10))};
    for (size_t primera : {size_t(6), size_t(3)})
        for (int i = 0; i < 3; ++i) {
            const Marca_Linea esperada{true, x[i], y[i], x[(i + 1) % 3], y[(i + 1) % 3]};
            EXPECT_EQ(g[primera + size_t(i)], esperada) << primera << ' ' << i;
        }

    for (auto& l : Inter.Lineas_Guia) l.Visible = false;
    t.MDT_Coloreado_Opcion = 0;
    hover_en(2, 2, 0);
    for (const auto& l : g) EXPECT_FALSE(l.Visible) << "filled triangles are not outlined";

    // A command's refresh of the panel shown there outlines nothing: the picture is then the
    // drawing's own.
    t.MDT_Coloreado_Opcion = 1;
    Info.Visible = true;
    Info_Al_Dia();
    EXPECT_EQ(Info.Info_Activa, -1);
    for (const auto& l : g) EXPECT_FALSE(l.Visible) << "after a command";
}

// A point under the cursor is described while polylines are shown even with the points hidden;
// its marker stands for the cross.
TEST_F(Hover_Etiquetas, PuntoConPuntosOcultos) {
    W.Ver_Flags.Puntos_Ver() = 0;
    Inter.Cruz_H.Visible = Inter.Cruz_V.Visible = true;
    hover_en(10, 0, 2);
    EXPECT_EQ(Info.Info_Activa, -1);
    EXPECT_EQ(Info.LabI[0].Caption, QStringLiteral("Punto"));
    EXPECT_FALSE(Inter.Cruz_H.Visible);
    EXPECT_FALSE(Inter.Cruz_V.Visible);
    EXPECT_EQ(Inter.Hover_Pto_Previo, 2);
}

// F5 chooses among the polylines under the cursor and F7 hands the choice over; once the pointer
// has moved onto another polyline, F7 hands over nothing.
TEST(Hover_F5_F7, LaEleccionNoSigueAOtraPolilinea) {
    Dibujo_Base();
    const int32_t a1 = Polilinea_XY({{100, 100}, {200, 100}});
    Polilinea_XY({{100, 100}, {200, 100}});
    const int32_t b = Polilinea_XY({{100, 500}, {200, 500}});
    Propiedades_Rapidas(150, 100, 0);
    ASSERT_EQ(Inter.Pol_Menu, a1);
    Info_Teclas(116);                       // F5: the other one under the cursor
    ASSERT_GT(Captura.Pol_Permutada, 0);
    Propiedades_Rapidas(150, 500, 0);
    ASSERT_EQ(Inter.Pol_Menu, b);
    Info_Teclas(118);                       // F7
    EXPECT_EQ(Inter.Pol_Pulsada, 0);
    EXPECT_EQ(Seleccion.NSelPol, 0);
}
