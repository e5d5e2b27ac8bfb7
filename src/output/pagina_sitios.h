// Where a page puts its scale bar and its height legend: in the paper that nothing drawn takes,
// when the page has some, else where they hide least.
#pragma once

#include <QRectF>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace qlm {

// What a drawing shows over a rectangle of the world, cell by cell of a coarse grid: a cell is
// taken when anything drawn reaches it.
class Ocupacion {
public:
    // A grid of about `celdas` cells along the longer side of `todo`.
    Ocupacion(const QRectF& todo, int celdas = 160);

    void Punto(QPointF p);
    void Segmento(QPointF a, QPointF b);
    void Triangulo(QPointF a, QPointF b, QPointF c);
    void Caja(const QRectF& r);
    // Takes the cells `otra` took (a grid over the same rectangle).
    void Une(const Ocupacion& otra);
    // The cells taken within `r` (cells partly within count).
    int64_t Cuenta(const QRectF& r) const;

private:
    QRectF todo_;
    int nx_ = 1, ny_ = 1;
    double lado_ = 1;
    std::vector<uint8_t> c_;
    int col(double x) const;
    int fila(double y) const;
    void marca(int i, int j);
};

// The places chosen: the index of each among its candidates (-1 when there were none).
struct Sitios_Pagina {
    int Leyenda = -1;
    int Barra = -1;
};

// The legend first, then the bar, each at the candidate (given in the order of preference) that
// covers the fewest taken cells, the first of those; the bar never over the legend while a
// candidate is clear of it.
Sitios_Pagina Sitios_Elige(const Ocupacion& o, const std::vector<QRectF>& leyendas, const std::vector<QRectF>& barras);

// What the active drawing shows, as its layers and switches say, on a grid over `todo` (world):
// the terrain model where its bands or triangles are drawn, points, polyline segments, texts,
// block references by their block's box and the labels of the axes, whose letters are drawn at
// least `altura_etiquetas` high (world). The sheet formats themselves do not count.
Ocupacion Ocupacion_Dibujo(const QRectF& todo, double altura_etiquetas = 0);

} // namespace qlm
