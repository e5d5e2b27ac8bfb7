// Radiation input (command 2154): points observed from a station with a total station, typed
// one observation at a time.
#pragma once

namespace qlm {

void Radiacion();

} // namespace qlm
