// Command 5306: the plan and 3D surface of the whole terrain model.
#pragma once

#include <QString>

namespace qlm {

// The three lines of the result: the plan total, the 3D total and their difference.
QString Superficie_MDT_Texto(double plana, double espacial);

// Adds up the plan and the 3D area of every triangle, painting each shaded red as it goes, and
// shows the totals; without a model it says so.
void MDT_Superficie_3D();

} // namespace qlm
