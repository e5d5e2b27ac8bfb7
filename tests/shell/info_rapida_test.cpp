// The hover panel: its contents for polylines, triangles, contours, texts and points, their row
// settings, its placement, and the command tag.
#include "commands/info_rapida.h"
#include "polilineas/prueba_poli.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "shell/interaccion_vista.h"
#include "commands/propiedades_rapidas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace qlm;

namespace {

void plano() {
    Doc.NDibujos = 1;
    Doc.Dibujo_Actual = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    if (W.NCapas == 0) Capa_Anade(QStringLiteral("Terreno"), -1, 255, 0);
}

int32_t cuadrado() {
    plano();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) Punto_crea(QString(), x, y, 0, QString(), 1);
    Arreglo<int32_t> v;
    v.Redim(5);
    for (int k = 1; k <= 4; ++k) v[k] = k;
    v[5] = 1;
    Pol_crea_de_Ptos(5, v, 1);
    return W.NPol;
}

} // namespace

TEST(InfoRapida, PolylineRowsAndWidth) {
    const int32_t p = cuadrado();
    Informa_Poli(p);
    EXPECT_EQ(Info.LabI[0].Caption, QStringLiteral("Polilínea 2D   "));
    EXPECT_EQ(Info.LabI[1].Caption, QStringLiteral("Nº 1") + QString(9, u' ') + QStringLiteral("Vértices  5"));
    EXPECT_EQ(Info.LabI[2].Caption, QStringLiteral("Longitud     40.000 m"));
    EXPECT_EQ(Info.LabI[3].Caption, QStringLiteral("Superficie   100.00 m2"));
    EXPECT_EQ(Info.LabI[8].Caption, QStringLiteral("Cota         0.000"));
    EXPECT_DOUBLE_EQ(Info.LabI[5].Top, 1260);
    EXPECT_NEAR(Info.Width, 4300 / 14.7 + 10, 1e-9); // about 302.5
    EXPECT_DOUBLE_EQ(Info.Height, 7 * 16);

    // Rows switched off leave the next ones at the top; a segment shorter than the whole shows.
    Fila_Rapida_Pon(9, false);
    Fila_Rapida_Pon(8, false);
    Info.Tramo_Longitud = 10;
    Informa_Poli(p);
    EXPECT_FALSE(Info.LabI[1].Visible);
    EXPECT_DOUBLE_EQ(Info.LabI[3].Top, 300);
    Fila_Rapida_Pon(8, true);
    Informa_Poli(p);
    EXPECT_EQ(Info.LabI[2].Caption, QStringLiteral("Longitud     40.000 m  (10.000 m)"));
}

TEST(InfoRapida, TrianglesContoursAndTexts) {
    plano();
    for (auto [x, y, z] : {std::tuple{0.0, 0.0, 100.0}, {10.0, 0.0, 101.0}, {0.0, 10.0, 100.0}})
        Punto_crea(QString(), x, y, z, QString(), 1);
    W.NTri = 1;
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(1);
    W.Tri1[1] = 1, W.Tri2[1] = 2, W.Tri3[1] = 3;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    W.Ver_Flags.Terreno.MDT_Coloreado_Opcion = 1;
    Informa_MDT(100.25, 1, 10.0, 0);
    EXPECT_EQ(Info.LabI[0].Caption, QStringLiteral("Triángulo 3D"));
    EXPECT_EQ(Info.LabI[2].Caption, QStringLiteral("Vértices   1,2,3"));
    EXPECT_EQ(Info.LabI[3].Caption, QStringLiteral("Cotas       100.00, 101.00, 100.00"));
    EXPECT_EQ(Info.LabI[4].Caption, QStringLiteral("Pendiente   10.00000"));
    EXPECT_EQ(Info.LabI[5].Caption, QStringLiteral("Genérica"));
    EXPECT_DOUBLE_EQ(Info.Height, (1 + 4 + 1 + 0.5) * 16);
    for (int k : {17, 26, 15, 14}) Fila_Rapida_Pon(k, false);
    Informa_MDT(100.25, 1, 0, 0);
    EXPECT_DOUBLE_EQ(Info.Height, 40); // the vertices' row alone
    W.Ver_Flags.Terreno.MDT_Coloreado_Opcion = 0;
    Informa_MDT(100.25, 1, 0, 0);
    EXPECT_EQ(Info.LabI[0].Caption, QStringLiteral("MDT"));
    EXPECT_EQ(Info.LabI[1].Caption, QStringLiteral("Cota        100.250"));

    // A contour of 120 vertices, open: no area.
    auto& cd = W.Curvado_Datos;
    cd.NCurvas = 7;
    cd.Curvas.Redim(7);
    auto& c = cd.Curvas[7];
    c.NVertices = 120;
    c.Vertices.Redim(120);
    for (int32_t i = 1; i <= 120; ++i) c.Vertices[i] = {double(i), 0.0, 250.0};
    Curva_Informa(7);
    EXPECT_EQ(Info.LabI[0].Caption, QStringLiteral("Curva Fina"));
    EXPECT_EQ(Info.LabI[1].Caption, QStringLiteral("Nº 7") + QString(8, u' ') + QStringLiteral("Vértices 120"));
    EXPECT_FALSE(Info.LabI[4].Visible);
    EXPECT_DOUBLE_EQ(Info.Width, 220);
    for (int k : {18, 19, 20, 22}) Fila_Rapida_Pon(k, false);
    Curva_Informa(7);
    EXPECT_DOUBLE_EQ(Info.Height, 48);

    W.CapaActual = 1;
    Crea_Texto(QStringLiteral("Casa"), 1, 1, 0, 2.5, QString(), 0, 0);
    Fila_Rapida_Pon(10, false);
    Fila_Rapida_Pon(11, false);
    Texto_Informa(W.NTex);
    EXPECT_EQ(Info.LabI[4].Caption, QStringLiteral("Estilo      Arial"));
    EXPECT_DOUBLE_EQ(Info.Height, 56);
}

