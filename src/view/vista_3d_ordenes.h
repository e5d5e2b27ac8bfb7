// What the user does to look at the model in the 3D view: angle steps, preset views, vertical
// exaggeration, the box / base / axes / Z-0 switches, and turning it by dragging.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// One angle step ("X+", "X-", "X++", "X--", and the same for Y and Z; any other text, "" too,
// turns nothing), then the view entered if it is off, projected again and redrawn.
void Dibuja3D(const QString& mueve);

// Projects and redraws the view (after a preset or an exaggeration).
void En3D_Actualiza();

// The vertical exaggeration; setting the value it already has costs nothing.
void En3D_Exageracion(double e);
// While the view is open, the top bar's exaggeration list shows the view's exaggeration.
void En3D_Exageracion_Muestra();

// The preset views. 3 sets Rz only with 0; the initial view keeps Rz and puts back the offset
// and the drag anchor. Each shows itself when the view is on.
void En3D_Vista_1();
void En3D_Vista_2();
void En3D_Vista_3(int16_t modo);
void En3D_Vista_Inicial();

// The switches.
void En3D_Caja_Alterna();
void En3D_Base_Alterna();
void En3D_Redibuja();       // points at Z 0 left out of the heights or not
void En3D_Ejes_Alterna();

// Refit and project again (command 8867, the F2 key in the view).
void En3D_Reencuadra();

// A drag step in rotate mode to the pointer position (x, y), picture units: the angles are taken
// from the anchor's, 0.01 rad per unit, with a dead zone of 3 units. While full redraws are slow
// (over half a second) only the box, the base and the gizmo follow the drag.
void En3D_Arrastre(float x, float y);

// The step of the angle keys, as the angles take them.
constexpr double En3D_Paso = double(0.08f);
constexpr double En3D_Paso_Largo = double(0.24f);
constexpr double En3D_Radianes_Unidad = double(0.01f);

} // namespace qlm
