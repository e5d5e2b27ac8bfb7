#include "pinta_prueba.h"
#include "prueba_util.h"
#include "view/pinta_geometria.h"
#include "view/pinta_polilineas.h"
#include "view/pintores.h"
#include "view/perfil_rasante.h"
#include "view/marcas.h"

#include <QPainter>
#include <QRectF>
#include <vector>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Pol_Saca, SkipsVerticesWithoutPointAndDrawsNothingWithoutScale) {
    Vista_Pon();
    for (int k = 1; k <= 7; ++k) Punto(10 * k, 10);
    Polilinea({5, 0, 7});
    std::vector<QPointF> pts;
    auto c = pinta::Conversor::Actual();
    ASSERT_EQ(pinta::Pol_Saca(W.Poli_Datos[1], W.NPuntos, W.PtoX, W.PtoY, c, pts), 2);
    EXPECT_EQ(pts[0], QPointF(50, 190));
    EXPECT_EQ(pts[1], QPointF(70, 190));
    c.Escala = 0;
    EXPECT_EQ(pinta::Pol_Saca(W.Poli_Datos[1], W.NPuntos, W.PtoX, W.PtoY, c, pts), 0);
}

TEST(Trazos_Recortados, ClipsFarVerticesAlongTheirSegments) {
    std::vector<std::vector<QPoint>> piezas;
    // A first vertex far to the left keeps the direction of its segment.
    pinta::Trazos_Recortados({{-100000, 100}, {100, 100}, {150, 120}}, piezas);
    ASSERT_EQ(piezas.size(), 1u);
    EXPECT_EQ(piezas[0].front(), QPoint(-32000, 100));
    EXPECT_EQ(piezas[0].size(), 3u);
    // A run of far vertices on both sides of the view: the segment through the view is kept
    // whole (clamping each vertex alone would bend it).
    pinta::Trazos_Recortados({{-90000, -90000}, {90000, 90000}}, piezas);
    ASSERT_EQ(piezas.size(), 1u);
    EXPECT_EQ(piezas[0][0], QPoint(-32000, -32000));
    EXPECT_EQ(piezas[0][1], QPoint(32000, 32000));
    // Exactly 32000 stays; leaving and coming back gives two pieces.
    pinta::Trazos_Recortados({{0, 0}, {32000, 0}}, piezas);
    EXPECT_EQ(piezas[0][1], QPoint(32000, 0));
    pinta::Trazos_Recortados({{0, 0}, {0, 50000}, {10, 0}}, piezas);
    EXPECT_EQ(piezas.size(), 2u);
}

TEST(Ancho_Capa, RoundsHalfToEvenAndNeverZero) {
    struct Caso { float grosor; int extra; int ancho; };
    for (auto c : {Caso{0.4f, 0, 1}, Caso{2.5f, 0, 2}, Caso{3.5f, 0, 4}, Caso{1, 2, 3}, Caso{0, 0, 1}})
        EXPECT_EQ(pinta::Ancho_Capa(c.grosor, c.extra), c.ancho) << c.grosor << " + " << c.extra;
}

class Pinta_Polilineas : public testing::Test {
protected:
    void SetUp() override {
        Vista_Pon();
        Capas_Pon();
        a = Punto(20, 100);
        b = Punto(180, 100);
        c = Punto(100, 180);
    }
    int32_t a = 0, b = 0, c = 0;
    Picture pic = Lienzo_Negro();
};

TEST_F(Pinta_Polilineas, DrawsEveryPolylineInItsLayerPenAndSkipsLayersOff) {
    Polilinea({a, b});                       // red, y = 100 on the picture
    Polilinea({a, c}, 0, 2);                 // green
    W.Capa_Datos[2].Activa = 0;
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(Pixel(pic, 100, 100), RGB(255, 0, 0));
    EXPECT_EQ(Cuenta(pic, RGB(0, 255, 0), 1, 1), 0);  // (0, 0) holds the entry dot
    W.Capa_Datos[2].Activa = -1;
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_GT(Cuenta(pic, RGB(0, 255, 0)), 50);
    EXPECT_EQ(pic.DrawWidth, 1);
}

TEST_F(Pinta_Polilineas, HighlightIsWhiteAndKeepsTheStoredColour) {
    Polilinea({a, b}, 0, 1, RGB(0, 0, 255));
    Dibuja_Polilinea1(pic, 0, -1);
    EXPECT_EQ(Pixel(pic, 100, 100), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(pic, 100, 101), RGB(255, 255, 255));  // width 3
    EXPECT_EQ(W.Poli_Datos[1].Color, RGB(0, 0, 255));
}

