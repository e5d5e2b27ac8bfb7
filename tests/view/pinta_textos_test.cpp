/*
 * Checks how drawing texts and dimensions are placed and painted, first as bare geometry and then
 * as pixels. The geometry tests give Coloca_Estilo a text record, a scale and a width function; it
 * fills a Geometria_Texto and also writes results back into the record, so both are compared. The
 * painting tests share the global work W, which the fixture empties of texts before each test.
 * They add records, run the painters on a black picture, and then read pixels, the collected line
 * and triangle lists, the records themselves and the error reports.
 */
#include "pinta_prueba.h"
#include "prueba_util.h"
#include "view/pinta_cotas.h"
#include "view/gdi.h"
#include "view/pinta_geometria.h"
#include "view/pintores.h"
#include "work/seleccion_estado.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
// Four characters of one letter height each: widths are exact in the geometry tests.
double Ancho_Fijo(const QString& t, double h, const QString&) { return t.size() * h; }

// The tolerance of 1e-3 lets expected values be written to four decimals, such as 1.6667 for five
// thirds; que names the point in the failure message.
void Cerca(QPointF p, double x, double y, const char* que) {
    EXPECT_NEAR(p.x(), x, 1e-3) << que;
    EXPECT_NEAR(p.y(), y, 1e-3) << que;
}

// With letter height 1, the four letters measure exactly 4 under Ancho_Fijo, so expected positions
// can be worked out by hand. Points left out stay at the origin, which for some styles means
// coincident points.
Texto_Datos Texto(const QString& estilo, double x, double y, double x2 = 0, double y2 = 0, double x3 = 0, double y3 = 0) {
    Texto_Datos t;
    t.Texto = QStringLiteral("ABCD");
    t.Estilo = estilo;
    t.X = x, t.Y = y, t.X2 = x2, t.Y2 = y2, t.X3 = x3, t.Y3 = y3;
    t.Altura = 1;
    t.Capa = 1;
    t.Fuente = QStringLiteral("Arial");
    return t;
}
} // namespace

TEST(Texto_Geometria, EscapementAndPlainCell) {
    // A turn is 400 units here and 3600 tenths of a degree in the escapement, so one unit is 9
    // tenths, counted backwards: 50 gives (400 - 50) * 9 = 3150. Orientations 0, 100, 200 and 300
    // are expected one tenth above that product, while 400 gives 0.
    struct Caso { double o; int esc; };
    for (auto c : {Caso{0, 3601}, Caso{100, 2701}, Caso{200, 1801}, Caso{300, 901}, Caso{400, 0}, Caso{50, 3150}})
        EXPECT_EQ(pinta::Angulo_Texto_Ajusta(c.o), c.esc) << c.o;
    auto t = Texto(QString(), 0, 0);
    Cerca(pinta::Celda_Simple(t, 1), 0, 1.28, "plan");
    // The rise of the cell is divided by the scale factor: 1.28 / 10 = 0.128.
    Cerca(pinta::Celda_Simple(t, 10), 0, 0.128, "profile k 10");
}

TEST(Texto_Geometria, LeaderStyle3) {
    // Both points of the leader coincide, so there is no direction to take from them and the
    // expected leader runs east. The baseline starts 3 letter heights away and ends at 3 + 4 = 7,
    // the width of the four letters.
    auto t = Texto(QStringLiteral("3"), 0, 0);
    pinta::Geometria_Texto g;
    ASSERT_TRUE(pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g));
    Cerca(g.P1, 3, 0, "P1");
    Cerca(g.P0, 0, 0, "P0");
    Cerca(QPointF(t.X2, t.Y2), 7, 0, "baseline end written back");
    Cerca(g.Celda, 3, 1.6667, "cell");
    // The two arrowhead corners lie 10 units to either side of azimuth 100, which is east, at one
    // letter height from the tip.
    Cerca(g.F1, pinta::Polar(0, 0, 90, 1).x(), pinta::Polar(0, 0, 90, 1).y(), "F1 at azimuth 90");
    Cerca(g.F2, pinta::Polar(0, 0, 110, 1).x(), pinta::Polar(0, 0, 110, 1).y(), "F2 at azimuth 110");
}

