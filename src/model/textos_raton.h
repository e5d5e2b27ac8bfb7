// Texts picked and edited with the mouse: the picker that finds and highlights the text under the
// cursor, and the three edits in which the picked text follows the mouse (move, turn, refit).
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The segment of a text that the picker measures the cursor against: the baseline of a plain
// text; the dimension line of an aligned (on the side of its third point), horizontal or
// vertical dimension; the chord between the measured points of the others.
void Texto_Segmento_Referencia(const Texto_Datos& t, double& x1, double& y1, double& x2, double& y2);

// The last text (in number order) on a layer that is on whose reference segment passes within
// 6 pixels of (x, y); -1 when none. Highlights it (and draws back the one highlighted before).
// Reads the texts only.
void Texto_cercano(double x, double y, int32_t& elegido);

// Start of the three edits on text n at the click (x, y): the text is taken off the kept
// picture and the command's keyword becomes its following step.
void Texto_Copia_Estado(int32_t n, double x, double y);
void Texto_Girar_Inicia(int32_t n);
void Texto_Modificar_Inicia(int32_t n);

// The picked text following the pointer: moved with the offset at which it was taken (a
// dimension moves its line), turned about its insertion point, or stretched to the pointer (a
// dimension re-measured to it).
void Texto_mover_seleccionado(int32_t n, double x, double y);
void Texto_girar_seleccionado(int32_t n, double x, double y);
void Texto_modificar_seleccionado(int32_t n, double x, double y);

// A click of a following step: the text stays, the command picks the next one.
void Texto_Suelta(const QString& clave_orden);

// The part of the end of a command that belongs to the text commands: a text still following
// the mouse goes back to where it was taken, and the distance and angle display that the
// dimension commands switched off comes back.
void Textos_Orden_Termina();

} // namespace qlm