// The worked example of the points: a point with name and code, three on the spot, all rows on.
TEST(InfoRapida, PointsOnOneSpot) {
    plano();
    for (int i = 0; i < 3; ++i) Punto_crea(QStringLiteral("P5"), 5, 5, 1.5, QStringLiteral("Arbol"), 1);
    auto& I = Inter;
    I.Ptos_Candidatos = 3;
    I.Ptos_Candidatos_Lista.Redim(3);
    for (int i = 1; i <= 3; ++i) I.Ptos_Candidatos_Lista[i] = i;
    I.Ptos_Candidatos_Indice = 2;
    Punto_Informa(1, 3);
    EXPECT_EQ(Info.LabI[0].Caption, QStringLiteral("Punto2/3"));
    EXPECT_EQ(Info.LabI[1].Caption, QStringLiteral("Nº 2") + QString(7, u' ') + QStringLiteral("Nombre: P5  Código: Arbol"));
    EXPECT_EQ(Info.LabI[2].Caption, QStringLiteral("X , Y") + QString(8, u' ') + QStringLiteral("5.000 , 5.000"));
    EXPECT_EQ(Info.LabI[3].Caption, QStringLiteral("Cota") + QString(9, u' ') + QStringLiteral("1.500"));
    EXPECT_DOUBLE_EQ(Info.LabI[5].Top, 1020);
    EXPECT_DOUBLE_EQ(Info.LinInf_Y, 1380);
    EXPECT_DOUBLE_EQ(Info.LabI[7].Top, 1540);
    EXPECT_DOUBLE_EQ(Info.Height, 124.8);
    EXPECT_GE(Info.Width, 3800 / 14.7 + 10);
    // F6 steps back through the three, wrapping below 1.
    for (int esperado : {1, 3, 2}) {
        Info_Teclas(117);
        EXPECT_EQ(I.Ptos_Candidatos_Indice, esperado);
    }
    // A position beyond the list starts again at 1.
    I.Ptos_Candidatos_Indice = 4;
    Punto_Informa(1, 3);
    EXPECT_EQ(I.Ptos_Candidatos_Indice, 1);
}

