// Marks painted at once, by strips of rows on threads, against the same marks painted one by one
// through the picture.
#include "view/pinta_marcas.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace qlm;

namespace {

Picture lienzo() {
    Picture p(300, 211);                   // rows not a multiple of the strips
    p.BackColor = RGB(40, 40, 40);
    p.Cls();
    return p;
}

// Boxes of whole pixels (as the pickers' positions are) and of fractions, many of them overlapping
// each other, some across strip edges or off the picture.
std::vector<QRectF> cajas(int n, std::mt19937& g) {
    std::uniform_real_distribution<double> u(-20, 320), h(0.5, 8);
    std::vector<QRectF> r;
    for (int i = 0; i < n; ++i) {
        double x = u(g), y = u(g), m = h(g);
        if (i % 2) x = std::floor(x), y = std::floor(y), m = std::floor(m) + 1;
        r.emplace_back(QPointF(x - m, y - m), QPointF(x + m, y + m));
    }
    return r;
}

std::vector<QLineF> segmentos(int n, std::mt19937& g) {
    std::uniform_real_distribution<double> u(-40, 340), d(-30, 30);
    std::vector<QLineF> r;
    for (int i = 0; i < n; ++i) {
        const double x = std::floor(u(g)), y = std::floor(u(g));
        r.emplace_back(x, y, x + std::floor(d(g)), y + std::floor(d(g)));
        if (i % 7 == 0) r.push_back(r.back());          // the same side of two triangles
    }
    return r;
}

} // namespace

TEST(Pinta_Marcas, LasCajasSonLasDeUnaPorUna) {
    struct Caso {
        const char* que;
        int n;
        int relleno_picture;                // FillStyle: 0 solid (the picture's fill covers), 1 none
        int estilo;                         // DrawStyle
    };
    const Caso casos[] = {{"few", 50, 1, 0}, {"many, on threads", 30000, 1, 0},
                          {"many, the picture's own fill", 30000, 0, 0}, {"many, a dashed pen", 30000, 1, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::mt19937 g(7);
        const std::vector<QRectF> r = cajas(c.n, g);
        Picture a = lienzo(), b = lienzo();
        for (Picture* p : {&a, &b}) p->FillStyle = c.relleno_picture, p->FillColor = RGB(9, 99, 199), p->DrawStyle = c.estilo;
        for (const QRectF& q : r) {
            a.Caja(q.left(), q.top(), q.right(), q.bottom(), 0xFFBC00, true);
            a.Caja(q.left(), q.top(), q.right(), q.bottom(), 0xFFFFFF, false);
        }
        Pinta_Cajas_Marcadas(b, r, 0xFFBC00, 0xFFFFFF);
        EXPECT_TRUE(std::as_const(a).Imagen() == std::as_const(b).Imagen());
        EXPECT_EQ(a.CurrentX, b.CurrentX);
        EXPECT_EQ(a.CurrentY, b.CurrentY);
    }
}

TEST(Pinta_Marcas, LosSegmentosSonLosDeUnoPorUno) {
    for (int n : {40, 40000}) {
        SCOPED_TRACE(n);
        std::mt19937 g(11);
        const std::vector<QLineF> s = segmentos(n, g);
        Picture a = lienzo(), b = lienzo();
        for (const QLineF& l : s) a.Line(l.x1(), l.y1(), l.x2(), l.y2(), 0xFF0000);
        Pinta_Segmentos(b, s, 0xFF0000);
        EXPECT_TRUE(std::as_const(a).Imagen() == std::as_const(b).Imagen());
        EXPECT_EQ(a.CurrentX, b.CurrentX);
        EXPECT_EQ(a.CurrentY, b.CurrentY);
    }
}

// With the XOR pen the marks become overlays, as one by one.
TEST(Pinta_Marcas, ConLaPlumaXorSonSuperpuestos) {
    std::mt19937 g(3);
    const std::vector<QRectF> r = cajas(20, g);
    const std::vector<QLineF> s = segmentos(20, g);
    Picture a = lienzo(), b = lienzo();
    for (Picture* p : {&a, &b}) p->DrawMode = Picture::Modo_Xor;
    for (const QRectF& q : r) {
        a.Caja(q.left(), q.top(), q.right(), q.bottom(), 0xFFBC00, true);
        a.Caja(q.left(), q.top(), q.right(), q.bottom(), 0xFFFFFF, false);
    }
    for (const QLineF& l : s) a.Line(l.x1(), l.y1(), l.x2(), l.y2(), 0xFF0000);
    Pinta_Cajas_Marcadas(b, r, 0xFFBC00, 0xFFFFFF);
    Pinta_Segmentos(b, s, 0xFF0000);
    EXPECT_EQ(a.Superpuestos(), b.Superpuestos());
    EXPECT_TRUE(std::as_const(a).Imagen() == std::as_const(b).Imagen());
}
