// A page's scale bar and height legend go into paper that nothing drawn takes, when the page has
// some: away from the model, its contour labels and the rest of the drawing.
#include "salida_prueba.h"

#include "core/estado.h"
#include "view/pagina_sitios.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qlm;

namespace {

// A page 300 × 200 (world units, y upwards) whose legend and bar may stand within 5 of its edges:
// the legend 24 × 160 from its upper-left corner, at the left or right edge first; the bar 90 × 12
// from its lower-left corner, at the corners and the middles of the lower and upper edges first.
const QRectF Pagina(0, 0, 300, 200);
const QRectF Zona(5, 5, 290, 190);
const QRectF Leyenda(0, -160, 24, 160);
const QRectF Barra(0, 0, 90, 12);
const std::vector<QPointF> Leyendas_Primero = {{5, 195}, {271, 195}};
const std::vector<QPointF> Barras_Primero = {{5, 5}, {205, 5}, {5, 183}, {205, 183}, {105, 5}, {105, 183}};

// A page as its legend and bar see it: its paper, the zone they may stand in, their sizes (largest
// first; boxes from their origins) with the places each prefers, and the places a bar may take
// outside the zone (the sheet's margin).
struct Hoja {
    QRectF rejilla, zona;              // the grid of what the page shows: the paper, or a sheet's zone alone
    std::vector<QRectF> leyendas, barras;
    std::vector<QPointF> leyendas_primero, barras_primero;
    std::vector<QRectF> margen;
};

const Hoja Abstracta{Pagina, Zona, {Leyenda}, {Barra}, Leyendas_Primero, Barras_Primero, {}};

// A sheet of `papel` (mm) whose frame's drawing area is `area` and whose page shows a picture of
// 1000 × 700 pixels across it, printed at 1:`escala` (mm of paper, y upwards): the legend (its
// boxes, ticks and labels of units of the picture, as long as the zone holds) from the picture's
// size down, all of it alike, to labels 1.3 mm high; the bar (its numbers 10 units of 0.3, 0.25, 0.2 or 0.15 mm over
// a line with its boxes and ticks 30 under it) of five, four or three steps of 100 m; turned up
// the margin left of the frame, at 0.25 mm, with as many steps as that holds.
Hoja hoja(QSizeF papel, const QRectF& area, double escala) {
    Hoja h;
    h.zona = area.adjusted(1.5, 1.5, -1.5, -1.5);
    h.rejilla = h.zona;
    const double ux = papel.width() / 1000, uy = papel.height() / 700;
    const double alto = std::min(560.0, h.zona.height() / uy - 28);
    for (double k = 1; 10 * k * ux * 0.985 >= 1.3; k *= 0.85)
        h.leyendas.push_back(QRectF(QPointF(-5 * k * ux, -(alto + 4) * k * uy), QPointF(95 * k * ux, 24 * k * uy)));
    const double paso = 100 * 1000 / escala;
    for (double u : {0.3, 0.25, 0.2, 0.15})
        for (int n = 5; n >= 3; --n) h.barras.push_back(QRectF(QPointF(-2 * u, -30 * u), QPointF(n * paso + 2 * u, 14 * u)));
    const double u = 0.25;
    const QRectF margen(QPointF(5, 5), QPointF(area.left() - 1.5, papel.height() - 16));
    for (int n = 5; n >= 2 && h.margen.empty(); --n)
        if (const double largo = n * paso + 4 * u; largo <= margen.height())
            h.margen.push_back(QRectF(margen.center().x() - 22 * u, margen.top(), 44 * u, largo));
    return h;
}

struct Lugares {
    std::vector<Sitios_Forma> leyendas, barras;
};

// Every place of each size within the zone, a cell apart, and the margin's.
Lugares lugares(const Ocupacion& o, const Hoja& h) {
    Lugares l;
    for (const QRectF& c : h.leyendas) {
        Sitios_Forma f;
        for (const QPointF& p : Sitios_Origenes(h.zona, c, o.Lado(), true, h.leyendas_primero, f.Borde)) f.Cajas.push_back(c.translated(p));
        l.leyendas.push_back(f);
    }
    for (const QRectF& c : h.barras) {
        Sitios_Forma f;
        for (const QPointF& p : Sitios_Origenes(h.zona, c, o.Lado(), false, h.barras_primero, f.Borde)) f.Cajas.push_back(c.translated(p));
        l.barras.push_back(f);
    }
    if (!h.margen.empty()) l.barras.push_back({h.margen, SIZE_MAX});
    return l;
}

// Points `paso` apart over a rectangle, as a survey shows them (from `desde` in of its edges).
void puntos(Ocupacion& o, const QRectF& r, double paso = 20, double desde = 5) {
    for (double y = r.top() + desde; y <= r.bottom() - desde + 1e-9; y += paso)
        for (double x = r.left() + desde; x <= r.right() - desde + 1e-9; x += paso) o.Punto({x, y});
}

// The hillside survey of the printing tests (676 × 424 m, its points 28 m apart, an axis of two
// curves whose labels run out of the model at its left and right) framed by the A4 sheet at
// 1:3000 and the A3 at 1:2000 as the insertion dialog recommends, and by the A4 at 1:2500, where
// it runs past the frame; in mm of paper, y upwards.
const QRectF Area_A4(20, 34, 267, 166), Area_A3(20, 22, 390, 265);
QRectF ladera(const QRectF& area, double escala) {
    const QSizeF mm(676 * 1000 / escala, 424 * 1000 / escala);
    return QRectF(area.center() - QPointF(mm.width() / 2, mm.height() / 2), mm);
}

} // namespace