TEST(Texto_Geometria, AlignedDimensionOnAndOffTheSegment) {
    // The third point sets where the dimension line runs; at (5, 0) it lies on the measured
    // segment itself. The letters ABCD are replaced by the measured length, and that new text of
    // five characters is what the fit test measures.
    auto t = Texto(QStringLiteral("5"), 0, 0, 10, 0, 5, 0);
    pinta::Geometria_Texto g;
    ASSERT_TRUE(pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g));
    EXPECT_EQ(t.Texto, QStringLiteral("10.00"));
    EXPECT_NEAR(t.Orientacion, 0, 1e-9);
    Cerca(g.B1, 1, 0, "B1");
    Cerca(g.B2, 9, 0, "B2");
    Cerca(g.K1a, 1, -0.1667, "K1a");
    Cerca(g.K1b, 1, 0.1667, "K1b");
    Cerca(g.E1, 0, 0.3333, "E1");
    EXPECT_NEAR(g.Celda.y(), 1.5, 1e-9);
    EXPECT_FALSE(g.No_Cabe);               // 2 + 5 characters of 1 m < 10 m

    // Moving the third point 3 m down carries the dimension line to y = -3. The extension line
    // starts half a letter height off the measured point, at -0.5, and runs a third past the line,
    // to -3.3333. The anchor stays 0.1 above the line, at -2.9.
    t = Texto(QStringLiteral("5"), 0, 0, 10, 0, 5, -3);
    ASSERT_TRUE(pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g));
    Cerca(g.D1, 0, -3, "D1");
    Cerca(g.D2, 10, -3, "D2");
    Cerca(g.S1, 0, -0.5, "S1");
    Cerca(g.E1, 0, -3.3333, "E1");
    EXPECT_NEAR(g.Celda.y(), -1, 1e-9);    // 2 H above the offset line
    EXPECT_NEAR(t.Ancla_Y, -2.9, 1e-9);

    t = Texto(QStringLiteral("5"), 0, 0, 6, 0, 3, 0);   // 2 + 4 characters = 6: fits exactly
    pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g);
    EXPECT_FALSE(g.No_Cabe);
    // The text 5.90 still has four characters, so the need stays at 6 while the span drops to 5.9.
    // With the exact fit above, this fixes the limit: equal fits, less does not.
    t = Texto(QStringLiteral("5"), 0, 0, 5.9, 0, 3, 0);
    pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g);
    EXPECT_TRUE(g.No_Cabe);
}

TEST(Texto_Geometria, HorizontalAndVerticalDimensions) {
    // Style 6 measures along X alone: the points also differ by 5 in Y, yet the text is 10.00. The
    // line takes its height from the third point, y = 8.
    auto t = Texto(QStringLiteral("6"), 0, 0, 10, 5, 0, 8);
    pinta::Geometria_Texto g;
    pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g);
    EXPECT_EQ(t.Texto, QStringLiteral("10.00"));
    Cerca(g.D1, 0, 8, "D1");
    Cerca(g.B2, 9, 8, "B2");
    Cerca(g.E1, 0, 8.5, "E1");
    Cerca(g.E2, 10, 8.5, "E2");
    EXPECT_NEAR(g.Celda.y(), 9.5, 1e-9);
    EXPECT_NEAR(t.Ancla_Y, 8.1, 1e-9);
    EXPECT_EQ(t.Orientacion, 0);

    // Style 7 is the upright counterpart: the line takes its x from the third point, and the
    // offsets go to the left, so the cell is at -4 - 1.5 = -5.5 and the anchor at -4 - 0.1.
    t = Texto(QStringLiteral("7"), 0, 0, 5, 10, -4, 0);
    pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g);
    Cerca(g.D1, -4, 0, "D1");
    Cerca(g.D2, -4, 10, "D2");
    Cerca(g.E1, -4.5, 0, "E1");
    EXPECT_NEAR(g.Celda.x(), -5.5, 1e-9);
    EXPECT_NEAR(t.Ancla_X, -4.1, 1e-9);
    EXPECT_EQ(t.Orientacion, -100);
}

