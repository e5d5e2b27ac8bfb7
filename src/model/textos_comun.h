// Small services every text command uses: the font list as the list of text styles, one text
// drawn over the picture in a colour mode, the end of a plain text's baseline, and deleting texts
// while the others close up in order.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace qlm {

class Dialogo_Propiedades;

// Number of styles the text dialogs offer (the font list's slots 1..116).
inline constexpr int Estilos_Numero = 116;

// True for a text number 1..NTex that the array holds.
bool Texto_Existe(int32_t n);

// Font name of slot i of the font list ("" for an empty slot or one out of 1..116).
QString Fuente_Nombre(int i);
// Adds to a list field the 116 items "i name" and makes current the item whose font name equals
// `preseleccion` (the first such slot); none when no slot has that name.
void Estilos_Lista_Rellena(Dialogo_Propiedades& d, int campo, const QString& preseleccion);
// The font name chosen in a list field (its value read as a whole number).
QString Estilo_Elegido(const QString& valor_campo);

// Draws text i (0 = the preview slot) over the drawing picture in a colour mode of the text
// painter (1 normal, 0 picked, 3 erase, 11 picked and selected) and shows it.
void Texto_Pinta(int32_t i, int modo);

// End of the baseline of a plain text: 0.7 height per character from its insertion point along
// its reading direction.
void Texto_Fin_Linea(const Texto_Datos& t, double& x2, double& y2);

// Removes every text for which `quitar` is true; the others keep their order and NTex becomes
// their count, the array 0..NTex (the preview slot stays). Returns how many were removed.
int32_t Textos_Quita(const std::function<bool(const Texto_Datos&)>& quitar);

// The height to use for dimensions and labels when none was chosen: the default height of the
// drawing (thousandths of a metre), or 2 below `minimo`.
double Altura_Por_Defecto(double minimo);

// Reads the stored default height ("Altura textos D") into the pending-text state.
void Altura_Textos_D_Lee();
// Stores a height chosen in a dialog as the new default (when above 0).
void Altura_Textos_D_Guarda(double altura);

} // namespace qlm
