/*
 * Checks the stepping of the label height, the scale and placement of the view on a PDF page, the
 * exported file itself and the angle text of a line. The tests that need a work build it in the
 * globals: Dibujo_Nuevo starts W afresh, points give it extents, the picture gets its size and
 * Vista_Refresca fits the view, in that order. The scale table and the page geometry are checked
 * as pure calculations on numbers of their own. The file tests export to a temporary folder and
 * read the result back with outside programs, so how much they check depends on what is installed.
 */
#include "core/estado.h"
#include "view/goma.h"
#include "view/pdf_escala.h"
#include "work/pintores_estado.h"
#include "view/rotulos.h"
#include "work/vista.h"
#include "view/zoom.h"
#include "vista_prueba.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

TEST(Rotulos, AlturaDelComboYPasos) {
    prueba::Dibujo_Nuevo(tipos::Planta);
    // The combo accepts a decimal comma, and the height is kept in thousandths of a metre: "0,5"
    // becomes 500.
    cmbEscala_Change(QStringLiteral("0,5"));
    EXPECT_EQ(W.Ver_Flags.Rotulo_Metros(), 500);
    struct Caso {
        double de;
        bool mas;
        double a;
    } casos[] = {{20, true, 25}, {40, true, 50}, {50, true, 100}, {100, true, 100},
                 {25, false, 20}, {0.1, false, 0.1}, {0.3, true, 0.3}};
    // A step goes to the next size of a fixed list, 40 up to 50 and 25 down to 20. At either end
    // (100 up, 0.1 down) the size stays as it is, and so does 0.3 going up.
    for (const auto& c : casos) EXPECT_EQ(Rotulo_Altura_Paso(c.de, c.mas), c.a) << c.de;

    // With the unit at 1 a step rewrites the combo's text and the metres together: "1" goes to
    // "1.5", with a decimal point, and 1500 thousandths. With the unit at 0 the same call works on
    // the pixel size instead.
    W.Ver_Flags.Rotulo_Unidad() = 1;
    Barra_Vista.cmbEscala = QStringLiteral("1");
    Escala_Paso(QStringLiteral("+"));
    EXPECT_EQ(Barra_Vista.cmbEscala, QStringLiteral("1.5"));
    EXPECT_EQ(W.Ver_Flags.Rotulo_Metros(), 1500);
    // In pixels the size stops at the slider's maximum.
    W.Ver_Flags.Rotulo_Unidad() = 0;
    W.Ver_Flags.Rotulo_Pixeles() = Barra_Vista.Slider1_Max;
    Escala_Paso(QStringLiteral("+"));
    EXPECT_EQ(W.Ver_Flags.Rotulo_Pixeles(), Barra_Vista.Slider1_Max);
    // Nothing while the points are hidden.
    W.Ver_Flags.Puntos_Ver() = 0;
    Escala_Paso(QStringLiteral("-"));
    EXPECT_EQ(W.Ver_Flags.Rotulo_Pixeles(), Barra_Vista.Slider1_Max);
}

TEST(Pdf, TablaDeEscalas) {
    struct Caso {
        double w;
        bool lote;
        double s;
    } casos[] = {{8, false, 30},   {3, false, 20},      {2.9, false, 10},  {2.97, false, 20}, {5.94, false, 20},
                 {7.425, false, 25}, {148.5, false, 500}, {300, false, 1500}, {50000, false, 150000},
                 {900, true, 5000}, {8.91, true, 30}};
    // The expected scales follow the width over 0.297 m, the long side of an A4 sheet, taken up to
    // the next round scale: 8 / 0.297 = 26.9 gives 30, and 300 / 0.297 = 1010 gives 1500. 5.94,
    // 7.425 and 148.5 land exactly on 20, 25 and 500 and stay there, while 2.97 goes on to 20. The
    // table ends at 150000, which 50000 gets although it would need about 168,000.
    for (const auto& c : casos) EXPECT_EQ(Pdf_Escala_Tabla(c.w, c.lote), c.s) << c.w;
}