TEST(Texto_Geometria, ArcDimensionReadsLeftToRight) {
    auto t = Texto(QStringLiteral("8"), 0, 0, 10, 0, 5, 2);
    pinta::Geometria_Texto g;
    pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g);
    EXPECT_NEAR(t.Orientacion, 0, 1e-9);
    Cerca(g.Celda, 3.7, 3.6, "cell");
    Cerca(QPointF(t.Ancla_X, t.Ancla_Y), 3.7, 3.6, "anchor");
    EXPECT_TRUE(g.Arco);
    // The same arc with its ends exchanged must still read left to right. Its orientation comes
    // out as 400, a full turn, and is compared as a number, so reducing it to 0 would fail here.
    t = Texto(QStringLiteral("8"), 10, 0, 0, 0, 5, 2);
    pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, g);
    EXPECT_NEAR(t.Orientacion, 400, 1e-9);
    Cerca(g.Celda, 3.7, 2, "cell swapped");
    t = Texto(QStringLiteral("8"), 0, 0, 10, 0, 5, 0);
    // A third point in line with the ends gives no arc. A separate geometry is used because g
    // already had Arco set by the first arc.
    pinta::Geometria_Texto recta;
    pinta::Coloca_Estilo(t, 1, false, Ancho_Fijo, recta);
    EXPECT_FALSE(recta.Arco);
}

TEST(Texto_Geometria, ArrowheadTurnedAboutItsTip) {
    QPoint p1(10, 10), p2(20, 10);
    // Each corner is mirrored through the tip in place, as twice the tip minus the corner: (10,
    // 10) about (15, 0) becomes (30 - 10, 0 - 10) = (20, -10).
    pinta::Triangulo_Invierte(p1, p2, QPoint(15, 0));
    EXPECT_EQ(p1, QPoint(20, -10));
    EXPECT_EQ(p2, QPoint(10, -10));
}

class Pinta_Textos : public testing::Test {
protected:
    void SetUp() override {
        // Picture rows run downwards, so on the 200 px picture Y = 5 m falls on row 150 and Y = 10
        // m on row 100. The pixel checks below rest on this.
        Vista_Pon(0.1);                       // 10 px per metre
        Capas_Pon();
        W.Ver_Flags.Textos_Ver() = 1;
        W.NTex = 0;
        W.Texto_Datos.Redim(0);
    }
    // Texts count from 1. Slot 0 stays outside the count and serves as a working record, which the
    // grid style and Texto_solo use.
    int32_t Anade(Texto_Datos t) {
        W.NTex += 1;
        W.Texto_Datos.Redim_Preserve(W.NTex);
        W.Texto_Datos[W.NTex] = t;
        return W.NTex;
    }
    Picture pic = Lienzo_Negro();
};

TEST_F(Pinta_Textos, PlainTextInItsLayerColourWithWriteBacks) {
    auto t = Texto(QString(), 2, 10);
    t.Fuente.clear();
    t.Altura = 1.5;                           // 24 px cell
    Anade(t);
    Dibuja_Textos(pic);
    // the cell stands 1.28 h above the insertion point (picture y 100): letters between y 81 and 100
    EXPECT_GT(Cuenta(pic, RGB(255, 0, 0), 20, 78, 120, 101), 20);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0), 0, 105, 199, 199), 0);
    EXPECT_EQ(W.Texto_Datos[1].Fuente, QStringLiteral("Courier New"));
}

