// The commands on picked texts (properties, delete, delete or scale a layer's texts, align,
// mirror) and on all texts (scale, delete, edit in a table).
#pragma once

#include <cstdint>

namespace qlm {

// Dialog "Modificar textos:" of text n: its text, height, orientation, style and background.
void Rotular_Datos(int32_t n);
// Deletes text n; the later texts close up.
void Texto_elimina_seleccionado(int32_t n);
// Deletes every text on the layer of text n (and every text left empty).
void Texto_elimina_por_capa(int32_t n);
// Scales the height of every text on the layer of text n by the factor asked.
void Texto_escala_por_capa(int32_t n);
// Text n takes the X (Y) kept from the first text picked (Inter.Pto0_X, Pto0_Y).
void Texto_Alinea_X(int32_t n);
void Texto_Alinea_Y(int32_t n);
// Mirrors text n across a vertical (X) or horizontal (Y) line, keeping it readable: the line
// through the point a coordinate label or dimension refers to, or, for any other text, the line
// through its own insertion point.
void Texto_Voltea_X(int32_t n);
void Texto_Voltea_Y(int32_t n);
// All texts: scaled by the factor asked; deleted; edited in the texts table.
void Escalar_Textos();
void Textos_eliminar();
void Textos_editar();

} // namespace qlm
