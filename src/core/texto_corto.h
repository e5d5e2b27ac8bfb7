// Texts of a message kept readable: a text it quotes kept short (a name, a value or a word of the
// file as written), a list of such texts, and how long one of its lines may be.
#pragma once

#include <QString>
#include <QStringList>

namespace qlm {

// Characters a line of a message that names what a file held may take at most.
inline constexpr qsizetype Mensaje_Largo_Linea = 300;

// Lines such a message may take at most: a screenful.
inline constexpr qsizetype Mensaje_Lineas = 16;

// `t` in at most `n` characters: when longer, its first n - 1 and "…".
inline QString Texto_Corto(const QString& t, qsizetype n) { return t.size() > n ? t.left(n - 1) + u'…' : t; }

// The parts as a sentence lists them: "a", "a y b", "a, b y c".
inline QString Texto_Lista(const QStringList& partes) {
    if (partes.size() <= 1) return partes.join(QString());
    return partes.first(partes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + partes.back();
}

} // namespace qlm
