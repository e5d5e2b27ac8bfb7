// Where a page puts its height legend and its scale bar. Before a page is drawn the page engine
// says where on the paper they may stand and what the page writes beside the drawing; each then
// takes its place when its turn comes in the page's redraw (the legend late in it, the bar at its
// end): in paper that neither the drawing nor any text written on the page so far takes, wherever
// the page has such room, else where it hides least (the bare model's bands before anything drawn
// over them); the bar keeps off the legend.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <functional>
#include <vector>

namespace qlm {

// From now to Pagina_Escalas_Termina the pages drawn place their legend and bar: `zona_mm` where
// they may stand, `escritos_mm` the boxes of the page's own writing and `margen_mm` the paper
// outside the drawing where the bar may stand turned when the zone has no free room for it (a
// sheet's margin; empty for none), in millimetres of paper from the page's top-left corner.
// Called with the page's view and size set.
void Pagina_Escalas_Empieza(const QRectF& zona_mm, const std::vector<QRectF>& escritos_mm, const QRectF& margen_mm = {});
void Pagina_Escalas_Termina();
bool Pagina_Escalas_Activa();

// The zone and the margin in units of `unidad_px` page pixels.
QRectF Pagina_Escalas_Zona(QPointF unidad_px);
QRectF Pagina_Escalas_Margen(QPointF unidad_px);

// Where a painter's own labels may stand whole on the surface drawn now, `lienzo` its size in
// pixels: on a page placing its legend and bar, the zone given for them (a sheet's drawing area
// inside its frame, a page's paper under its title band); else the whole surface.
QRectF Pagina_Rotulos_Zona(QSizeF lienzo);
// Whether a box (page pixels) meets what the page drawn now writes beside the drawing: its
// letterhead, title and date, the sheet format's own marks within its frame.
bool Pagina_Escritos_Corta(const QRectF& caja_px);

// A text just written on the page: its cell `ancho` × `alto` from the origin of the page painter's
// transform `g` (nothing unless a page is placing its legend and bar).
void Pagina_Escalas_Texto(const QTransform& g, double ancho, double alto);

// One size (or way of drawing) of the legend or the bar: `caja`, its box from its origin in units
// of its own (y downwards), `unidad_px` page pixels a unit, the places it prefers (origins, in
// order) and `a_mundo`, turning a box of its units into the world. Every other place within the
// zone is tried after those, unless `solo_preferidos` (a place worked out beforehand, as in the
// margin).
using Pagina_A_Mundo = std::function<QRectF(const QRectF&)>;
struct Pagina_Forma {
    QRectF caja;
    QPointF unidad_px;
    std::vector<QPointF> preferidos;
    Pagina_A_Mundo a_mundo;
    bool solo_preferidos = false;
};
// The size taken (its index; -1 when none had a place, the first then standing at its first
// preferred place), its origin, and whether it stands over something the page shows (no place
// hid nothing).
struct Pagina_Sitio {
    int forma = -1;
    QPointF origen;
    bool tapa = false;
};
// The place of the legend or the bar among its sizes, largest first: the first size with a place
// in paper that nothing takes (the bar off the legend), else the place that hides least
// (Sitio_Elige_Formas).
Pagina_Sitio Pagina_Leyenda_Sitio(const std::vector<Pagina_Forma>& formas);
Pagina_Sitio Pagina_Barra_Sitio(const std::vector<Pagina_Forma>& formas);

} // namespace qlm