TEST(Pdf, VistaDePantallaEnLaPagina) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(50, 30);
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista_Refresca();
    // Set after Vista_Refresca, which would otherwise replace it with the fitted scale.
    W.Vista_Estado.Escala = 0.05;
    Pintores.Pdf_Ancho_Pixeles = 7014;
    Pintores.Pdf_Alto_Pixeles = 4960;
    double S = 0;
    const double x0 = W.Vista_Estado.X0;
    PDF_Pantalla_Escala(0, S, QString(), QStringLiteral("P"));
    // The picture spans 1000 × 0.05 = 50 m; over 0.297 m of paper that is 1:168, and the next
    // scale of the table is 200.
    EXPECT_EQ(S, 200);
    // The page has 7014 / 1000 = 7.014 pixels for each one of the picture across, and 4960 / 700 =
    // 7.086 down. The smaller ratio rules so that both directions fit; the width is then filled
    // exactly, which is why X0 does not move.
    EXPECT_NEAR(W.Vista_Estado.Escala, 0.05 / 7.014, 1e-12);
    EXPECT_EQ(W.Vista_Estado.X0, x0);
    EXPECT_EQ(W.Vista_Estado.Alto_Pantalla, 4960);
    W.Vista_Estado.XMax = W.Vista_Estado.XMin + 1e-6;  // a block too narrow: the smallest scale
    PDF_Pantalla_Escala(0, S, QString(), QStringLiteral("C"));
    EXPECT_EQ(W.Vista_Estado.Escala, Escala_Minima);
}

// The page holds what the picture shows, centred, and as large as it can: at the picture's width
// or height, whichever fills the page first, whatever the exaggeration and the picture's shape,
// and after a cursor zoom (which keeps the picture's height over K as its screen height).
TEST(Pdf, LaPaginaContieneLaPantalla) {
    const double ancho = 7014, alto = 4958;
    struct Caso {
        double sw, sh, k;
        bool zoom_cursor;
    } casos[] = {{1000, 700, 1, false}, {1250, 750, 1, false}, {800, 800, 1, false}, {1250, 750, 5, false},
                 {800, 800, 5, false},  {1000, 700, 5, true},   {1250, 750, 5, true}, {800, 800, 2.5, true}};
    for (const Caso& c : casos) {
        Vista_Estado v;
        v.X0 = 431000, v.Y0 = 300, v.Escala = 0.4, v.K = c.k;
        v.Alto_Pantalla = c.zoom_cursor ? c.sh / c.k : c.sh;
        // The picture's world corners as the screen maps them.
        const double izq = v.X0, der = v.X0 + c.sw * v.Escala;
        // Heights are divided by K, widths are not. After a cursor zoom the bottom edge lies below
        // Y0: with 700 rows and K 5 the screen height is 140, so it is at Y0 + (140 - 700) × 0.4 /
        // 5 = Y0 - 44.8, and the top at Y0 + 11.2.
        const double abajo = v.Y0 + (v.Alto_Pantalla - c.sh) * v.Escala / c.k, arriba = v.Y0 + v.Alto_Pantalla * v.Escala / c.k;
        const Pagina_Vista_Datos g = Pagina_Vista(v, c.sw, c.sh, ancho, alto, false);
        const auto px = [&](double x) { return (x - g.X0) / g.Escala; };
        // Page rows count downwards from the top, hence the subtraction from the page's height;
        // the upper world edge gets the smaller value.
        const auto py = [&](double y) { return alto - (y - g.Y0) * c.k / g.Escala; };
        const QString caso = QStringLiteral("%1 x %2, K %3%4").arg(c.sw).arg(c.sh).arg(c.k).arg(c.zoom_cursor ? " zoomed" : "");
        EXPECT_GE(px(izq), -1e-6) << caso.toStdString();
        EXPECT_LE(px(der), ancho + 1e-6) << caso.toStdString();
        EXPECT_GE(py(arriba), -1e-6) << caso.toStdString();
        EXPECT_LE(py(abajo), alto + 1e-6) << caso.toStdString();
        // Equal margins on both sides make the two edges add up to the page's size.
        EXPECT_NEAR(px(izq) + px(der), ancho, 1e-6) << caso.toStdString();
        EXPECT_NEAR(py(arriba) + py(abajo), alto, 1e-6) << caso.toStdString();
        // The larger of the two filled fractions must be 1. A 1000 × 700 picture fills the width
        // (7.014 against 7.083 down), an 800 × 800 one the height (6.2 against 8.8 across).
        EXPECT_NEAR(std::max((px(der) - px(izq)) / ancho, (py(abajo) - py(arriba)) / alto), 1, 1e-9) << caso.toStdString();
    }
}

