// The slopes of a typical-section drawing: its grade line's ends placed 6 m down or up the cut
// and fill slopes from the platform edges (a model update made before the drawing is painted),
// the four candidate slopes drawn with their slope triangles and labels, and the axis mark with
// the section's name.
#pragma once

#include "road/cajeo_nucleo.h"

#include <cstdint>

namespace qlm {

class Picture;

// The four candidate slope ends, 6 m from the platform edges E (left) and F (right).
struct Extremos_Talud_Seccion {
    Pto_Sec CL, FL, CR, FR;                // cut and fill, left and right
};
Extremos_Talud_Seccion Extremos_Talud_Calcula(Pto_Sec e, Pto_Sec f, double g_cl, double g_fl, double g_cr, double g_fr);

// Moves the ends of every typical-section grade line of the active SECCION drawing: the left end
// to the cut slope and the right to the fill slope when the left end lies higher, else the other
// way round.
void Taludes_Extremos_Pon();

// Draws the slopes of grade line `pol` of the active drawing (nothing is changed).
void Taludes_Dibuja(Picture& img, int32_t pol);

// The axis mark of a typical section: the dash-dot axis, the grade reference and "SECCIÓN " with
// the drawing's name. `dibujo` 0 the active drawing; else the typical section drawn as the block
// instance being painted, its axis at the instance's offset and without the grade reference.
void Secc_Tipo_eje(Picture& img, int32_t dibujo = 0);

} // namespace qlm
