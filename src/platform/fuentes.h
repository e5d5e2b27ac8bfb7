// The fonts texts are measured and drawn in. A work names its fonts as the program it came from
// did (Windows faces such as "Arial" or "Courier New", CAD styles such as "Txt" or "Simplex", or
// nothing at all); left to the system, each such name would match whatever fonts the machine
// happens to have, and the same text would measure, and place what hangs from it, differently
// from one machine to the next. Every name goes through one table to the families the set-up
// installs (the Liberation fonts, metric twins of the Windows faces); a name the table does not
// know is used as it stands only when the machine has that very family, otherwise it takes the
// table's family of its kind.
#pragma once

#include <QFont>
#include <QString>

namespace qlm {

// The families of the table: a work's texts are measured in one of these unless they name a
// family the machine has.
inline const QString Familia_Sans = QStringLiteral("Liberation Sans");
inline const QString Familia_Serif = QStringLiteral("Liberation Serif");
inline const QString Familia_Mono = QStringLiteral("Liberation Mono");
inline const QString Familia_Sans_Estrecha = QStringLiteral("Liberation Sans Narrow");

// The family a font name is drawn in: the table's for the names it knows (an empty name is the
// default text style, Arial), the machine's own family of that name (in its spelling) when it has
// one, and otherwise the table's family of the name's kind (mono, serif or sans).
QString Fuente_Familia(const QString& nombre);

// A font of that family and nothing else: no other family stands in for it, nor for a character
// it lacks (which shows as the font's missing-character box), and its advances are those of the
// usual light hinting whatever the machine's font settings say. Size and the rest are the
// caller's.
QFont Fuente_Qt(const QString& nombre);
// The same on a font the caller already holds, keeping its size and style.
void Fuente_Familia_Pon(QFont& f, const QString& nombre);

} // namespace qlm
