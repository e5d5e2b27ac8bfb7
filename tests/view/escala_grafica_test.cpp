// The scale bar on screen takes the corner of the picture where it hides least of the drawing.
#include "core/estado.h"
#include "platform/picture.h"
#include "view/escala_grafica.h"
#include "view/extremos.h"
#include "view/gdi.h"
#include "view/marcas.h"
#include "view/pdf_escala.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "work/vista.h"
#include "vista_prueba.h"

#include <algorithm>
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <utility>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// The box of the bar's dark and light blue boxes on the picture.
QRect barra_en(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) == 0 && qGreen(c) == 0 && (qBlue(c) == 128 || qBlue(c) == 255)) r |= QRect(x, y, 1, 1);
        }
    return r;
}

} // namespace

// Points fill some corners of a framed work: the bar goes to the first corner (lower left, lower
// right, upper left, upper right) that holds none of them, else to the one holding fewest, and
// hides no point where a corner is free. What is drawn without being an entity counts as well: the
// mark of the world's axes, drawn at the origin, keeps the bar off the lower left as a road's
// stations and labels do. The upper right is left to the linear work's panel while the drawing
// holds a road axis.
TEST(EscalaGrafica, TakesTheCornerThatHidesLeast) {
    struct Caso {
        const char* nombre;
        int puntos[4];  // points put in the bar's box at the lower left, lower right, upper left, upper right
        bool origen;    // the world's origin at the frame's lower-left corner
        int esquina;
        bool perfil = false;  // a longitudinal profile, room kept under it for its band table
        bool eje = false;     // a road axis across the frame
        bool modelo = false;  // a coloured model's corner over the lower left, none of its points in the view
    } casos[] = {{"nothing in the corners", {0, 0, 0, 0}, false, 0},
                 {"lower left taken", {6, 0, 0, 0}, false, 1},
                 {"both lower corners taken", {6, 6, 0, 0}, false, 2},
                 {"three corners taken, the upper right free", {6, 6, 6, 0}, false, 3},
                 {"every corner taken, fewest at the lower right", {6, 2, 9, 9}, false, 1},
                 {"every corner taken alike", {3, 3, 3, 3}, false, 0},
                 {"the axes' mark in the lower left", {0, 0, 0, 0}, true, 1},
                 {"the axes' mark and more points at the lower right", {0, 6, 0, 0}, true, 2},
                 {"a profile whose band table is not made: its room is free", {0, 0, 0, 0}, false, 0, true},
                 {"a road axis: the upper right is its panel's", {6, 6, 6, 0}, false, 0, false, true},
                 {"the model's corner in the lower left", {0, 0, 0, 0}, false, 1, false, false, true},
                 {"the model's corner and fewer points than the lower right holds", {0, 6, 0, 0}, false, 2, false, false,
                  true}};
    for (const Caso& c : casos) {
        Estado_Reiniciar();
        prueba::Dibujo_Nuevo(c.perfil ? tipos::Longitudinal : tipos::Planta);
        Pic_Dibujo().Redimensiona(1000, 700);
        Vista.Escala_Grafica_Ver = -1;
        // The work's frame, by points at the middle of its sides, none in a corner.
        const double o = c.origen ? 0 : 5000;
        const double marco[4][2] = {{0, 350}, {1000, 350}, {500, 0}, {500, 700}};
        for (const auto& p : marco) prueba::Punto_Vista(o + p[0], o + p[1]);
        if (c.perfil) prueba::Polilinea_Vista(1, 2, -400);   // its grade line
        if (c.eje) prueba::Polilinea_Vista(1, 2, -3001);
        Zoom_Todo_Calc(-1);
        if (c.modelo) {
            // One triangle, its corners out of the view, whose bands cover the lower-left corner.
            const int32_t a = W.NPuntos + 1;
            prueba::Punto_Vista(o - 300, o - 300, 100);
            prueba::Punto_Vista(o + 450, o - 300, 110);
            prueba::Punto_Vista(o - 300, o + 300, 120);
            prueba::Triangulos_Pon({{a, a + 1, a + 2}});
            auto& t = W.Ver_Flags.Terreno;
            t.Curvas_Ver = 1, t.MDT_Coloreado = 1;
        }
        // The bar's box at each corner, in world units, and the points put inside it.
        const QRectF caja = Escala_Grafica_Caja();
        const int an = Pic_Dibujo().Ancho(), al = Pic_Dibujo().Alto();
        const QPointF origen[4] = {{10, al - 50.0}, {an - 8 - caja.right(), al - 50.0}, {10, 20 - caja.top()},
                                   {an - 8 - caja.right(), 20 - caja.top()}};
        for (int e = 0; e < 4; ++e) {
            const QRectF px = caja.translated(origen[e]);
            for (int i = 0; i < c.puntos[e]; ++i) {
                const double f = (i + 0.5) / c.puntos[e];
                prueba::Punto_Vista(XrOr(px.left() + f * px.width()), YrOr(px.center().y()));
            }
        }
        Dibuja(0, 0);
        const QRect barra = barra_en(Pic_Dibujo().Imagen());
        ASSERT_FALSE(barra.isEmpty()) << c.nombre;
        const QPoint centro = barra.center();
        const int esquina = (centro.y() < al / 2 ? 2 : 0) + (centro.x() > an / 2 ? 1 : 0);
        EXPECT_EQ(esquina, c.esquina) << c.nombre;
        if (c.puntos[c.esquina] == 0)
            for (int32_t i = 1; i <= W.NPuntos; ++i)
                EXPECT_FALSE(barra.contains(QPoint(int(Pantalla_X(W.PtoX[i])), int(Pantalla_Y(W.PtoY[i]))))) << c.nombre;
    }
}

