// The distance and angle boxes over the drawing: while a pair of points is picked they sit
// centred on the dimension line and on the angle figure of the rubber line, showing what the pair
// measures; typed into (blank passes from one box to the other, Enter places the point, Esc
// cancels) they place the second point by distance and angle.
#pragma once

namespace qlm {

class F_qlm;

// Binds the two boxes of the window to the drawing area (once, at start).
void Cajas_Dist_Ang_Conecta(F_qlm& v);
// Shows, places and fills the boxes for the state of the pending pair.
void Cajas_Dist_Ang_Refresca(F_qlm& v);

} // namespace qlm
