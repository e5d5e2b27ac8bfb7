// Kernels of the polyline painter: the picture points of a polyline and their clipping.
#pragma once

#include "core/registros.h"
#include "view/pinta_lienzo.h"

#include <QPoint>
#include <QPointF>
#include <vector>

namespace qlm::pinta {

// The picture points (unclamped) of the vertices that refer to a point 1..npuntos, in order;
// nothing when the view scale is 0. Returns the count kept.
int Pol_Saca(const Poli_Datos& pol, int32_t npuntos, const Arreglo<double>& px, const Arreglo<double>& py,
             const Conversor& c, std::vector<QPointF>& salida);

// Cuts the open polyline to the box of +-limite pixels: the pieces that lie inside, as whole
// pixels (a line that leaves the box and comes back gives two pieces).
void Trazos_Recortados(const std::vector<QPointF>& pts, std::vector<std::vector<QPoint>>& piezas,
                       double limite = 32000);

// Pen width of a layer: extra + width rounded half to even, and at least 1.
int Ancho_Capa(float grosor, int extra);

} // namespace qlm::pinta
