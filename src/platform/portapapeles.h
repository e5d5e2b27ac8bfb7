// The system clipboard as plain text.
#pragma once

#include <QString>

namespace qlm {

// The clipboard's text ("" when it holds none or there is no clipboard).
QString Portapapeles_Texto();
// Replaces the clipboard's content by the text.
void Portapapeles_Pon(const QString& texto);
// Empties the clipboard.
void Portapapeles_Vacia();

} // namespace qlm