TEST_F(Pinta_Polilineas, WritesBackWhatThePainterRepairs) {
    Polilinea({a, b}, 0, 1, -5);             // own colour below 1: white, stored
    Polilinea({a, b}, -700);                 // old typical-section code
    Polilinea({a, b, c}, -200);              // open perimeter loses its kind
    Polilinea({a, b, c}, 2);                 // circle of two vertices given three
    Polilinea({a, b}, 0, 0);                 // no layer: the current one
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(W.Poli_Datos[1].Color, RGB(255, 255, 255));
    EXPECT_EQ(W.Poli_Datos[2].Vertices[0], -500);
    EXPECT_EQ(W.Poli_Datos[3].Vertices[0], 0);
    EXPECT_EQ(W.Poli_Datos[4].Vertices[0], 0);
    EXPECT_EQ(W.Poli_Datos[5].Capa, 1);
}

TEST_F(Pinta_Polilineas, FillsAndHatchesAndHidesThemOnRequest) {
    int32_t d = Punto(20, 180);
    Polilinea({a, b, c, d, a}, -61);         // solid fill in the layer's red
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(Pixel(pic, 60, 60), RGB(255, 0, 0));
    pic.Cls();
    W.Poli_Datos[1].Vertices[0] = -71;       // a 3D face is not drawn while fills are hidden
    Pintores.Rellenos_Ocultos = -1;
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0)), 0);
    W.Poli_Datos[1].Vertices[0] = -52;       // a hatch becomes a plain stroke
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(Pixel(pic, 60, 60), 0);
    EXPECT_EQ(Pixel(pic, 100, 100), RGB(255, 0, 0));
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -52);
}

TEST_F(Pinta_Polilineas, AFillOfTheBackgroundColourIsGrey) {
    W.Capa_Datos[1].Color = 0;
    Polilinea({a, b, c, a}, -60);
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(Pixel(pic, 100, 60), Color_QB(8));
}

TEST_F(Pinta_Polilineas, ShortVertexArrayIsLeftToTheCleanUp) {
    int32_t i = Polilinea({a, b});
    W.Poli_Datos[i].NVertices = 5;
    Polilinea({a, c});
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(Sesion.Limpieza_Pendiente[1], QLatin1Char('1'));
    EXPECT_GT(Cuenta(pic, RGB(255, 0, 0)), 50);  // the other one is drawn
    EXPECT_TRUE(Guion().informes.empty());
}

TEST_F(Pinta_Polilineas, BadIndexIsReportedOnceWithItsStep) {
    Polilinea({a, b});
    Dibuja_Polilinea1(pic, 0, 7);
    ASSERT_EQ(Guion().informes.size(), 1u);
    EXPECT_TRUE(Guion().informes[0].mensaje.startsWith(QStringLiteral("Dibuja polilínea1 en 1 - Error nº 9")))
        << Guion().informes[0].mensaje.toStdString();
}

TEST_F(Pinta_Polilineas, ZeroSizedPictureAndEmptyDrawingAreQuiet) {
    Picture vacia;
    Polilinea({a, b});
    Dibuja_Polilinea1(vacia, 0, 0);
    EXPECT_TRUE(Guion().informes.empty());
    W.NPol = 0;
    Pintores.Vertices_Total = 77;
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_EQ(Pintores.Vertices_Total, 77);
}

TEST_F(Pinta_Polilineas, DirectionMarksAtBothEnds) {
    Polilinea({a, b});
    Pintores.Ver_Sentido_Pol = -1;
    Dibuja_Polilinea1(pic, 0, 0);
    // ring of radius 4 about the start (20, 100) and a bar 26 px long across the end (180, 100)
    EXPECT_EQ(Pixel(pic, 20, 96), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(pic, 180, 88), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(pic, 180, 112), RGB(255, 0, 0));
}

namespace {
// A longitudinal drawing of one layer seen at 1 m a pixel, its world origin 50 pixels up.
void longitudinal_vacio() {
    Vista_Pon(1, 600);
    W.Vista_Estado.Y0 = 50;
    Capas_Pon();
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Longitudinal;
    Doc.Dibujo_Actual = 1;
}
} // namespace

TEST(Pinta_Rasante, GradeLabelsAndBandTableFrame) {
    longitudinal_vacio();
    int32_t a = Punto(0, 100), b = Punto(100, 102.5), c = Punto(120, 103);
    Polilinea({a, b, c}, -400);
    Perfil_Estado.Ver_Guitarra = -1;
    Picture pic = Lienzo_Negro(300, 600);
    Dibuja_Polilinea1(pic, 0, 0);
    EXPECT_TRUE(Guion().informes.empty());
    EXPECT_EQ(W.Texto_Datos[0].Texto, QStringLiteral("2.50%"));   // the last grade written
    // row lines of a 4-row table on a 600-pixel picture: 490, 415, 340, 265; base line at 565
    for (int y : {490, 415, 340, 265, 565}) EXPECT_EQ(Pixel(pic, 280, y), RGB(255, 255, 255)) << y;
    // the tint is drawn with the XOR pen: dark blue over the black background
    EXPECT_EQ(Pixel(pic, 280, 300), Color_QB(1));
}

