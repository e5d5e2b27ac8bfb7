// The painter of road axes: a computed axis drawn with its tangent polygon (dotted), its
// cross-section lines and chainage labels, the labels of its curve points, the axis line, the
// two optional offset lines and a warning sign at each vertex whose curve does not fit. The
// redraws paint every axis polyline from its kept computation (view/eje_cache.h); they bring the
// kept computations up to date before they paint, never while painting.
#pragma once

#include "core/estado.h"
#include "view/eje_contexto.h"
#include "kernels/eje_calculo.h"

#include <QPointF>
#include <QRectF>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qlm {

class Picture;

// The settings the last bringing up to date read, for the painters of the same redraw.
struct Ejes_Pintura_Datos {
    std::optional<Eje_Contexto> Contexto;
    uint64_t Huella_Actual = 0;            // input of the current axis as last brought up to date
};
inline Ejes_Pintura_Datos Ejes_Pintura;
inline const Reinicio_Registrado Ejes_Pintura_reinicio{[] { Ejes_Pintura = Ejes_Pintura_Datos{}; }};

// Draws the axis `r` computed from `e` on the picture (and on the page while printing).
// `resaltar` draws the axis line 6 pixels wide and the offset lines 4.
void Eje_Dibuja(Picture& img, const Eje_Entrada& e, const Eje_Resultado& r, bool resaltar);

// A label of an axis as drawn: its index among the axis's labels, the height its letters are
// drawn at (world units), the point it is written from (world; a vertex's box drawn larger than the
// axis keeps it stands off its vertex, see Eje_Etiquetas_Vistas) and the box it covers in the
// picture (a little margin included).
struct Etiqueta_Vista {
    int32_t Indice = 0;
    double Altura = 0;
    QPointF Punto;
    QRectF Caja;
};
// The height (world units) of the smallest label that reads on the surface drawn now: a font of
// 12 pixels on screen, capitals of 2.5 mm on a page's paper.
double Eje_Etiqueta_Altura_Minima();

// The labels of axis `r` that are drawn on `img` at the view's scale, in the order they are taken:
// the boxes of the vertices first, then the elements' other boxes, then the stations, each in
// its order. Their letters are never smaller than can be read (than `altura_minima`, world, when
// it is given), and a label that would cover one taken before it is left out; those far from the
// picture too. (A DXF list takes the labels as stored, but for those too small to read, however
// they meet.)
// A vertex's box drawn larger than the axis keeps it would grow over its own vertex and the
// axis's line from where the axis put it: it stands instead on the side of its vertex the axis
// gave it, its nearest corner a letter's height off the vertex, or, where that leaves the room
// the surface gives its labels (a sheet's frame, a page under its title band, the picture) or
// meets the axis's line, a box taken before it or the page's own writing, on the nearest side
// round its vertex that does not.
std::vector<Etiqueta_Vista> Eje_Etiquetas_Vistas(const Picture& img, const Eje_Resultado& r, double altura_minima = -1);

// The boxes (world corners) the labels of the axes on layers that are on take with letters at
// least `altura_minima` high, each with its point and the far end of its leader (its point when
// it has none); the axes' computations are brought up to date first.
void Ejes_Etiquetas_Cajas(double altura_minima,
                          const std::function<void(const std::array<QPointF, 4>&, QPointF, QPointF)>& caja);

// Brings the kept computations of the axis polylines on visible layers (or of polyline `indice`
// alone) up to date, with the settings as they stand now.
void Ejes_Al_Dia(int32_t indice = 0);

// Paints axis polyline `indice` from its kept computation (nothing when it is not kept).
void Eje_Pinta_Poli(Picture& img, int32_t indice, bool resaltar = false);

// A full redraw paints the axes with the other polylines, under the points and texts, but their
// labels last: between these two calls the painter keeps each axis's labels, and the second draws
// them on `img` over what was drawn since (a label's plate then hides the points beneath it).
void Ejes_Etiquetas_Aplaza();
void Ejes_Etiquetas_Aplazadas_Dibuja(Picture& img);
// Drops the labels kept, if any, and stops keeping them.
void Ejes_Etiquetas_Aplazadas_Olvida();

// The warning sign at a vertex whose curve does not fit: a red and yellow triangle 40 pixels wide.
void Clotoide_Tang_Ayuda(Picture& img, double Xv, double Yv);

} // namespace qlm
