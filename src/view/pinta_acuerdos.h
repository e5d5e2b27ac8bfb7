// Fillet polylines (kind -1) are painted with every inner corner rounded: an arc of the radius
// written on the vertex's point code ("R=<radius>") or of the automatic radius. The arcs exist
// only on screen and are recomputed at every paint.
#pragma once

#include "core/arreglo.h"
#include "core/registros.h"
#include "view/poli_geometria.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

class Picture;
namespace pinta {
struct Conversor;
}

// The radius given by a vertex code: "R=" (capital, at the start) followed by a number read with
// a decimal point or comma; 0 when the code gives none or a value not above 0.
double Radio_Codigo(const QString& codigo);

// The rounded line of polyline `indice` in world coordinates, with its arc markers. Vertices that
// name no point are left out.
Linea_Acuerdo Pol_Acuerdo_Linea(int32_t indice);
// The same for a polyline record over any point set (a block's own points).
Linea_Acuerdo Pol_Acuerdo_Linea_De(const Poli_Datos& pol, int32_t npuntos, const Arreglo<double>& X,
                                   const Arreglo<double>& Y, const Arreglo<QString>& codigos);

// Draws the rounded line of polyline `indice` into the picture with its current pen, after the
// markers (circles of 2 pixels at each arc's first and last computed point).
void Pol_Arcos_Vertices(int32_t indice, Picture& img);

// For the polyline painter: the markers drawn, and `pts` replaced by the rounded line in picture
// coordinates of the converter.
void Pol_Acuerdo_Trazo(int32_t indice, const pinta::Conversor& c, Picture& img, std::vector<QPointF>& pts);

} // namespace qlm
