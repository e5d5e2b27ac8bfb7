// What the user draws over the model's colour bands stands out from them: a polyline and a point
// set in the very colour of the band beneath them still show, by a halo of the other lightness.
#include "pinta_prueba.h"
#include "vista_prueba.h"

#include "core/estado.h"
#include "view/pinta_bandas.h"
#include "view/pinta_lienzo.h"
#include "view/pinta_polilineas.h"
#include "view/pinta_puntos.h"
#include "view/pintores.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace qlm;

namespace {

int luz(int32_t c) { return (299 * (c & 255) + 587 * ((c >> 8) & 255) + 114 * ((c >> 16) & 255)) / 1000; }

// The largest difference of lightness from `fondo` among the pixels of a box.
int contraste(Picture& pic, int32_t fondo, int x0, int y0, int x1, int y1) {
    int mayor = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) mayor = std::max(mayor, std::abs(luz(prueba::Pixel(pic, x, y)) - luz(fondo)));
    return mayor;
}

// A plane rising to the east, 11 × 11 points 20 m apart at 1 m a pixel, on a layer that is off,
// its bands shown: they run north-south across the picture.
void ladera() {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    prueba::Vista_Pon(1, 200);
    prueba::Capas_Pon();
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) prueba::Punto(20.0 * i, 20.0 * j, 100 + 2.0 * i, QString(), QString(), 2);
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(11));
    auto& t = W.Ver_Flags.Terreno;
    t.Curvas_Ver = 1;
    t.Curvas_Metodo = 0;
    t.MDT_Coloreado = 1;
    W.Capa_Datos[2].Activa = 0;
}

} // namespace

TEST(Halo_Bandas, PolylineAndPointInTheBandsOwnColourShow) {
    ladera();
    Picture pic = prueba::Lienzo_Negro();
    Dibujo_Curvado_Color1(pic, 0);
    // The widest band, its middle column and colour: wider than what is drawn on it.
    int ancho = 0, cx = 0;
    for (int x = 0; x < 200;) {
        int f = x;
        while (f + 1 < 200 && prueba::Pixel(pic, f + 1, 100) == prueba::Pixel(pic, x, 100)) ++f;
        if (f - x + 1 > ancho) ancho = f - x + 1, cx = (x + f) / 2;
        x = f + 1;
    }
    ASSERT_GE(ancho, 9);
    const int32_t banda = prueba::Pixel(pic, cx, 100);
    ASSERT_EQ(contraste(pic, banda, cx - 3, 20, cx + 3, 180), 0);

    // A polyline north-south along the band, on a layer in the band's colour, and a point of that
    // layer on it.
    W.Capa_Datos[1].Color = banda;
    W.Capa_Datos[1].Grosor = 1;
    const int32_t a = prueba::Punto(cx, 30), b = prueba::Punto(cx, 170);
    prueba::Punto(cx, 100);
    prueba::Polilinea({a, b});
    W.PtoCapa[a] = W.PtoCapa[b] = 2;
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Rotulo_Pixeles() = 4;
    Dibuja_Polilinea1(pic, 0, 0);
    Dibuja_Puntos1(pic, 0);
    ASSERT_EQ(prueba::Pixel(pic, cx, 60), banda);

    // Every few rows along the line, something within three pixels of it stands apart from the
    // band; so around the point.
    for (int y = 40; y <= 160; y += 8) {
        SCOPED_TRACE(y);
        EXPECT_GE(contraste(pic, banda, cx - 3, y, cx + 3, y), 100);
    }
    EXPECT_GE(contraste(pic, banda, cx - 4, 96, cx + 4, 104), 100);

    // Without the bands, nothing is drawn around the line.
    W.Ver_Flags.Terreno.Curvas_Ver = 0;
    Picture solo = prueba::Lienzo_Negro();
    Dibuja_Polilinea1(solo, 0, 0);
    EXPECT_EQ(prueba::Cuenta(solo, 0, cx - 2, 60, cx + 2, 60), 4);
}

