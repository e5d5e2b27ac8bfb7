// The light redraw and the overlays of moves, the forwarders the full redraw paints through, and
// the small services of the painters (validity checks, layer colour guard, elevation colours).
#pragma once

#include <cstdint>

namespace qlm {

// Light redraw: clears the picture unless `conserva` is -1 and paints the entities in the full
// redraw's order, without panels, counts or clean-ups. A cleared picture also gets what the full
// redraw lays around the entities (photo, reference marks, scale bar, selection marks, grid,
// colour scale), so a command that redraws this way leaves the picture a full redraw would leave.
void Dibuja_1(int16_t conserva = 0);

// Move preview of the point Pto_Moviendo at (x, y), over the restored clean picture.
void Dibuja_Temp_Punto(double x, double y);
// Move preview of the selection by the pending command's rubber-band vector.
void Dibuja_Temp_Entidades(double x1, double y1, double x2, double y2);
// Repaint of what a moved point touches; the mode goes on to the painters.
void Dibuja_Superpuestos(int modo);

// Forwarders onto the drawing picture.
void Dibuja_Curvado_Color(int modo);
void Curvado_Directo_Orden();
void Textos_Dibuja_Orden();
void Triangulos_Dibuja_Orden();
void Triangulos_Lineas_Dibuja(int modo);
void Dibuja_Polilinea();
void Dibuja_Puntos(int modo);

// Switches on the display of the kinds that exist (never off).
void Visibles_Activa();
// Validity checks: a bad text or triangle asks for its repair in Limpieza_Pendiente.
int16_t Texto_Valido(int32_t i);
int32_t Tri_Valido(int32_t i);
// A layer coloured like the picture's background gets a visible colour.
void Color_control_por_capa();
// Elevation colours from the current height ramp.
int32_t Tri_Color_Altura(int32_t i);
int32_t Color_Por_Cota(double z);
// The ramp index of Color_Por_Cota (kernel): reference r (0 = none), extents, ramp size n.
int32_t Indice_Por_Cota(double z, double r, double zmin, double zmax, int32_t n);

} // namespace qlm
