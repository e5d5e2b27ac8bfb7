// Sorting the points by X, Y or Z with the polylines and triangles following, and swapping axes.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Kernel: reorders the points of `t` by ascending key (keys equal to about 0.001 in no defined
// order). Names, codes and layers travel with their point; the second texts stay where they are.
// Polyline vertices and triangle corners are renumbered so that everything looks the same.
void Puntos_Ordena(Trabajo& t, const QString& clave);

// The command: sorts the active drawing; `reencuadra` -1 refits the view, `silencio` 0 tells
// the user when it is done. Nothing happens without points.
void Ordenar_puntos(const QString& clave, int16_t reencuadra, int16_t silencio);

// Exchange X with Y, and Y with Z, of every point.
void CambiarX_por_Y();
void CambiarY_por_Z();

} // namespace qlm
