// The points of a drawing as an Excel workbook (.xlsx): one sheet "Puntos" with a header row and
// one row per point: number, X, Y, Z and code, the coordinates as numbers with three decimals.
#pragma once

#include "core/estado.h"

#include <QString>
#include <functional>

namespace qlm {

// Writes every point of `w` to `ruta`; `avance` is called with the points written every `paso`
// points. False with the reason when the file cannot be made.
bool Excel_Puntos_Escribe(const QString& ruta, const Trabajo& w, QString& error, int32_t paso = 0,
                          const std::function<void(int32_t)>& avance = {});

} // namespace qlm