TEST(Pdf, FicheroA4Apaisado) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(50, 30);
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista_Refresca();
    // The export works on the global view, so a copy is kept to compare with afterwards.
    const auto vista = W.Vista_Estado;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("vista.pdf"));
    ASSERT_TRUE(Pdf_Vista_Escala(ruta));
    EXPECT_TRUE(W.Vista_Estado == vista);  // the screen view comes back
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Without pdfinfo the test ends here as passed, with the signature already checked; the same
    // goes for pdftotext below.
    if (info.isEmpty()) return;
    QProcess p;
    p.start(info, {ruta});
    ASSERT_TRUE(p.waitForFinished());
    // A4 lying on its side, in points of 1/72 inch.
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("842 x 595")));
    const QString texto = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (texto.isEmpty()) return;
    p.start(texto, {ruta, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Escala 1/")));
}

// On paper the scale bar's labels keep their size against the bar, as on the screen: ten picture
// pixels carried over to the page, not ten of the page's own (a fifth of a millimetre).
TEST(Pdf, EscalaGraficaLegibleEnLaPagina) {
    const QString texto = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(200, 120);
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista_Refresca();
    const int16_t antes = Vista.Escala_Grafica_Ver;
    Vista.Escala_Grafica_Ver = -1;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("escala.pdf"));
    const bool hecho = Pdf_Vista_Escala(ruta);
    // Put back before the assertion, which leaves the test on failure and would hand the changed
    // flag on to later tests.
    Vista.Escala_Grafica_Ver = antes;
    ASSERT_TRUE(hecho);
    QProcess p;
    p.start(texto, {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    const QString cajas = QString::fromUtf8(p.readAllStandardOutput());
    // Matches words made of a number followed by m in the boxes pdftotext lists, and captures
    // their top and bottom. Other text on the page is passed over.
    static const QRegularExpression palabra(
        QStringLiteral("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">[0-9.]+m</word>"));
    int etiquetas = 0;
    for (auto it = palabra.globalMatch(cajas); it.hasNext();) {
        const auto m = it.next();
        const double alto = m.captured(2).toDouble() - m.captured(1).toDouble();
        EXPECT_GT(alto, 4.0) << "label height in points";
        ++etiquetas;
    }
    // Guards the loop above too, which would check nothing if no label matched.
    EXPECT_EQ(etiquetas, 5);
}

TEST(Goma, AnguloDesdeElEste) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(100, 100);
    Vista_Refresca();
    struct Caso {
        double x, y;
        const char* texto;
    } casos[] = {{10, 0, "0.0000"}, {-10, 0, "200.0000"}, {0, 10, "100.0000"}, {0, -10, "100.0000"}};
    for (const auto& c : casos) {
        QString t;
        double x2 = 0, y2 = 0;
        Goma_Angulo(0, 0, c.x, c.y, t, x2, y2, 0);
        EXPECT_EQ(t, QLatin1String(c.texto)) << c.x << "," << c.y;
    }
}
