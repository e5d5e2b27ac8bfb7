// The longitudinal drawing of a road follows its chainage origin. Its X is the station, so when the
// origin the stations are counted from changes, the whole drawing (terrain line, grade line, the
// grade alignment the user kept, labels) moves along the stations by as much: the grade line stays
// on the ground it was designed for, as the table of typical sections by station does, and the
// sections cut again at the new stations are boxed on it as they were before.
#pragma once

namespace qlm {

// Moves the grade-line drawing of the current axis ("Rasante Eje n") from the stations of origin
// `antes` to those of origin `ahora`, when the current axis is the axis of a linear work in a
// plan drawing (a grade-line drawing left by a deleted work stays as it is). Nothing changes for
// equal origins or when there is no such drawing.
void Rasante_Sigue_Origen(double antes, double ahora);

} // namespace qlm
