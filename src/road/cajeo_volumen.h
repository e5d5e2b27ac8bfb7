// The earthwork volumes of the fitted cross sections of the current axis: cut, fill and topsoil
// by average end areas, the listing "VOLÚMENES DE TIERRA" kept as the document "Volúmenes Eje n",
// and the summary kept with the work.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Adds the volumes to `desmonte`, `terraplen` and `vegetal` (pass 0), gives fill - cut in
// `diferencia` and the summary in `resumen`. `sin_documento` -1 makes no new document; `documento`
// the document written.
void Volumen_Seccion_Tipo(QString& resumen, double& desmonte, double& terraplen, double& diferencia,
                          int16_t sin_documento, int32_t& documento, const QString& nombre, double& vegetal);

} // namespace qlm
