// Pieces of the text painter shared with its special styles.
#pragma once

#include "core/registros.h"
#include "view/pinta_cotas.h"
#include "view/pinta_lienzo.h"

namespace qlm::pinta {

// Fills the triangle (no outline) unless the view is exaggerated (k > 1) or its first two corners
// coincide; turned half a turn about the third corner first when asked.
void Triangulo_Relleno_GDI(Lienzo& L, QPoint p[3], int32_t color, bool invierte);

// Placement of the grid ("11"), graphic scale ("12") and elevation label ("21") styles: false
// for any other style. Their marks are drawn after the text.
bool Texto_Estilo_Especial(Lienzo& L, Texto_Datos& t, Geometria_Texto& g);
void Texto_Estilo_Especial_Marcas(Lienzo& L, Texto_Datos& t, int32_t capa);

} // namespace qlm::pinta
