// Where a page puts its scale bar and its height legend: in the paper that nothing drawn takes,
// when the page has some, else where they hide least.
#pragma once

#include <QRectF>
#include <QPointF>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qlm {

// What a place would hide, the worse first: texts, then the rest drawn (points, lines, blocks),
// then the bare model's bands. Places compare by it, the first count weighing most.
struct Coste_Sitio {
    int64_t Textos = 0, Dibujo = 0, Tomadas = 0;
    auto operator<=>(const Coste_Sitio&) const = default;
    bool Nada() const { return Tomadas == 0; }
};

// What a drawing shows over a rectangle of the world, cell by cell of a coarse grid: a cell holds
// the model's bands (the ground the rest is drawn on), something drawn or a text, the most that
// reaches it.
class Ocupacion {
public:
    enum Nivel : uint8_t { Libre = 0, Fondo = 1, Dibujo = 2, Texto = 3 };

    // A grid of about `celdas` cells along the longer side of `todo`.
    Ocupacion(const QRectF& todo, int celdas = 160);

    void Punto(QPointF p, Nivel n = Dibujo);
    void Segmento(QPointF a, QPointF b, Nivel n = Dibujo);
    void Triangulo(QPointF a, QPointF b, QPointF c, Nivel n = Dibujo);
    void Caja(const QRectF& r, Nivel n = Dibujo);
    // Takes the cells `otra` took (a grid over the same rectangle).
    void Une(const Ocupacion& otra);
    // The cells taken within `r` (cells partly within count).
    int64_t Cuenta(const QRectF& r) const;
    // What a box over `r` would hide.
    Coste_Sitio Coste(const QRectF& r) const;
    // The side of a cell.
    double Lado() const { return lado_; }

private:
    QRectF todo_;
    int nx_ = 1, ny_ = 1;
    double lado_ = 1;
    std::vector<uint8_t> c_;
    // Running sums of the cells of each level and above, (nx + 1) × (ny + 1), made when asked.
    mutable std::array<std::vector<int32_t>, 3> sumas_;
    int col(double x) const;
    int fila(double y) const;
    void marca(int i, int j, Nivel n);
};

// The places of one size (or way of drawing) of the legend or the bar, in the order of preference,
// those past the first `borde` taken only where they hide nothing.
struct Sitios_Forma {
    std::vector<QRectF> Cajas;
    size_t Borde = SIZE_MAX;
};
// The size chosen and its place among its boxes (-1, -1: none had a place).
struct Sitio_Elegido {
    int Forma = -1;
    int Sitio = -1;
};
// Among sizes given largest first: the first that has a place hiding nothing (and off `evita`, the
// legend's box, for the bar); where none has, the size whose best place (the one that hides least,
// Ocupacion::Coste, the first of those; off `evita` while one of its places is) hides the fewest
// texts, then the fewest of the rest drawn, the larger on a tie: a smaller size is taken where it
// keeps off something drawn, not to hide less of the bare model.
Sitio_Elegido Sitio_Elige_Formas(const Ocupacion& o, const std::vector<Sitios_Forma>& formas, const QRectF& evita = {});

// The places of a box within `zona`, as the origins of `caja` (its corners from its origin):
// `preferidos` first (those that fit), then every place `paso` apart, row by row from the edge of
// the zone of the largest y (`desde_y_mayor`) or the smallest, each row from the left. `borde`
// gets how many come before the second row.
std::vector<QPointF> Sitios_Origenes(const QRectF& zona, const QRectF& caja, double paso, bool desde_y_mayor,
                                     const std::vector<QPointF>& preferidos, size_t& borde);

// What the active drawing shows, as its layers and switches say, on a grid over `todo` (world):
// the terrain model where its bands or triangles are drawn (as the ground the rest lies on),
// points, polyline segments, block references by their block's box, and as texts the texts and
// the labels of the axes, whose letters are drawn at least `altura_etiquetas` high (world). The
// sheet formats themselves do not count. The grid as Ocupacion(todo, celdas).
Ocupacion Ocupacion_Dibujo(const QRectF& todo, double altura_etiquetas = 0, int celdas = 160);

} // namespace qlm
