// The quick profiles: the terrain along a line drawn with two clicks (following the mouse), along
// the polyline under the cursor, or along a band of given width with the survey points inside
// it, shown in the quick-profile window with the solid spans under the line.
#pragma once

#include "core/arreglo.h"

#include <cstdint>

namespace qlm {

// Command 4202, after Iniciar: two-point entry on and the model handed to the builder.
void Perfil_Rapido_Arranca(int16_t cancela);
// The quick profile of the working line (Pto1 -> Pto2): solids and terrain into the window. Not
// computed again while the second point stays put.
void Perfil_Rapido_Dibuja();
// Commands 4201 and 4231: -1 cuts the solids of the working line into the current profile; any
// other value shows the approximate terrain profile of the line with the current spans.
void Perfil_Aproximado(int16_t modo);
// Command 4203: the quick profile along polyline `pol` (nothing for 0, or while another long
// process runs).
void Perfil_Polilinea(int32_t pol);
// "EjeAnhc 3PS": the profile of the points inside the band last drawn by the three-point band
// (`semiancho` -1; the only way it is used), with the terrain profile of its centre line.
void Perfil_Por_Ancho(double semiancho);
// The terrain profile of the working line and the given band points into the window.
void Perfil_Rapido_Calcula(int32_t n, const Arreglo<int32_t>& indices, const Arreglo<double>& dis,
                           const Arreglo<double>& cota, const Arreglo<double>& desvio);
// The points within `semiancho` of the segment (x1, y1)-(x2, y2) whose foot falls on it, in index
// order: index, distance along the line from its first point, offset (positive on the left of
// first -> second point). Outputs 1..n. X1 (or Y1) moves by 0.0001 when the two X (or Y) are
// closer than that.
void Perfil_Por_Puntos2(double& x1, double& y1, double x2, double y2, double minimo, double semiancho, int32_t& n,
                        Arreglo<int32_t>& indices, Arreglo<double>& dis, Arreglo<double>& desvio);
// Shows the working line over the drawing (guide line 1).
void Ver_dos_puntos();

} // namespace qlm
