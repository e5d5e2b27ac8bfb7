// The legend of the height colours beside the coloured terrain, its switch icon and the terrain
// icons, and the command that centres the colour ramp on a clicked height.
#pragma once

namespace qlm {

// The legend: one box per colour class from the highest height at the top to the lowest at the
// bottom, with labelled ticks, at the left edge of the picture (or of the page while printing).
void Escala_Color();
void Escala_Color_Pon();
void Escala_Pon_iconos();
// "Cota_media": the terrain height at (x, y) becomes the height the ramp is centred on.
void Color_medio_MDT(double x, double y);

} // namespace qlm
