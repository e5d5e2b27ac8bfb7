// A page's scale bar and height legend go into paper that nothing drawn takes, when the page has
// some: away from the model, its contour labels and the rest of the drawing.
#include "salida_prueba.h"

#include "core/estado.h"
#include "output/pagina_sitios.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// The candidates of a page 300 × 200 (world units, y upwards): the legend at the left or right
// edge, the bar at the corners and the middles of the lower and upper edges.
const std::vector<QRectF> Leyendas = {QRectF(5, 20, 20, 160), QRectF(275, 20, 20, 160)};
const std::vector<QRectF> Barras = {QRectF(5, 5, 90, 12),    QRectF(205, 5, 90, 12),   QRectF(5, 183, 90, 12),
                                    QRectF(205, 183, 90, 12), QRectF(105, 5, 90, 12), QRectF(105, 183, 90, 12)};
const QRectF Pagina(0, 0, 300, 200);

} // namespace

TEST(Sitios_Pagina, PaperLeftFreeIsTakenAndTheBarKeepsOffTheLegend) {
    struct Caso {
        const char* que;
        std::vector<QRectF> contenido;     // what is drawn, by boxes
        int leyenda, barra;                // the places expected (-1: any that is free)
    } casos[] = {
        {"nothing drawn: the usual places", {}, 0, 0},
        // A model over the middle and left of the page, its labels running past its lower-left
        // corner: the legend goes right, the bar to a lower place clear of both.
        {"model on the left", {QRectF(10, 30, 220, 150), QRectF(0, 8, 60, 20)}, 1, 4},
        // A model across the whole width, the strip above it free.
        {"model across", {QRectF(0, 0, 300, 175)}, -1, -1},
        // A wide model low on the page with labels under its right half: the bar goes to the
        // free lower left, the legend keeps the left edge above it.
        {"labels under the right", {QRectF(30, 30, 240, 140), QRectF(150, 0, 150, 28)}, 0, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Ocupacion o(Pagina);
        for (const QRectF& r : c.contenido) o.Caja(r);
        const Sitios_Pagina s = Sitios_Elige(o, Leyendas, Barras);
        ASSERT_GE(s.Leyenda, 0);
        ASSERT_GE(s.Barra, 0);
        if (c.leyenda >= 0) EXPECT_EQ(s.Leyenda, c.leyenda);
        if (c.barra >= 0 && c.contenido.empty()) EXPECT_EQ(s.Barra, c.barra);
        const QRectF& barra = Barras[size_t(s.Barra)];
        EXPECT_FALSE(barra.intersects(Leyendas[size_t(s.Leyenda)]));
        // Neither lies over anything drawn where the page has room (the legend may not in the
        // model across, whose left and right edges are both taken).
        for (const QRectF& r : c.contenido) {
            EXPECT_FALSE(barra.intersects(r.adjusted(1, 1, -1, -1))) << s.Barra;
            if (std::string(c.que) != "model across") EXPECT_FALSE(Leyendas[size_t(s.Leyenda)].intersects(r.adjusted(1, 1, -1, -1)));
        }
    }
    // Every place taken: the one that hides least.
    Ocupacion lleno(Pagina);
    lleno.Caja(Pagina);
    EXPECT_EQ(Sitios_Elige(lleno, Leyendas, Barras).Barra, 0);
    EXPECT_EQ(Sitios_Elige(lleno, {}, Barras).Leyenda, -1);
}

// What a drawing shows counts by what is drawn of it: the model's triangles (not the box around
// them) while its bands show, points, polyline segments and texts turned as they are.
TEST(Sitios_Pagina, WhatTheDrawingShows) {
    prueba::Salida_Obra_Nueva();
    // A model of one triangle, its corner at the origin and its long side from (200, 0) to (0, 100).
    for (auto [x, y] : {std::pair{0.0, 0.0}, {200.0, 0.0}, {0.0, 100.0}}) Punto_crea(QString(), x, y, 10, QString(), 1);
    W.NTri = 0;
    W.Tri1.Redim(0), W.Tri2.Redim(0), W.Tri3.Redim(0);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    W.Ver_Flags.Puntos_Ver() = 0;
    auto& t = W.Ver_Flags.Terreno;
    t.Curvas_Ver = 1;
    t.MDT_Coloreado = 1;
    // A contour label 4 high past the model's upper-right edge, turned to run north.
    Crea_Texto(QStringLiteral("605.00"), 180, 60, 300, 4, QString(), 0, 0);
    const Ocupacion o = Ocupacion_Dibujo(QRectF(0, 0, 300, 200));
    EXPECT_GT(o.Cuenta(QRectF(10, 10, 20, 20)), 0);        // inside the triangle
    EXPECT_EQ(o.Cuenta(QRectF(150, 70, 20, 10)), 0);       // beyond its long side, in its box
    EXPECT_GT(o.Cuenta(QRectF(170, 55, 8, 30)), 0);        // the label, running north of its point
    EXPECT_EQ(o.Cuenta(QRectF(184, 40, 30, 10)), 0);       // not east of it
    // Off, the model takes nothing.
    t.Curvas_Ver = 0;
    EXPECT_EQ(Ocupacion_Dibujo(QRectF(0, 0, 300, 200)).Cuenta(QRectF(10, 10, 20, 20)), 0);
}

// A triangle smaller than a cell takes the cell it lies in, and none when it lies beyond the grid.
TEST(Sitios_Pagina, SmallTrianglesTakeTheirCell) {
    Ocupacion o(Pagina);   // cells of 300 / 160 = 1.875
    o.Triangulo({10.1, 10.1}, {10.5, 10.2}, {10.2, 10.6});
    o.Triangulo({-0.6, 50.1}, {-0.2, 50.2}, {-0.3, 50.6});
    o.Triangulo({300.2, 50.1}, {300.6, 50.2}, {300.3, 50.6});
    o.Triangulo({150.1, 201.1}, {150.4, 201.2}, {150.2, 201.5});
    EXPECT_EQ(o.Cuenta(Pagina), 1);
    EXPECT_EQ(o.Cuenta(QRectF(9.5, 9.5, 0.2, 0.2)), 1);
    EXPECT_EQ(o.Cuenta(QRectF(7.6, 7.6, 0.2, 0.2)), 0);
}

// A large work is marked in parts on threads: every part's cells are taken, and no others.
TEST(Sitios_Pagina, ALargeWorkIsMarkedWhole) {
    prueba::Salida_Obra_Nueva();
    // Points along a row, and upright polylines across four rows near the bottom (the two in the
    // middle reached by their segments alone).
    const int n = 120000, np = 2500;
    for (int i = 0; i < n; ++i) Punto_crea(QString(), 300.0 * (i + 0.5) / n, 100.3, 10, QString(), 1);
    Arreglo<int32_t> v;
    v.Redim(2);
    for (int i = 0; i < np; ++i) {
        const double x = 300.0 * (i + 0.5) / np;
        Punto_crea(QString(), x, 2.2, 10, QString(), 1);
        Punto_crea(QString(), x, 9.0, 10, QString(), 1);
        v[1] = W.NPuntos - 1, v[2] = W.NPuntos;
        Crea_Pol_Capa(2, v);
    }
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    const Ocupacion o = Ocupacion_Dibujo(Pagina);
    EXPECT_EQ(o.Cuenta(QRectF(0, 99.9, 300, 0.2)), 160);
    EXPECT_EQ(o.Cuenta(QRectF(0, 5.0, 300, 0.2)), 160);
    EXPECT_EQ(o.Cuenta(Pagina), 160 * 5);
}