// The bar's numbers are painted from a record of their own: the work's texts are left alone, so
// a copy kept of them (the undo ring's) still shares their storage, and a number reads as the
// scratch text with the same record would.
TEST(EscalaGrafica, ItsNumbersLeaveTheWorksTextsAlone) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo(tipos::Planta);
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista.Escala_Grafica_Ver = -1;
    for (const auto& p : {QPointF(0, 0), QPointF(1000, 700)}) prueba::Punto_Vista(p.x(), p.y());
    Zoom_Todo_Calc(-1);
    W.Texto_Datos.Redim(0);
    W.Texto_Datos[0].Texto = QStringLiteral("guardado");
    const Arreglo<Texto_Datos> copia = W.Texto_Datos;
    Escala_Grafica_Dibuja();
    EXPECT_TRUE(copia.Comparte_Con(W.Texto_Datos));
    EXPECT_EQ(std::as_const(W.Texto_Datos)[0].Texto, QStringLiteral("guardado"));

    const QImage en_blanco = (Pic_Dibujo().Cls(), Pic_Dibujo().Imagen());
    Texto_Temporal_Dibuja(QStringLiteral("250 m"), XrOr(300), YrOr(300), 10 * W.Vista_Estado.Escala, 0,
                          QStringLiteral("Arial"), 16, Color_QB(15));
    const QImage suelto = Pic_Dibujo().Imagen();
    EXPECT_NE(suelto, en_blanco);
    Pic_Dibujo().Cls();
    Texto_Datos& t = W.Texto_Datos[0];
    t = Texto_Datos{};
    t.Texto = QStringLiteral("250 m");
    t.X = XrOr(300), t.Y = YrOr(300), t.Altura = 10 * W.Vista_Estado.Escala;
    t.Fuente = QStringLiteral("Arial"), t.Color = Color_QB(15), t.Estilo = QStringLiteral("16");
    Dibuja_1_texto(Pic_Dibujo(), 0, 16);
    EXPECT_EQ(Pic_Dibujo().Imagen(), suelto);
}

// A pan re-chooses the corner, but the bar stays where it stood while that corner hides no more
// than the others: with the points hidden every corner is free, and the bar chosen at the lower
// right (the lower left held points then) does not jump to the lower left. It still moves when its
// corner comes to hide more than a free one.
TEST(EscalaGrafica, APanLeavesTheBarWhereItStoodWhileItHidesNoMore) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo(tipos::Planta);
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista.Escala_Grafica_Ver = -1;
    const double marco[4][2] = {{0, 350}, {1000, 350}, {500, 0}, {500, 700}};
    for (const auto& p : marco) prueba::Punto_Vista(5000 + p[0], 5000 + p[1]);
    Zoom_Todo_Calc(-1);
    const QRectF caja = Escala_Grafica_Caja();
    const int an = Pic_Dibujo().Ancho(), al = Pic_Dibujo().Alto();
    // Six points in the bar's box at a corner (0 lower left, 1 lower right) of the view now.
    auto llena = [&](int esquina, int32_t primero) {
        const QRectF px = caja.translated(esquina == 1 ? QPointF(an - 8 - caja.right(), al - 50.0) : QPointF(10, al - 50.0));
        for (int i = 0; i < 6; ++i) {
            const double x = XrOr(px.left() + (i + 0.5) / 6 * px.width()), y = YrOr(px.center().y());
            if (primero > 0) W.PtoX[primero + i] = x, W.PtoY[primero + i] = y;
            else prueba::Punto_Vista(x, y);
        }
    };
    auto esquina = [&] {
        Dibuja(0, 0);
        const QRect barra = barra_en(Pic_Dibujo().Imagen());
        return barra.isEmpty() ? -1 : barra.center().x() > an / 2 ? 1 : 0;
    };
    auto panea = [] { W.Vista_Estado.X0 += 3 * W.Vista_Estado.Escala; };
    llena(0, 0);
    const int32_t izquierda = W.NPuntos - 5;
    ASSERT_EQ(esquina(), 1);
    W.Ver_Flags.Puntos_Ver() = 0;
    panea();
    EXPECT_EQ(esquina(), 1) << "every corner free";
    W.Ver_Flags.Puntos_Ver() = 1;
    panea();
    EXPECT_EQ(esquina(), 1) << "the lower left holds its points";
    // The lower left's points go to the lower right.
    llena(1, izquierda);
    panea();
    EXPECT_EQ(esquina(), 0) << "the lower right taken, the lower left free";
}

