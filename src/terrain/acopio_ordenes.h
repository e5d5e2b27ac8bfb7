// The stockpile commands: one pile outlined by a picked polyline ("Acopio", command 5303) or every
// pile of the selection (command 5304), each measured against the ground rebuilt from its toe.
#pragma once

#include "terrain/acopio.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The whole method on polyline p of the active drawing: selects the pile triangles, outlines them,
// appends the base drawing "Terr. Original Pol p" with the model of the toe and the difference
// drawing "Volumen Acopio Pol p" (left active), and fills the two result lines. False, with the
// drawings as they were, when the polyline is not closed or holds no triangle.
bool Volumen_Acopio(int32_t p, QString& texto, Acopio_Sumas& sumas);

// Selects the pile triangles of polyline p (the triangle part of the selection); -1 in
// `cancelado` when the polyline is not closed.
void Acopio_selecciona_Tri(int32_t p, int16_t& cancelado);

// Writes the title and the first two lines of `texto` as labels on a new layer "Volumen Pol<p>",
// under the lower-left corner of polyline p (flag not 0) or of the drawing (flag 0).
void Acopio_Rotula(const QString& texto, int32_t p, int16_t en_polilinea);

// The step of "Acopio": measures polyline p and labels it beside the polyline; `texto` comes back
// with the two result lines, or "-1" when nothing was measured.
void Polilinea_Acopio1(int32_t p, int16_t preguntar, QString& texto);

// Command 5304: every selected polyline in turn, the bases and the differences then gathered
// into "Terreno natural" and "Volumen <n> Acopios".
void Acopios_Volumen();

} // namespace qlm
