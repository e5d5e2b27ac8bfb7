// The band-table commands: 4204 (terrain line, new drawing "Guitarra") and 4207 (terrain and grade
// line, new drawing "Guitarra Rasante"), with their settings dialogs.
#pragma once

#include <cstdint>

namespace qlm {

// Command 4204, the pick of a polyline: the terrain band table in a copy of the drawing.
void Guitarra_del_Terreno(int32_t pol);
// Command 4207: the visible terrain (-300) and grade (-400) lines at once, else two picks.
void Guitarra_Rasante_Inicia();
// The second pick of 4207: the grade line, the terrain being the first pick.
void Guitarra_Terreno_Rasante_Orden(int32_t rasante);
// The terrain and grade band table in a copy of the drawing.
void Guitarra_Rasante_Haz(int32_t terreno, int32_t rasante);

// The settings dialogs; false when cancelled.
bool Guitarra_Terreno_Dialogo(int32_t pol, double& Z0, double& H, double& E, double& S, int32_t& modo, int32_t& opcion);
bool Guitarra_Rasante_Dialogo(int32_t terreno, int32_t rasante, double& Z0, double& H, double& E, double& S);

// Closing steps of both tables (and of the profile by regression): the exaggeration caption, the
// layers, texts shown, vertical ratio 1, store, tree, "EV: x1", end of the command, view fitted;
// `sin_deshacer` empties the undo stack before the final redraw.
void Guitarra_Cierra(double E, bool sin_deshacer);

} // namespace qlm
