// Deleting drawings of a work, one at a time or a whole folder (all drawings of one kind, or the
// cross-section profiles of one axis). A work always keeps at least one drawing.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Deletes by work-tree key: "PTL", "LON", "SEC", "PER", "PLN", "OTR", "BLQ" delete the folder of
// that kind (profiles: of the axis after "PER", else of the current axis), "BLF" the sheet formats; a key that begins with a number deletes the drawing
// of that index; any other key deletes the active drawing. The new active drawing is unpacked and
// the tree rebuilt; `sin_redibujo` 0 runs the light redraw at the end.
void Eliminar_Dibujo(const QString& clave, int32_t nodo, int32_t reservado, int16_t sin_redibujo);

// Deletes every drawing of kind `tipo` (for "PERFIL" only those of axis `eje`, an axis 0 read as
// 1); the last remaining drawing becomes active. Refused when no drawing of another kind remains.
void Eliminar_Carpeta(const QString& tipo, int32_t eje);

// Kernels on a document (no messages, no unpacking).
// The drawings array without the drawings of a folder; false (document unchanged) when no drawing
// of another kind would remain.
bool Carpeta_Quita(Documento& doc, const QString& tipo, int32_t eje);
// The drawings array without the sheet formats (blocks named "*..."); false (unchanged) when no
// other drawing would remain.
bool Formatos_Quita(Documento& doc);
// Removes drawing n (1..NDibujos) and returns the kind it had.
QString Dibujo_Quita(Documento& doc, int32_t n);
// The first drawing of that kind (lowest index), else 1.
int32_t Dibujo_Primero_De_Tipo(const Documento& doc, const QString& tipo);

} // namespace qlm
