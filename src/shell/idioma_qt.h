// The toolkit's own texts (the buttons of message boxes, the file and colour choosers) in the
// program's language.
#pragma once

#include <QString>

namespace qlm {

// Installs the toolkit's translation for a language code of the settings ("ES", "EN", ...), in
// place of the one installed before. False when the system has none for that language (the
// toolkit's English stays).
bool Qt_Idioma_Pon(const QString& idioma);

} // namespace qlm
