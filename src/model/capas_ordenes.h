// The layer commands: switching a layer on and off, deleting all layers but one or all switched
// off, sorting by name, the current layer's line width, the layer entries of the entity context
// menu, selecting everything visible, and the vertex total of the full redraw.
#pragma once

#include <cstdint>

namespace qlm {

// Toggles layer i (a click in the layer list). Switching the current layer off asks first. Then
// the row is refreshed and the drawing repainted, when the layer holds points and nothing else:
// its points painted over when it came on, the light redraw when it went off and its points are
// at most a third of all points; else everything.
void Capa_activa_descativa(int32_t i);
// The same from the Enter key, keeping the terrain colouring by the layer's polylines in step.
void Capa_Cambia_activa(int32_t i);

// Keeps layer k (with the vertex points of its polylines, wherever they were) and deletes every
// other layer with its entities; k ends as layer 1. Redraws.
void Capas_Elimina_Aislar(int32_t k);
// Command 2423: deletes every layer that is off; an empty table then gets "Puntos".
void Capas_Elimina_Desactivadas();
// Command 2421: deletes the empty layers without questions and redraws.
void Capas_Vacias_Elimina();
// Command 2452: sorts the layers by name; every entity stays on its layer. CapaActual keeps its
// number.
void Capas_Ordenar();
// Command 1822: the current layer's line width (1..20) from an input box.
void GrosorLinea();

// The sum of the vertex counts of all polylines, shown in the status panel "LabPol" ("" below 1,
// else grouped by "." and followed by "v"); 0 and nothing shown in the 3D view.
void Vertices_Total_Muestra();
// The total Vertices_Total_Muestra takes for the work as it is now (0 in the 3D view).
int32_t Vertices_Total_Cuenta();

// Entity context menu: the layer of the polyline under the cursor (or of the closed polyline that
// colours the triangle under it) switched off; the polyline moved to the current layer; that
// layer switched on and made current.
void Capa_Desactiva_Tocada();
void Capa_Pol_a_Actual();
void Capa_Activa_Tocada();

// Selects every polyline and point on a layer that is on (when that kind is shown), every text
// (when texts are shown) and every triangle (when triangles or contours are shown), and marks
// the selection.
void Seleccionar_todo();

} // namespace qlm