TEST_F(Pinta_Textos, OwnColourContrastAndSizeLimit) {
    auto t = Texto(QString(), 2, 10);
    t.Color = RGB(0, 0, 255);
    Anade(t);
    auto u = Texto(QString(), 2, 5);
    u.Capa = 2;
    // The cell is 1.6 letter heights: 400 m * 10 px * 1.6 = 6400 px. Layer 2 paints green, so a
    // single green pixel would show that the limit was passed.
    u.Altura = 400;                           // 6400 px: not drawn
    Anade(u);
    Dibuja_Textos(pic);
    EXPECT_GT(Cuenta(pic, RGB(0, 0, 255)), 5);
    EXPECT_EQ(Cuenta(pic, RGB(0, 255, 0)), 0);
    // Cleared first, so that any blue counted afterwards could come only from the erase call using
    // the text's own colour.
    pic.Cls();
    Dibuja_1_texto(pic, 1, 3);               // erase mode: the background colour
    EXPECT_EQ(Cuenta(pic, RGB(0, 0, 255)), 0);
}

TEST_F(Pinta_Textos, ContourLabelsOnlyWithContours) {
    auto t = Texto(QString(), 2, 10);
    t.Curvado = 1;
    Anade(t);
    Dibuja_Textos(pic);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0)), 0);
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    W.Ver_Flags.Terreno.Curvas_Metodo = 1;
    Dibuja_Textos(pic);
    EXPECT_GT(Cuenta(pic, RGB(255, 0, 0)), 5);
}

TEST_F(Pinta_Textos, MultiLineFrameAndDxfLines) {
    auto t = Texto(QString(), 2, 5);
    // The # sign separates lines, so this is a text of two lines, which gets a frame.
    t.Texto = QStringLiteral("AB#CD");
    Anade(t);
    // While this flag is set the painters also collect what they draw, in metres rather than
    // pixels.
    Pintores.Lista_Lineas_Activa = -1;
    Dibuja_Textos(pic);
    ASSERT_EQ(Pintores.Lista_Lineas.size(), 4u);   // the four sides of the frame
    const auto& base = Pintores.Lista_Lineas[0];
    EXPECT_NEAR(base.Y1, 5, 1e-6);
    EXPECT_NEAR(base.Y2, 5, 1e-6);
    const auto& alto = Pintores.Lista_Lineas[3];
    // Each line takes 1.3 letter heights and the frame adds 0.5, so the top of two lines is at 5 +
    // 2.6 + 0.5 = 8.1.
    EXPECT_NEAR(alto.Y1, 5 + 1.3 * 2 + 0.5, 1e-9);
    EXPECT_EQ(base.Capa, 1);
}

TEST_F(Pinta_Textos, DimensionsDrawAndCollect) {
    Anade(Texto(QStringLiteral("5"), 2, 5, 18, 5, 10, 5));
    Pintores.Lista_Lineas_Activa = -1;
    Dibuja_Textos(pic);
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("16.00"));
    EXPECT_EQ(Pintores.Lista_Triangulos.size(), 2u);
    EXPECT_EQ(Pintores.Lista_Lineas.size(), 3u);
    EXPECT_EQ(Pixel(pic, 100, 150), RGB(255, 0, 0));  // the dimension line at y = 5 m
}

TEST_F(Pinta_Textos, SpecialStyles) {
    Anade(Texto(QStringLiteral("11"), 2, 2, 18, 18));
    auto z = Texto(QStringLiteral("21"), 10, 10);
    z.Altura = 1.4;
    Anade(z);
    Pintores.Lista_Lineas_Activa = -1;
    Dibuja_Textos(pic);
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("*Cuadricula*"));
    ASSERT_EQ(Pintores.Lista_Lineas.size(), 10u);  // 8 arms of the frame, 2 bars of the cross
    // Lines are collected in drawing order, so the eight arms of the first text come before the
    // cross, whose first bar is at index 8.
    const auto& barra = Pintores.Lista_Lineas[8];
    EXPECT_NEAR(barra.X1, 9, 1e-9);
    EXPECT_NEAR(barra.Y1, 10, 1e-9);
    EXPECT_NEAR(barra.X2, 11, 1e-9);
    // The grid style writes its coordinate labels through slot 0, which still holds the last of
    // them after the pass.
    EXPECT_EQ(W.Texto_Datos[0].Estilo, QStringLiteral("11"));
    EXPECT_TRUE(W.Texto_Datos[0].Texto.startsWith(QStringLiteral("Y=")));
}

