// The program's help: the help document shipped in the installed resources, opened with the
// system's viewer (command "8016" and the F1 key).
#pragma once

#include <QString>

namespace qlm {

// Full path of the help document.
QString Ayuda_Fichero();

// Opens the help document; a missing one is said in a message.
void Excel_Ayuda();

} // namespace qlm