// The halo is black under a light line and white under a dark one.
TEST(Halo_Bandas, HaloColourStandsApartFromTheLine) {
    for (auto [linea, halo] : {std::pair{RGB(255, 255, 0), 0}, {RGB(0, 255, 0), 0}, {RGB(255, 255, 255), 0},
                               {RGB(0, 0, 255), RGB(255, 255, 255)}, {RGB(255, 0, 0), RGB(255, 255, 255)},
                               {RGB(0, 0, 0), RGB(255, 255, 255)}})
        EXPECT_EQ(pinta::Color_Halo(linea), halo) << linea;
}

// A thin line's halo, written straight into the picture, runs on both sides of the line at every
// slope (the line touches the band nowhere), covers about what a pen two pixels wider does, and
// gives the same pixels when only a block of the picture is written.
TEST(Halo_Bandas, ThinLineHaloAtEverySlopeAndInABlock) {
    const std::vector<std::vector<QPoint>> lineas = {
        {{10, 100}, {190, 100}},            // across
        {{100, 10}, {100, 190}},            // down
        {{10, 20}, {190, 38}},              // 1 in 10: halves at every fifth column
        {{10, 20}, {190, 80}},              // 1 in 3
        {{10, 10}, {160, 135}},             // just under 40 degrees
        {{10, 10}, {190, 190}},             // 45 degrees
        {{20, 190}, {80, 10}},              // steep, rising
        {{10, 150}, {60, 60}, {110, 150}, {160, 60}, {195, 100}},  // corners
        {{-500, 50}, {700, 160}},           // beyond both edges
    };
    const int32_t rojo = RGB(255, 0, 0), blanco = RGB(255, 255, 255);
    auto dibuja = [&](Picture& pic, const std::vector<QPoint>& v) {
        pinta::Lienzo L(pic);
        pic.DrawWidth = 1;
        pic.DrawStyle = 0;
        L.Halo(v.data(), int(v.size()), blanco);
        pic.ForeColor = rojo;
        L.Polilinea(v.data(), int(v.size()));
    };
    for (size_t k = 0; k < lineas.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& v = lineas[k];
        Picture todo = prueba::Lienzo_Negro();
        dibuja(todo, v);
        const QImage& a = todo.Imagen();
        ASSERT_GT(prueba::Cuenta(todo, rojo), 50);
        int sueltos = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                if (prueba::Pixel(todo, x, y) != rojo) continue;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < 200 && ny < 200 && prueba::Pixel(todo, nx, ny) == 0) ++sueltos;
                }
            }
        EXPECT_EQ(sueltos, 0);

        // The wide pen's halo, beside this one: few pixels apart.
        QImage pluma(200, 200, QImage::Format_RGB32);
        pluma.fill(Qt::black);
        {
            QPainter q(&pluma);
            QPen pen(Qt::white);
            pen.setWidth(1 + pinta::Halo_Ancho);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            q.setPen(pen);
            q.drawPolyline(v.data(), int(v.size()));
        }
        int suyos = 0, nuestros = 0, distintos = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool p = pluma.pixel(x, y) != qRgb(0, 0, 0), h = a.pixel(x, y) != qRgb(0, 0, 0);
                suyos += p;
                nuestros += h;
                distintos += p != h;
            }
        EXPECT_LE(distintos * 4, suyos);
        EXPECT_LE(std::abs(nuestros - suyos) * 5, suyos) << nuestros << " " << suyos;

        // Drawn into a block alone: the same pixels there, nothing outside it.
        Picture zona = prueba::Lienzo_Negro();
        const QRect caja(37, 41, 110, 90);
        {
            Picture::Zona_Escritura z(zona, caja);
            dibuja(zona, v);
        }
        const QImage& b = zona.Imagen();
        int fuera = 0, cambiados = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                if (caja.contains(x, y)) cambiados += a.pixel(x, y) != b.pixel(x, y);
                else fuera += b.pixel(x, y) != qRgb(0, 0, 0);
            }
        EXPECT_EQ(cambiados, 0);
        EXPECT_EQ(fuera, 0);
    }
}