TEST_F(Pinta_Textos, BareTextFrameAndQuietWithoutScale) {
    W.Texto_Datos[0].Texto = QStringLiteral("A#B#C");
    W.Texto_Datos[0].Altura = 1;
    Texto_solo(pic, 0, 2, 5, RGB(0, 255, 0));
    EXPECT_GT(Cuenta(pic, RGB(0, 255, 0)), 20);
    EXPECT_EQ(W.Texto_Datos[0].Fuente, QStringLiteral("Arial"));
    // frame top 4.4 h above the base line: picture y 150 - 44 = 106, from the insertion point
    // (x 20) at least 1.5 h on, however wide the font that stands for Arial writes the lines
    EXPECT_EQ(Pixel(pic, 19, 106), 0);
    EXPECT_EQ(Pixel(pic, 20, 106), RGB(0, 255, 0));
    EXPECT_EQ(Pixel(pic, 34, 106), RGB(0, 255, 0));
    // With a scale of 0 nothing can be placed, and the call must return without reporting an
    // error.
    W.Vista_Estado.Escala = 0;
    Texto_solo(pic, 0, 2, 5, RGB(0, 255, 0));
    EXPECT_TRUE(Guion().informes.empty());
}

TEST_F(Pinta_Textos, APassReportsItsFirstFailureOnly) {
    for (int k = 0; k < 3; ++k) {
        auto t = Texto(QString(), 2, 5);
        t.Capa = 4;                          // a layer the layer records do not hold
        Anade(t);
    }
    // The layer count is raised beyond the records, so layer 4 passes as a valid number and the
    // failure comes from reading its record, error 9, subscript out of range.
    W.NCapas = 5;
    {
        // The pass lasts as long as this object, so the closing brace must come before the later
        // call that is expected to report again.
        Pasada_Pintores pasada;
        for (int32_t i = 1; i <= 3; ++i) Dibuja_1_texto(pic, i, 1);
    }
    ASSERT_EQ(Guion().informes.size(), 1u);
    EXPECT_TRUE(Guion().informes[0].mensaje.startsWith(QStringLiteral("Dibuja_1_texto 1-1 - Error nº 9")))
        << Guion().informes[0].mensaje.toStdString();
    Dibuja_1_texto(pic, 1, 1);               // outside a pass every call reports
    EXPECT_EQ(Guion().informes.size(), 2u);
}

TEST_F(Pinta_Textos, SelectionDrawnShiftedAndTurnedBack) {
    Anade(Texto(QString(), 2, 10));
    int32_t a = Punto(2, 2), b = Punto(18, 2);
    Polilinea({a, b});
    Seleccion.NSelTex = 1;
    Seleccion.SelTex.Redim(1);
    Seleccion.SelTex[1] = 1;
    Seleccion.NSelPol = 1;
    Seleccion.SelPol.Redim(1);
    Seleccion.SelPol[1] = 1;
    Pintores.Desplaza_Y = 5;                 // dragged 5 m north: 50 px up
    Dibuja_Polilinea1(pic, 3, 0);
    // The line at Y = 2 m would be on row 180; shifted by 5 m it is on row 130. The points
    // themselves are not moved.
    EXPECT_EQ(Pixel(pic, 100, 130), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(pic, 100, 180), 0);
    // With 0 as the last argument the turn serves just for painting and the stored orientation is
    // put back; with -1 it is kept, as 0 - 50.
    Dibuja_Textos_Sel(pic, 50, 0);
    EXPECT_EQ(W.Texto_Datos[1].Orientacion, 0);
    Dibuja_Textos_Sel(pic, 50, -1);
    EXPECT_EQ(W.Texto_Datos[1].Orientacion, -50);
    Sesion.Redibujo_Cancelar = -1;           // a redraw asked for meanwhile: nothing more
    pic.Cls();
    Dibuja_Polilinea1(pic, 3, 0);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0)), 0);
}