// The vertex labels of a grade line stand right of their vertex, each in its frame; the last one
// ends at its vertex where the view has no room right of it, so no frame reaches past the
// profile's end. Every vertex is labelled: a label that would meet the one before stands a row
// higher.
TEST(Pinta_Rasante, LastVertexLabelEndsAtItsVertex) {
    for (double penultimo : {100.0, 150.0}) {
        longitudinal_vacio();
        W.NPuntos = W.NPol = 0;
        int32_t a = Punto(0, 100), b = Punto(penultimo, 102.5), c = Punto(240, 103);
        Polilinea({a, b, c}, -400);
        Perfil_Estado.Ver_Guitarra = 0;
        Picture pic = Lienzo_Negro(300, 600);
        Pintores.Lista_Lineas.clear();
        Pintores.Lista_Lineas_Activa = -1;
        Dibuja_Polilinea1(pic, 0, 0);
        Pintores.Lista_Lineas_Activa = 0;
        EXPECT_TRUE(Guion().informes.empty());
        // The frames: each is four lines, base, left, right and top, in that order.
        const auto& L = Pintores.Lista_Lineas;
        std::vector<QRectF> marcos;
        for (size_t i = 0; i + 3 < L.size(); ++i) {
            const auto &s = L[i], &iz = L[i + 1], &de = L[i + 2], &te = L[i + 3];
            if (s.X1 == iz.X1 && s.Y1 == iz.Y1 && s.X2 == de.X1 && s.Y2 == de.Y1 && iz.X2 == te.X1 && de.X2 == te.X2)
                marcos.push_back(QRectF(QPointF(s.X1, s.Y1), QPointF(te.X2, te.Y2)).normalized());
        }
        ASSERT_EQ(marcos.size(), 3u) << penultimo;
        std::sort(marcos.begin(), marcos.end(), [](const QRectF& p, const QRectF& q) { return p.left() < q.left(); });
        EXPECT_NEAR(marcos.front().left(), 0, 1e-6);
        EXPECT_TRUE(std::any_of(marcos.begin(), marcos.end(), [](const QRectF& m) { return std::fabs(m.right() - 240) < 1e-6; }))
            << penultimo << ": the last label ends at its vertex";
        // With the middle vertex near the first nothing of the labels, leaders and their bases
        // included, lies past the profile's ends.
        for (const auto& l : L) {
            if (penultimo > 135) break;
            EXPECT_GE(std::min(l.X1, l.X2), -1e-6) << penultimo;
            EXPECT_LE(std::max(l.X1, l.X2), 240 + 1e-6) << penultimo;
        }
        for (size_t i = 0; i < marcos.size(); ++i)
            for (size_t j = i + 1; j < marcos.size(); ++j)
                EXPECT_FALSE(marcos[i].intersected(marcos[j]).isValid()) << penultimo << ": " << i << " meets " << j;
    }
}

TEST_F(Pinta_Polilineas, PdfCopyGoesToThePagePainter) {
    Polilinea({a, b});
    const QImage pagina = Pagina_Pdf([&] { Dibuja_Polilinea1(pic, 0, 0); });
    EXPECT_EQ(RGB_De_Color(pagina.pixelColor(100, 100)), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(pic, 100, 100), RGB(255, 0, 0));
}

// A grade's label stands over its segment, unless a cut fills the profile there: then it goes
// under the line, off the fill, where it can be read.
TEST(Pinta_Rasante, PendienteFueraDelDesmonte) {
    for (const bool desmonte : {false, true}) {
        longitudinal_vacio();
        W.Capa_Datos[2].Nombre = QStringLiteral("Desmonte");
        const int32_t a = Punto(0, 100), b = Punto(100, 98);
        Polilinea({a, b}, -400);
        if (desmonte) {
            const int32_t p = Punto(0, 100, 0, {}, {}, 2), q = Punto(100, 98, 0, {}, {}, 2), r = Punto(100, 130, 0, {}, {}, 2),
                          s = Punto(0, 130, 0, {}, {}, 2);
            Polilinea({p, q, r, s, p}, 0, 2);
        }
        Picture pic = Lienzo_Negro(300, 600);
        Dibuja_Polilinea1(pic, 0, 0);
        const Texto_Datos& t = W.Texto_Datos[0];
        ASSERT_EQ(t.Texto, QStringLiteral("-2.00%"));
        if (desmonte) EXPECT_LT(t.Y + t.Altura, 99) << "under the line, clear of the fill";
        else EXPECT_GT(t.Y, 99);
    }
}