TEST(Sitios_Pagina, PaperLeftFreeIsTakenAndTheBarKeepsOffTheLegend) {
    struct Caso {
        const char* que;
        QRectF modelo;                     // the model's bands, under points (none when empty)
        std::vector<QRectF> contenido;     // what else is drawn or written, by boxes
        int leyenda, barra;                // the places expected (-1: any that hides least)
        Hoja h = Abstracta;
        double paso = 20, desde = 5;       // the points, apart and in from the model's edges
        int forma_barra = -1;              // the bar's size expected (-1: any)
    };
    const QRectF a4 = ladera(Area_A4, 3000), a3 = ladera(Area_A3, 2000), pasado = ladera(Area_A4, 2500);
    const Caso casos[] = {
        {"nothing drawn: the usual places", {}, {}, 0, 0},
        // A model over the middle and left of the page, its labels running past its lower-left
        // corner: the legend goes right, the bar to a lower place clear of both.
        {"model on the left", {}, {QRectF(10, 30, 220, 150), QRectF(0, 8, 60, 20)}, 1, -1},
        // A model across the whole width, the strip above it free.
        {"model across", {}, {QRectF(0, 0, 300, 175)}, -1, -1},
        // A wide model low on the page with labels under its right half: the bar goes to the
        // free lower left, the legend keeps the left edge above it.
        {"labels under the right", {}, {QRectF(30, 30, 240, 140), QRectF(150, 0, 150, 28)}, 0, -1},
        // The example road's plan: its survey and model fill the paper, the box of its first
        // vertex in the lower left. Both keep off the box, over the bare model at the page's edge.
        {"the example road", Pagina, {QRectF(8, 12, 62, 28)}, -1, -1},
        // A hillside survey above a strip of blank paper, the page's footer at both lower corners
        // and a label under the middle of the model: the bar takes the blank paper in between.
        {"a hillside over a blank strip", QRectF(5, 40, 290, 160), {QRectF(5, 5, 120, 5), QRectF(255, 5, 40, 5), QRectF(130, 30, 40, 9)}, -1, -1},
        // The hillside's A4 sheet: strips of 10 to 20 mm round the model, labels of the axis
        // running out of it: the legend, smaller, in the left strip under the label, the bar, thinner,
        // in the strip under the model.
        {"the hillside on A4", a4, {QRectF(a4.left() - 9, a4.center().y() + 10, 40, 12), QRectF(a4.right() - 8, a4.bottom() - 14, 34, 11)},
         -1, -1, hoja({297, 210}, Area_A4, 3000), 28 / 3.0, 0},
        // The hillside's A3 sheet: strips of 25 mm, the bar free at its size under the model, the
        // legend smaller in the strip beside the axis's label.
        {"the hillside on A3", a3, {QRectF(a3.left() - 9, a3.center().y() + 10, 50, 15), QRectF(a3.right() - 8, a3.bottom() - 20, 45, 15)},
         -1, -1, hoja({420, 297}, Area_A3, 2000), 28 / 2.0, 0, 0},
        // The hillside framed at 1:2500 on A4 runs past its frame: no paper is free within it, and
        // the bar goes into the margin, turned, rather than over the model.
        {"the hillside past an A4 frame", pasado, {}, -1, -1, hoja({297, 210}, Area_A4, 2500), 28 / 2.5, 0, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Ocupacion o(c.h.rejilla);
        if (!c.modelo.isEmpty()) {
            o.Caja(c.modelo, Ocupacion::Fondo);
            puntos(o, c.modelo, c.paso, c.desde);
        }
        for (const QRectF& r : c.contenido) o.Caja(r, Ocupacion::Texto);
        const Lugares l = lugares(o, c.h);
        const Sitio_Elegido sl = Sitio_Elige_Formas(o, l.leyendas);
        ASSERT_GE(sl.Forma, 0);
        const QRectF leyenda = l.leyendas[size_t(sl.Forma)].Cajas[size_t(sl.Sitio)];
        const Sitio_Elegido sb = Sitio_Elige_Formas(o, l.barras, leyenda);
        ASSERT_GE(sb.Forma, 0);
        const QRectF barra = l.barras[size_t(sb.Forma)].Cajas[size_t(sb.Sitio)];
        if (c.leyenda >= 0) EXPECT_EQ(sl.Sitio, c.leyenda);
        if (c.barra >= 0) EXPECT_EQ(sb.Sitio, c.barra);
        if (c.forma_barra >= 0) EXPECT_EQ(sb.Forma, c.forma_barra);
        EXPECT_FALSE(barra.intersects(leyenda));
        // The legend whole within the zone, so never over what lies beyond it (a title block).
        EXPECT_TRUE(c.h.zona.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(leyenda)) << leyenda.x() << " " << leyenda.y();
        // Neither lies over anything drawn where the page has room anywhere, at any size; and
        // neither over anything drawn on the model where it has none.
        const auto hay_sitio = [&o](const std::vector<Sitios_Forma>& v, const QRectF& evita) {
            return std::any_of(v.begin(), v.end(), [&](const Sitios_Forma& f) {
                return std::any_of(f.Cajas.begin(), f.Cajas.end(), [&](const QRectF& r) { return o.Cuenta(r) == 0 && !r.intersects(evita); });
            });
        };
        if (hay_sitio(l.leyendas, QRectF())) EXPECT_EQ(o.Cuenta(leyenda), 0) << leyenda.x() << " " << leyenda.y();
        if (hay_sitio(l.barras, leyenda)) EXPECT_EQ(o.Cuenta(barra), 0) << barra.x() << " " << barra.y();
        for (const QRectF& r : c.contenido) {
            if (c.modelo.isEmpty() && std::string(c.que) == "model across") continue;
            EXPECT_FALSE(barra.intersects(r.adjusted(1, 1, -1, -1))) << barra.x() << " " << barra.y();
            if (std::string(c.que) != "model across") EXPECT_FALSE(leyenda.intersects(r.adjusted(1, 1, -1, -1)));
        }
        // With no room, on the page's edge.
        if (!c.modelo.isEmpty() && c.modelo == Pagina) {
            EXPECT_TRUE(barra.bottom() <= Zona.top() + Barra.height() + 1e-6 || barra.bottom() >= Zona.bottom() - 1e-6) << barra.y();
            EXPECT_GE(leyenda.bottom(), Zona.bottom() - 1e-6);
        }
    }
    // Every place taken: the one that hides least.
    Ocupacion lleno(Pagina);
    lleno.Caja(Pagina);
    const std::vector<QRectF> barras = {Barra.translated(5, 5), Barra.translated(205, 5)};
    EXPECT_EQ(Sitio_Elige_Formas(lleno, {{barras}}).Sitio, 0);
    // No place at all: none chosen.
    EXPECT_EQ(Sitio_Elige_Formas(lleno, {{{}}}).Sitio, -1);
}

// A text weighs more than any amount of the rest drawn, and that more than any of the bare model;
// past the edge, only a place that hides nothing is taken.
TEST(Sitios_Pagina, TextsThenWhatIsDrawnThenTheModel) {
    Ocupacion o(Pagina);
    o.Caja(QRectF(0, 0, 150, 200), Ocupacion::Fondo);
    o.Caja(QRectF(160, 150, 130, 40));
    o.Punto({250, 100}, Ocupacion::Texto);
    const QRectF modelo(20, 20, 90, 12), dibujo(180, 160, 90, 12), texto(200, 94, 90, 12), libre(200, 20, 90, 12);
    EXPECT_LT(o.Coste(modelo), o.Coste(dibujo));
    EXPECT_LT(o.Coste(dibujo), o.Coste(texto));
    EXPECT_TRUE(o.Coste(libre).Nada());
    EXPECT_EQ(Sitio_Elige_Formas(o, {{{texto, dibujo, modelo}}}).Sitio, 2);
    EXPECT_EQ(Sitio_Elige_Formas(o, {{{texto, dibujo}}}).Sitio, 1);
    EXPECT_EQ(Sitio_Elige_Formas(o, {{{texto, modelo, libre}, 2}}).Sitio, 2);
    EXPECT_EQ(Sitio_Elige_Formas(o, {{{texto, modelo}, 1}}).Sitio, 0);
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
