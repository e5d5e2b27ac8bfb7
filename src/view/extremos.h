// Extents of the active drawing and the zoom to all.
#pragma once

#include <cstdint>

namespace qlm {

// Recomputes the extents of what is visible in the active drawing into W.Vista_Estado (and
// repairs point and text layer indices out of range on the way). Unless `bruto` is -1 it also
// frames them: Ancho, Alto, Desnivel and the origin X0, Y0 with a 5 % margin on each side.
void MaximosyMinimos(int16_t bruto);

// Fits Escala and the origin to the extents; redraws lightly unless `sin_redibujo` is -1.
void Zoom_Todo_Calc(int16_t sin_redibujo);
// The zoom to all: Zoom_Todo_Calc without and then with the redraw.
void Zoom_Todo();

// While one lives, MaximosyMinimos works the extents out once and its later calls take them as
// they were: a fit frames the view twice with nothing changed in between. Extremos_Olvida drops
// them (before a redraw, which may repair the work).
class Extremos_Una_Vez {
public:
    Extremos_Una_Vez();
    ~Extremos_Una_Vez();
    Extremos_Una_Vez(const Extremos_Una_Vez&) = delete;
    Extremos_Una_Vez& operator=(const Extremos_Una_Vez&) = delete;
};
void Extremos_Olvida();

// The band allowance (pixels, 0 or negative) below longitudinal profiles and sections that hold
// a grade line (kind -400) or a section line (kind -500).
int32_t Banda_Reserva();

} // namespace qlm