// The width the kernels measure a text by (label gaps, centred titles) is the width it is written
// with: what eight letters add to one on the picture, at 100 px per metre.
TEST_F(Pinta_Textos, MeasuredWidthIsTheWrittenWidth) {
    Vista_Pon(0.01, 200);
    pic = Lienzo_Negro(700, 200);
    const auto tinta = [&](const QString& texto) {
        pic.Cls();
        auto t = Texto(QString(), 0.2, 0.5);
        t.Texto = texto;
        t.Altura = 0.5;                       // an 80 px cell
        // Resetting the count makes Anade reuse slot 1, so each measurement paints a single text.
        W.NTex = 0;
        Anade(t);
        Dibuja_Textos(pic);
        const QImage& img = pic.Imagen();
        int izquierda = img.width(), derecha = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (RGB_De_Color(img.pixelColor(x, y)) != 0) izquierda = std::min(izquierda, x), derecha = std::max(derecha, x);
        return derecha - izquierda;
    };
    for (const char* letra : {"M", "W", "e"}) {
        const QString una = QString::fromLatin1(letra), ocho = una.repeated(8);
        // Subtracting the width of one letter from that of eight leaves seven advances and cancels
        // the blank margins at both ends, which ink does not show. The factor 100 turns metres
        // into pixels.
        const double medido = (Texto_Ancho_GDI(ocho, 0.5, QStringLiteral("Arial")) -
                               Texto_Ancho_GDI(una, 0.5, QStringLiteral("Arial"))) * 100;
        // Rules out a match between two widths near zero, where the tolerance of 2 px would prove
        // nothing.
        EXPECT_GT(medido, 100) << letra;
        EXPECT_NEAR(tinta(ocho) - tinta(una), medido, 2) << letra;
    }
}

TEST_F(Pinta_Textos, APassWithNothingToRepairWritesNothing) {
    // The first pass takes in what the texts lack (a font, a layer in the table, the points their
    // styles work out); a pass after it finds nothing to write, so the texts' array stays shared
    // with a copy of it (as the undo ring keeps one) and its picture is the last pass's.
    auto sin_fuente = Texto(QString(), 2, 10);
    sin_fuente.Fuente.clear();
    Anade(sin_fuente);
    auto fuera = Texto(QString(), 5, 15);
    fuera.Capa = 9;
    Anade(fuera);
    Anade(Texto(QStringLiteral("5"), 2, 5, 18, 5, 10, 5));
    auto guia = Texto(QStringLiteral("1"), 3, 3, 8, 8);
    guia.Texto = QStringLiteral("AB#CD");
    Anade(guia);
    Dibuja_Textos(pic);
    const Trabajo& w = W;
    EXPECT_EQ(w.Texto_Datos[1].Fuente, QStringLiteral("Courier New"));
    EXPECT_EQ(w.Texto_Datos[2].Capa, 2);
    pic.Cls();
    Dibuja_Textos(pic);
    // A deep copy, so clearing and repainting the picture cannot alter the image kept for
    // comparison.
    const QImage antes = pic.Imagen().copy();
    // Taken after the repairs are done. The two arrays share storage until one is written, so a
    // single write by a later pass, even of an equal value, would end the sharing.
    const Arreglo<Texto_Datos> copia = W.Texto_Datos;
    pic.Cls();
    Dibuja_Textos(pic);
    EXPECT_TRUE(copia.Comparte_Con(W.Texto_Datos));
    EXPECT_EQ(pic.Imagen(), antes);
    for (int32_t i = 1; i <= 4; ++i) Dibuja_1_texto(pic, i, 1);
    EXPECT_TRUE(copia.Comparte_Con(W.Texto_Datos));
}