// The panel by the cursor: inside the drawing's right edge, above the cursor near the bottom;
// shown only 400 ms after the last refresh that found something.
TEST(InfoRapida, PlacementAndTheCommandTag) {
    const int32_t p = cuadrado();
    auto& v = W.Vista_Estado;
    v.Escala = 0.1, v.X0 = -50, v.Y0 = -1, v.K = 1, v.Ancho_Pantalla = 600, v.Alto_Pantalla = 400;
    W.Ver_Flags.Polilineas_Ver = 1;
    Captura.Cercano_Activo = -1;
    Propiedades_Rapidas(5.0, 0.0, 0); // on the square's bottom side, near the drawing's bottom
    EXPECT_EQ(Inter.Pol_Menu, p);
    EXPECT_EQ(Info.Info_Activa, -1);
    EXPECT_FALSE(Info.Visible);
    EXPECT_TRUE(Info.Reloj);
    const double py = 400 - 10;  // the cursor row of y = 0, 10 pixels above the bottom
    EXPECT_DOUBLE_EQ(Info.Top, py - Info.Height - 30 + 25);
    timerInf_Timer();
    EXPECT_TRUE(Info.Visible);
    Propiedades_Rapidas(40.0, 40.0, 0);  // nothing there
    EXPECT_FALSE(Info.Visible);

    Inter.Informa_Texto = QString(20, u'x');
    Informa_Coloca(550, 100);
    EXPECT_DOUBLE_EQ(Info.Icono_Left, 500 + 29);
    EXPECT_DOUBLE_EQ(Info.Icono_Top, 55);
}

// A command tag that would run past the drawing's right edge is drawn whole against it.
TEST(InfoRapida, TagKeptWholeAtTheRightEdge) {
    QImage img(300, 120, QImage::Format_RGB32);
    img.fill(Qt::black);
    Inter.Informa_Texto = QStringLiteral("Indica un punto...");
    Info.Tag_Visible = true;
    Info.Icono_Visible = false;
    Info.Tag_Left = 280;
    Info.Tag_Top = 50;
    {
        QPainter p(&img);
        Interaccion_Pinta(p);
    }
    Info.Tag_Visible = false;
    const QColor fondo(0, 0, 128);
    EXPECT_EQ(QColor(img.pixel(297, 51)), fondo);
    EXPECT_EQ(QColor(img.pixel(240, 51)), fondo) << "the tag's start moved left of where it was placed";
}

// The panel shown over a polyline describes it as the click that changed it left it, without
// waiting for the cursor to move; when the change leaves nothing there, the panel goes.
TEST(InfoRapida, RefreshedByTheClickThatChangesWhatItShows) {
    prueba::Dibujo_Puntos({});
    for (int i = 0; i < 4; ++i) Punto_crea(QString(), 100.0 * i, 300, 0, QString(), 1);
    prueba::Poli({1, 2, 3, 4});
    W.Ver_Flags.Polilineas_Ver = 1;
    Captura.Cercano_Activo = -1;
    Fila_Rapida_Pon(9, true);
    Fila_Rapida_Pon(8, true);
    const auto clic_quieto = [](double x, double y) {
        Raton_Baja(1, 0, Pantalla_X(x), Pantalla_Y(y));
        Raton_Sube(1, 0, Pantalla_X(x), Pantalla_Y(y));
    };
    // A vertex put into the segment 2-3 under the panel.
    Ejecuta_Orden(QStringLiteral("2235"));
    prueba::Clic(150, 301);
    timerInf_Timer();
    ASSERT_TRUE(Info.Visible);
    EXPECT_TRUE(Info.LabI[1].Caption.endsWith(QStringLiteral("Vértices  4")));
    EXPECT_TRUE(Info.LabI[2].Caption.endsWith(QStringLiteral("(100.000 m)")));
    const double arriba = Info.Top, izquierda = Info.Left;
    clic_quieto(160, 300);
    ASSERT_EQ(W.Poli_Datos[1].NVertices, 5);
    ASSERT_TRUE(Info.Visible);
    EXPECT_TRUE(Info.LabI[1].Caption.endsWith(QStringLiteral("Vértices  5"))) << Info.LabI[1].Caption.toStdString();
    EXPECT_TRUE(Info.LabI[2].Caption.endsWith(QStringLiteral("(60.000 m)"))) << Info.LabI[2].Caption.toStdString();
    EXPECT_EQ(QPointF(Info.Left, Info.Top), QPointF(izquierda, arriba)) << "it stays where it was";

    // The polyline deleted: nothing is left to describe there.
    Ejecuta_Orden(QStringLiteral("2221"));
    Raton_Mueve(0, 0, Pantalla_X(250), Pantalla_Y(301));
    timerInf_Timer();
    ASSERT_TRUE(Info.Visible);
    clic_quieto(250, 301);
    ASSERT_EQ(W.NPol, 0);
    EXPECT_FALSE(Info.Visible);
}
