// Selection by window, crossing window, rotated window and region; the selection mode; the
// integer scale of region tests.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Window (first corner left of the second) or crossing window (otherwise) over the corners of
// Ventana_Esquinas: adds polylines, points, texts and triangles to the selection.
void Sel_Ventana(const QString& modo);

// Points of layers that are on inside the axis-parallel window (edges included), added to the
// selected points and marked.
void Selecciona_Puntos_Ventana(double x1, double y1, double x2, double y2);
// Points inside (dentro -1) or outside (0) the rotated window Esquinas_Girado, added to the
// selected points. `forzar` 0: only while points are shown and on layers that are on; -1: every
// point.
void Selecciona_Puntos_VentanaG(int16_t dentro, int16_t forzar);
// Deletes the points inside (dentro -1) or outside (0) polyline p, never its own vertices.
void Selecciona_Puntos_Region(int32_t p, int16_t dentro);
// Polylines, points, texts and triangles inside the rotated window.
void Sel_Ventana_Girada(const QString& modo);

// Factor that keeps both spans times it within 3,000,000 (1000, 100, 10, 1, 0.1 ...).
double Precisa(double x1, double y1, double x2, double y2);

// A command that needs a selection lets the user select; the right button runs it again.
void Sel_Modo_Entidades();

} // namespace qlm
