// The calls the command frame makes into other subsystems (undo snapshot, array checks,
// autosave, pointer), kept in one place.
#pragma once

namespace qlm {

// Undo snapshot of the active drawing before a command.
void Orden_Instantanea();
// The consistency checks of the polyline, triangle, point and layer arrays, in that order.
void Orden_Controles();
// The screen mouse pointer back to the default.
void Inter_Puntero_Defecto();

} // namespace qlm

#include <QString>
#include <cstdint>

namespace qlm {

// The guard of a needed kind ("PUN", "POL", "MDT", ...): shows its message under `titulo` and
// returns false when the entities are missing.
bool Iniciar_Guarda(const QString& tipo, const QString& titulo);
// The guard of the 3D view's commands: without points the command ends at once (false);
// otherwise the 3D view is opened when it is closed.
bool Vision_3D_Guarda();
// Counts of the selection.
int32_t Seleccion_NPolilineas();
int32_t Seleccion_NPuntos();
bool Seleccion_Hay();
// Enters selection mode (the right button then repeats the command).
void Seleccion_Modo_Entidades();
// Clears the selection.
void Seleccion_Anula();

} // namespace qlm

namespace qlm {
// The undo stack: 0 records a snapshot, 1 undoes, 2 redoes.
void Orden_Deshacer(int16_t modo);
// Deletes the selection after confirmation.
void Orden_Borrar();
} // namespace qlm

namespace qlm {
// Point at an azimuth (gons from north, clockwise) and distance from a base.
void Raton_Punto_Polar(double x0, double y0, double az, double d, double& x, double& y);
// Nearest point on a visible layer to a world position (the snap), 0 or less when none.
int32_t Raton_Pto_Cercano(double x, double y);
// Starts the quick move of the point under the marker.
void Raton_Pto_Mover_Rapido();
// Ends a pan by dragging: shifts the view by the cursor's travel.
void Raton_Desplaza_Termina();
// One zoom step about the cursor in a zoom-by-click mode.
void Raton_Zoom_Por(float x, float y, int32_t modo);
// First corner of a zoom window.
void Raton_Ventana_Inicia(float x, float y);
// Adds the completed pair to the polyline being built by clicks.
void Raton_Polilinea_Haz();
} // namespace qlm

namespace qlm {
// Creates the terrain triangle of three points and draws it over the picture.
void Raton_Triangulo_Crea(int32_t a, int32_t b, int32_t c);
} // namespace qlm

namespace qlm {
// Selects the polyline picked by a press and shows its properties.
void Raton_Pol_Selecciona(int32_t pol);
// Selects by the selection window just closed.
void Raton_Sel_Ventana();
// True when any point is selected.
bool Raton_Hay_Puntos_Seleccionados();
} // namespace qlm

