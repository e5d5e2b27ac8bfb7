// Point clouds into the work: a LAS file whole (1422) or the points inside a picked closed
// polyline (1421), into a new plan drawing with one layer per classification; E57 (1428).
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// `ruta` empty asks for the file; `pol` 0 reads the whole file, else the polyline that clips it.
void Laz_Pol(const QString& ruta, int32_t pol);
void E57(const QString& ruta);

} // namespace qlm
