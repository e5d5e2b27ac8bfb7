// Command 2441: the layer table in the table editor.
#pragma once

namespace qlm {

// Hands every layer with its properties and counts to the layer table editor. Accepted, the
// layers take the edited name, on state, colour, width and line type (appended layers too; the
// last one becomes current when the count changed), the list is refilled and the drawing redrawn.
// Entities keep their layer numbers.
void Capas_Editor();

} // namespace qlm
