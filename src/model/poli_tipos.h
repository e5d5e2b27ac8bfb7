// Kind codes of polylines set by single picks: hatches, solid fill, fillet fits, arcs and circles
// by vertex count, and the role kinds (terrain island and perimeter, profile terrain line, grade
// line, plan axis, typical-section grade) that other tools assign and look up by a small number.
#pragma once

#include <cstdint>

namespace qlm {

// Hatch toggle with the chosen hatch kind (Poli_Edicion.Tipo_Sombreado): -55 clears, the same
// hatch again clears, any other kind becomes the hatch. Pipes (kind above 99) are left alone and
// not redrawn.
void Pol_Tipo_Marca(int32_t p);
// Solid fill toggle: -60 back to 0, any other kind to -60; pipes left alone.
void Pol_Tipo_Marca_60(int32_t p);
// Circular (-1) and parabolic (-2) fillet toggles.
void Ajustar_Circular(int32_t p);
void Ajustar_Parabola(int32_t p);

// The kind code of a role number (0 island, 1 perimeter, 2 profile terrain line, 3 grade line,
// 4 plan axis, 5 and 7 typical-section grade, 6 kind 6); other numbers give 0.
int32_t Tipo_de_Pol_Codigo(int32_t numero);
// Gives polyline p the kind of the role number; a role that is one per drawing is first taken
// from every polyline that has it. Packs the drawing; no redraw.
void Tipo_de_Pol_mete(int32_t p, int32_t numero);
// The lowest polyline with the kind of the role number (for numbers other than 1 to 5 and 7 the
// number itself is the kind); the default (when 1 or more) or 0 when none.
int32_t Tipo_de_Pol_saca(int32_t numero, int32_t defecto);

// A polyline of exactly 3 vertices becomes an arc through them (kind 3), one of exactly 2 a circle
// by centre and point (kind 2); other counts are refused with a message.
void Pol_Arco(int32_t p);
void Pol_Circulo(int32_t p);

} // namespace qlm