// A model made under the bar after it took its place (the view unchanged) sends it to a corner of
// bare background, as it would have taken with the model there from the start.
TEST(EscalaGrafica, AModelMadeUnderTheBarMovesIt) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo(tipos::Planta);
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista.Escala_Grafica_Ver = -1;
    const double marco[4][2] = {{0, 350}, {1000, 350}, {500, 0}, {500, 700}};
    for (const auto& p : marco) prueba::Punto_Vista(5000 + p[0], 5000 + p[1]);
    Zoom_Todo_Calc(-1);
    auto esquina = [] {
        Dibuja(0, 0);
        const QRect barra = barra_en(Pic_Dibujo().Imagen());
        return barra.isEmpty() ? -1 : (barra.center().y() < 350 ? 2 : 0) + (barra.center().x() > 500 ? 1 : 0);
    };
    ASSERT_EQ(esquina(), 0);
    // The model's corner over the lower left, its points out of the view.
    const int32_t a = W.NPuntos + 1;
    prueba::Punto_Vista(4700, 4700, 100);
    prueba::Punto_Vista(5450, 4700, 110);
    prueba::Punto_Vista(4700, 5300, 120);
    prueba::Triangulos_Pon({{a, a + 1, a + 2}});
    W.Ver_Flags.Terreno.Curvas_Ver = 1, W.Ver_Flags.Terreno.MDT_Coloreado = 1;
    EXPECT_EQ(esquina(), 1);
}

namespace {

// The box of the bar's blues on a page as poppler renders it.
QRect barra_pagina(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 40 && c.green() < 40 && c.blue() > 110) r |= QRect(x, y, 1, 1);
        }
    return r;
}

// Pixels of `a` and `b` (of one size) that differ by more than `tolerancia` in a channel.
int distintos(const QImage& a, const QImage& b, int tolerancia) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            n += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) >
                 tolerancia;
        }
    return n;
}

} // namespace

// A survey dense everywhere (no corner is free): the bar and its numbers, on a strip of the
// background, look the same over the points as over an empty view, on screen and on the page.
TEST(EscalaGrafica, LiesOverTheSurveyOnScreenAndPage) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo(tipos::Planta);
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista.Escala_Grafica_Ver = -1;
    W.Ver_Flags.Rotulo_Pixeles() = 8;
    const double marco[4][2] = {{0, 350}, {1000, 350}, {500, 0}, {500, 700}};
    for (const auto& p : marco) prueba::Punto_Vista(p[0], p[1]);
    Zoom_Todo_Calc(-1);
    for (int i = -20; i <= 120; ++i)
        for (int j = -20; j <= 90; ++j) prueba::Punto_Vista(i * 10.0 + (j % 2) * 5, j * 10.0);
    // The bar with its numbers over the points, then in the same place (the view is unchanged)
    // with the points hidden.
    auto pantalla = [] {
        Dibuja(0, 0);
        return Pic_Dibujo().Imagen();
    };
    const QImage con = pantalla();
    const QRect barra = barra_en(con).adjusted(0, -13, 0, 0);
    ASSERT_TRUE(barra.isValid());
    W.Ver_Flags.Puntos_Ver() = 0;
    const QImage sin = pantalla();
    EXPECT_EQ(distintos(con.copy(barra), sin.copy(barra), 0), 0) << "on screen";

    const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (ppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    auto pagina = [&](const QString& nombre) {
        const QString ruta = dir.filePath(nombre + QStringLiteral(".pdf"));
        EXPECT_TRUE(Pdf_Vista_Escala(ruta));
        QProcess p;
        p.start(ppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), ruta,
                      dir.filePath(nombre)});
        EXPECT_TRUE(p.waitForFinished(60000));
        const QImage img(dir.filePath(nombre + QStringLiteral(".png")));
        const QRect r = barra_pagina(img);
        return r.isEmpty() ? QImage() : img.copy(r.adjusted(-1, -r.height() * 15 / 18, 1, 1));
    };
    W.Ver_Flags.Puntos_Ver() = 1;
    const QImage pagina_con = pagina(QStringLiteral("con"));
    W.Ver_Flags.Puntos_Ver() = 0;
    const QImage pagina_sin = pagina(QStringLiteral("sin"));
    ASSERT_FALSE(pagina_con.isNull());
    ASSERT_FALSE(pagina_sin.isNull());
    EXPECT_LE(distintos(pagina_con, pagina_sin, 40), 3) << "on the page";
}
