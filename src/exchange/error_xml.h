// Why an XML reader stopped, in the words of the program's messages: the parser's own text (which
// it gives in English, or in the language of the toolkit's translation the program loads) said in
// Spanish, with the line where it stopped.
#pragma once

#include <QString>

class QByteArrayView;
class QXmlStreamReader;

namespace qlm {

// "la etiqueta de cierre no es la que se abrió (línea 4)"; "" for a reader without an error.
// `bytes` are what the reader read: a byte their encoding cannot read is named on its own line
// (the reader decodes them all before it reads any, and stops on its first line). Each word the
// parser quotes is cut after 40 characters.
QString Error_XML(const QXmlStreamReader& x, QByteArrayView bytes);

} // namespace qlm
