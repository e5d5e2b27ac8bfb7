// Zoom and fit of the active drawing's view.
#pragma once

#include <cstdint>

namespace qlm {

// Smallest world units per pixel (bits 3F1163F9BFCAEFF9).
inline constexpr double Escala_Minima = 6.633960579E-05;

// Scale at which the framed extents (Ancho × Alto) fit a picture of sw × sh pixels.
double Escala_Ajuste(double ancho, double alto, double sw, double sh);

// Fit with the current extents, then recompute the extents and centre them; Factor_Zoom 17.
void Zoom_Total();
// Zoom about the picture centre: modo 0 out, 1 in, 2 fit, other scale only. `sin_redibujo` -1
// leaves the picture untouched.
void Zoom_dibuja(int modo, int16_t sin_redibujo);
// Zoom by 1.3 keeping the world point under the cursor (px, py) in place; boton 2 zooms out.
void Zoom_por(double px, double py, int boton);
// Fits twice (the first without redrawing) so that the second fit uses fresh extents.
void Vista_Refresca();
void Vista_Refresca_Doble();
// The whole-drawing fit the user asks for: when some points lie far from the rest of the drawing
// it names them and asks whether to leave them out of the view (the later fits keep the answer),
// then fits as Vista_Refresca does; points left out are named in the status bar.
void Ver_Todo();
// Fits every drawing of the listed kinds (only PERFIL ones with `solo_perfiles` -1); with
// `selecciona` -1 each one is shown and redrawn.
void Zoom_Perfiles(int16_t selecciona, int16_t solo_perfiles);

} // namespace qlm
