// The colours of the terrain model: the legends of heights and slopes, shown as rows of text and
// colour in the property dialog, and the colouring of the triangles by the closed polylines that
// hold them.
#pragma once

#include <QString>

namespace qlm {

// Codes 9333 and 9342: ten heights from the highest to the lowest on the default ramp.
void Coloree_MDT();
// Codes 9332 and 9341: the same on the drawing's two-sided ramp (centred on its reference height).
void Color_Rojo_MDT();
// Code 9331: the ten slope classes in their greens.
void MDT_Color_Pendiente();
// Code 2615: every triangle inside a closed polyline of a layer that is on takes that layer's
// colour; reports how many triangles and polylines took part.
void Colores_por_polilineas();

// The colour-density list ("x8" .. "x256"): the density pair of the height ramps.
void Colores(const QString& elemento);

} // namespace qlm
