// Why an XML reader stopped, in the words of the program's messages: the parser's own text (which
// it gives in English) said in Spanish, with the line where it stopped.
#pragma once

#include <QString>

class QXmlStreamReader;

namespace qlm {

// "la etiqueta de cierre no es la que se abrió (línea 4)"; "" for a reader without an error.
QString Error_XML(const QXmlStreamReader& x);

} // namespace qlm
