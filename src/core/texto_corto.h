// A text quoted in a message, kept short: a name, a value or a word of the file as written.
#pragma once

#include <QString>

namespace qlm {

// `t` in at most `n` characters: when longer, its first n - 1 and "…".
inline QString Texto_Corto(const QString& t, qsizetype n) { return t.size() > n ? t.left(n - 1) + u'…' : t; }

} // namespace qlm
