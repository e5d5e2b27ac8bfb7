// Transforms of the points of a drawing in place: scale and rotation about a base point, a
// stretch of Y, and translations. Polylines, triangles and block instances follow their points by
// index; texts carry their own coordinates and are transformed as each operation says.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

// Kernels.
// Scales every point about (xb, yb) by f in plan; Z becomes f (Z - zb). Texts: their three points
// scaled the same way in plan, their height times f.
void Puntos_Escala(Trabajo& t, double f, double xb, double yb, double zb);
// Turns points primero..ultimo (cut to the points there are) by w gons clockwise about (xb, yb),
// and every text: its three points and its orientation.
void Puntos_Gira(Trabajo& t, int32_t primero, int32_t ultimo, double xb, double yb, double w);
// Y' = f (Y - ymin) for every point and text point; text heights times f.
void Puntos_Escala_Y(Trabajo& t, double f, double ymin);
// Moves points primero..ultimo (cut to the points there are) by (dx, dy, dz).
void Puntos_Traslada_Rango(Trabajo& t, int32_t primero, int32_t ultimo, double dx, double dy, double dz);
// Moves every point by (dx, dy, dz) and every text's three points by (dx, dy).
void Puntos_Traslada_Todo(Trabajo& t, double dx, double dy, double dz);

// Procedures (commands with their dialogs).
void Escala_puntos_propiedades();
void Giro_puntos_propiedades();
void Escalar_en_Y();
void Quitar_Deformacion_en_Y(int32_t p);
void Traslacion_puntos_propiedades();
void Translacion_Sel_puntos();
void Translacion_Forzada(int32_t p, double xb, double yb, double zb);

// Whole number of a typed field, halves to even.
int32_t Entero_Par(double v);

} // namespace qlm
