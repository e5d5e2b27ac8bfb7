// The legend of the height colours beside the coloured terrain, its switch icon and the terrain
// icons, and the command that centres the colour ramp on a clicked height.
#pragma once

namespace qlm {

// The legend: one box per colour class from the highest height at the top to the lowest at the
// bottom, with labelled ticks, at the left edge of the picture (or of the page while printing).
void Escala_Color();
// The width the legend takes, its labels included, in pixels of the picture (on a page, of the
// picture as the page shows it); it runs for 0.8 of the height. On a page it stands 50 of them
// from the left edge and the top, unless the page finds it a freer place (view/pagina_escalas.h),
// no longer than the page's zone holds, and drawn smaller where that finds it free paper.
inline constexpr double Escala_Color_Ancho = 95;
void Escala_Color_Pon();
void Escala_Pon_iconos();
// "Cota_media": the terrain height at (x, y) becomes the height the ramp is centred on.
void Color_medio_MDT(double x, double y);

} // namespace qlm
