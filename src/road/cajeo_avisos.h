// The notices a fitting run gives with its result (curves too close for their superelevation
// run-outs), shown after the result.
#pragma once

#include <QString>

namespace qlm {

// The notices of the last fitting run as they follow its result in a message, after a blank
// line; empty without any.
QString Avisos_Encaje_Tras_Resultado();

} // namespace qlm
