// The zoom window: two clicks give a rectangle that then fills the drawing picture.
#pragma once

namespace qlm {

// A left-button release at picture (x, y) while the zoom-window mode is on: first or second corner.
void Ventana_Inicia(double x, double y);
// A mouse move while the first corner is placed: the box follows the cursor.
void Ventana_Final(double x, double y);
// The new view from the two corners; ends the zoom-window mode.
void Ventana_Zoom();

// Smallest scale a zoom window gives (world units per pixel).
inline constexpr double Escala_Minima_Zoom = 6.633960579e-05;

} // namespace qlm
