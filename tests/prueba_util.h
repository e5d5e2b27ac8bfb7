// Helpers shared by the tests.
#pragma once

#include "platform/dialogos.h"

namespace qlm::prueba {

// The scripted dialog double installed for the running test.
inline Dialogos_Guion& Guion() { return static_cast<Dialogos_Guion&>(Dialogos()); }

} // namespace qlm::prueba
