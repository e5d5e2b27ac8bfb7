#include "platform/picture.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qlm;

TEST(Picture, DibujoPersistenteSeLeeAlPedirLaImagen) {
    Picture pic(50, 40);
    pic.BackColor = 0;
    pic.Cls();
    pic.Line(0, 10, 49, 10, RGB(0, 255, 0));
    pic.Caja(20, 20, 30, 30, RGB(0, 0, 255), true);
    EXPECT_EQ(pic.Point(25, 10), RGB(0, 255, 0));
    EXPECT_EQ(pic.Point(25, 25), RGB(0, 0, 255));
    EXPECT_EQ(pic.Point(5, 35), 0);
    EXPECT_EQ(pic.Point(-1, 0), -1);
}

TEST(Picture, XorDosVecesBorra) {
    Picture pic(50, 40);
    pic.BackColor = 0;
    pic.Cls();
    pic.DrawMode = Picture::Modo_Xor;
    pic.Line(0, 5, 40, 5, RGB(255, 255, 255));
    pic.Circle(20, 20, 5, RGB(255, 0, 0));
    ASSERT_EQ(pic.Superpuestos().size(), 2u);
    EXPECT_EQ(pic.Superpuestos()[0].tipo, Superpuesto::Linea);
    // The image itself is untouched; the composed view shows the band.
    EXPECT_EQ(pic.Point(10, 5), 0);
    EXPECT_EQ(RGB_De_Color(QColor(pic.Imagen_Compuesta().pixel(10, 5))), RGB(255, 255, 255));
    pic.Line(0, 5, 40, 5, RGB(255, 255, 255));
    ASSERT_EQ(pic.Superpuestos().size(), 1u);
    EXPECT_EQ(pic.Superpuestos()[0].tipo, Superpuesto::Circulo);
    pic.Cls();
    EXPECT_TRUE(pic.Superpuestos().empty());
}

TEST(Picture, RellenoAlternoFrenteAEnvolvente) {
    // A path that goes round the same square twice: the inside is covered twice, so the
    // alternate rule leaves it empty and the winding rule fills it.
    const QPointF p[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10},
                         {30, 10}, {30, 30}, {10, 30}};
    for (int modo : {1, 2}) {
        Picture pic(40, 40);
        pic.BackColor = 0;
        pic.Cls();
        pic.Poligono_Relleno(p, 8, RGB(255, 255, 0), modo);
        EXPECT_EQ(pic.Point(20, 20), modo == 2 ? RGB(255, 255, 0) : 0) << modo;
    }
}

TEST(Picture, TramaYArco) {
    Picture pic(60, 60);
    pic.BackColor = 0;
    pic.Cls();
    const QPointF q[] = {{0, 0}, {59, 0}, {59, 59}, {0, 59}};
    pic.Poligono_Trama(q, 4, RGB(255, 0, 0), 1, 0);  // horizontal hatch
    int rojas = 0;
    for (int y = 0; y < 60; ++y) rojas += pic.Point(30, y) == RGB(255, 0, 0);
    EXPECT_GT(rojas, 3);
    EXPECT_LT(rojas, 40);
    // Upper-right quarter only: from the ray to the right round to the ray upwards.
    Picture a(60, 60);
    a.BackColor = 0;
    a.Cls();
    a.Arco(10, 10, 50, 50, 60, 30, 30, 0, RGB(0, 255, 0), 1);
    auto hay = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (a.Point(x, y) == RGB(0, 255, 0)) return true;
        return false;
    };
    EXPECT_TRUE(hay(42, 14, 48, 20));    // 45° on the circle
    EXPECT_FALSE(hay(12, 40, 18, 46));   // 225°
}

namespace {
// Made at start-up, before the application exists, as the pictures kept for the whole run have
// their font made.
const QFont Fuente_Sin_Aplicacion;
} // namespace

// A font never set is measured as the painter draws it: a label measured to fit ends where its
// strokes end, and the next line starts below it.
TEST(Picture, FuenteSinPonerSeMideComoSeDibuja) {
    Picture p;
    p.Redimensiona(400, 80);
    p.BackColor = RGB(0, 0, 0);
    p.Cls();
    p.Font = Fuente_Sin_Aplicacion;
    const QString t = QStringLiteral("1234.567 m");
    p.Texto(10, 10, t, p.Font, RGB(255, 255, 255));
    const QImage& img = p.Imagen();
    int derecha = -1, abajo = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) > 100) derecha = std::max(derecha, x), abajo = std::max(abajo, y);
    ASSERT_GT(derecha, 10);
    EXPECT_NEAR(10 + p.TextWidth(t), derecha, 3);
    EXPECT_GE(10 + p.TextHeight(t), abajo);
    EXPECT_LT(10 + p.TextHeight(t), abajo + 12);
}
