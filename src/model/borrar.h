// The delete command of the selection (code 1000 and the selection step of 3083).
#pragma once

namespace qlm {

// Deletes the selected entities. Takes an undo snapshot first; when no point is selected and the
// points are hidden, asks whether the points of the selected polylines and triangles go too
// (Cancel deletes nothing). Ends the pending command and clears the selection.
void Borrar();

} // namespace qlm
