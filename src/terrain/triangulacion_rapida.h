// The drivers of the Delaunay core: the fast triangulation of the active drawing's points into the
// triangle arrays (Triangulate_1) or of a caller's point arrays (Triangulate0), the X order of
// the points and the elapsed-time text of the computation report.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Triangulates the working points flagged -1 in `usados` (0..NPuntos); `opcion_z` 1 or more
// leaves out the points at Z = 0. Keeps the triangles with no side longer than `lado_maximo`:
// afterwards NTri = the core's count c, the arrays hold 0..c, position 0 and the positions after
// the kept triangles are (0, 0, 0) placeholders for the caller's compaction. `sin_dibujo` -1:
// no progress band. Fewer than 3 usable points: nothing changes. Returns how many points it
// handed the triangulation (those flagged and not left out for their Z).
int32_t Triangulate_1(const Arreglo<int16_t>& usados, int32_t opcion_z, double lado_maximo, int16_t sin_dibujo);

// The same on the caller's points X, Y (1..n, flags `usados` 1..n): the result, compacted, holds
// indices into X and Y at 0..ntri (-1 when no triangle passes the side filter).
void Triangulate0(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, int32_t& ntri, Arreglo<int32_t>& T1,
                  Arreglo<int32_t>& T2, Arreglo<int32_t>& T3, const Arreglo<int16_t>& usados, double lado_maximo,
                  int16_t sin_dibujo);

// orden(1..n) receives the positions 1..n in ascending key order (orden is re-created 0..n).
void Ordena_Puntos_X(int32_t n, const Arreglo<double>& claves, Arreglo<int32_t>& orden);

// Elapsed time between two times of day (days): "h:mm:ss" with the whole hours unbounded;
// `segundos` receives the whole seconds.
QString Tiempo_Texto(double hora_fin, double hora_inicio, int32_t& segundos);

// The current time of day in days (0 at midnight).
double Hora_Del_Dia();

} // namespace qlm
