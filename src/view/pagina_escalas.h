// Where a page puts its height legend and its scale bar. Before a page is drawn the page engine
// says where on the paper they may stand and what the page writes beside the drawing; each then
// takes its place when its turn comes in the page's redraw (the legend late in it, the bar at its
// end): in paper that neither the drawing nor any text written on the page so far takes, wherever
// the page has such room, else where it hides least (the bare model's bands before anything drawn
// over them); the bar keeps off the legend.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <vector>

namespace qlm {

// From now to Pagina_Escalas_Termina the pages drawn place their legend and bar: `zona_mm` where
// they may stand and `escritos_mm` the boxes of the page's own writing (millimetres of paper from
// the page's top-left corner). Called with the page's view and size set.
void Pagina_Escalas_Empieza(const QRectF& zona_mm, const std::vector<QRectF>& escritos_mm);
void Pagina_Escalas_Termina();
bool Pagina_Escalas_Activa();

// The zone in units of `unidad_px` page pixels.
QRectF Pagina_Escalas_Zona(QPointF unidad_px);

// A text just written on the page: its cell `ancho` × `alto` from the origin of the page painter's
// transform `g` (nothing unless a page is placing its legend and bar).
void Pagina_Escalas_Texto(const QTransform& g, double ancho, double alto);

// The place of the legend or the bar: the origin of `caja` (its box from its origin, in units of
// its own, y downwards) among `preferidos` (in order) and every other place within the zone, and
// `a_mundo`, turning a box of those units into the world; `unidad_px` page pixels a unit.
using Pagina_A_Mundo = std::function<QRectF(const QRectF&)>;
QPointF Pagina_Leyenda_Sitio(const QRectF& caja, const std::vector<QPointF>& preferidos, QPointF unidad_px,
                             const Pagina_A_Mundo& a_mundo);
QPointF Pagina_Barra_Sitio(const QRectF& caja, const std::vector<QPointF>& preferidos, QPointF unidad_px,
                           const Pagina_A_Mundo& a_mundo);

} // namespace qlm
