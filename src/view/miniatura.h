// Small pictures of drawings painted by the program's own painters: the previews of the work and
// block viewers.
#pragma once

#include "core/registros.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace qlm {

// Drawing `d` fitted into an image of that size: its polylines (with their kinds), texts and
// block-free content as the painters draw them, on the drawing area's background. The work in
// memory is left exactly as it was.
QImage Dibujo_Miniatura(const Dibujo& d, QSize tamano);

// The active drawing of the work file at `ruta`; a null image when it is not a readable work.
QImage Obra_Miniatura(const QString& ruta, QSize tamano);

} // namespace qlm
