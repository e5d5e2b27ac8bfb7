// The example work with a photo under the drawing ("Foto de fondo.top"): the example survey over
// an aerial picture of the same ground that the program draws itself (fields, the track, the
// stream with its trees), beside it as "Ortofoto.jpg" with its world file.
#pragma once

#include "core/registros.h"
#include "exchange/foto_mundo.h"

#include <QImage>
#include <QString>

namespace qlm {

inline const QString Ejemplo_Foto_Fichero = QStringLiteral("Foto de fondo.top");
inline const QString Ejemplo_Foto_Imagen_Fichero = QStringLiteral("Ortofoto.jpg");

// The picture of the example survey's ground and its placement (0.2 m a pixel, the survey with
// a margin of 15 m all round). Replaces the work in memory with the example survey.
QImage Ejemplo_Foto_Imagen(Mundo_Foto& mundo);

// Replaces the work in memory with the example survey whose drawing names the photo (loaded
// from the work's folder when the work is opened) and returns its document.
Documento Ejemplo_Foto();

} // namespace qlm
