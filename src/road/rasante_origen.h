// The longitudinal drawing of a road follows its chainage origin. Its X is the station, so when the
// origin the stations are counted from changes, the whole drawing (terrain line, grade line, the
// grade alignment the user kept, labels) moves along the stations by as much: the grade line stays
// on the ground it was designed for, as the table of typical sections by station does, and the
// sections cut again at the new stations are boxed on it as they were before.
#pragma once

namespace qlm {

// The origin is one setting of the work and counts the stations of all its linear works: moves
// the grade-line drawing of every linear work ("Rasante Eje n" for each axis n whose polyline a
// plan drawing holds, each drawing once) from the stations of origin `antes` to those of origin
// `ahora`, so that an axis boxed later, after its sections are cut again, is boxed on its own
// ground. A grade-line drawing left by a deleted work stays as it is. Nothing changes for equal
// origins or when there is no such drawing.
void Rasante_Sigue_Origen(double antes, double ahora);

} // namespace qlm
