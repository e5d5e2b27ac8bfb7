// Texts made with the mouse: the text dialog that fills the pending text, a text at a click, a
// dynamic text stretched between two clicks, and terrain height labels; the default text height
// and style dialog.
#pragma once

namespace qlm {

// The text dialog: modo -1 a plain text (with its height), 0 a dynamic text (height from the
// clicks). Fills Texto_Nuevo, Altura_Texto, Estilo_Texto and Fondo_Texto; a cancelled dialog
// leaves Texto_Nuevo "" and Altura_Texto 0.
void Rotular_Texto_Dialogo(int modo);
// The pending text at (x, y); the command then ends.
void Rotular_Crea(double x, double y);
// A terrain height label "   Z=..." at (x, y) when the terrain model holds the position.
void Rotular_Crea_Z(double x, double y);
// Preview of the dynamic text between the two points of the pair being taken.
void Texto_Estilo_Muestra();
// Appends the dynamic text the preview shows.
void Texto_Estilo_Aplica();
// Dialog "Propiedades Textos:" of the default text height and style (sets Altura_Texto).
void Propiedades_Textos();

} // namespace qlm
