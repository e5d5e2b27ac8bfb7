// Texts of a message kept readable: a text it quotes kept short (a name, a value or a word of the
// file as written), names of a file's items kept short and still apart, a line that lists such
// items, and how long a message may be.
//
// Every list a message makes of what a file held goes through Mensaje_Lista: it names a few, counts
// the rest, and keeps its total and its verb within one line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlm {

// Characters a line of a message that names what a file held may take at most.
inline constexpr qsizetype Mensaje_Largo_Linea = 300;

// Lines such a message may take at most: a screenful.
inline constexpr qsizetype Mensaje_Lineas = 16;

// Characters a name of a file takes in a message at most.
inline constexpr qsizetype Mensaje_Largo_Nombre = 40;

// `t` in at most `n` characters: when longer, its first n - 1 and "…".
inline QString Texto_Corto(const QString& t, qsizetype n) { return t.size() > n ? t.left(n - 1) + u'…' : t; }

// The parts as a sentence lists them: "a", "a y b", "a, b y c".
inline QString Texto_Lista(const QStringList& partes) {
    if (partes.size() <= 1) return partes.join(QString());
    return partes.first(partes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + partes.back();
}

// A name of the file as a message writes it: on one line (control characters as blanks) and, when
// longer than `n` characters, its head and its tail about a "…" in `n`, for names often differ
// at their end ("Eje de la variante … tramo 12").
QString Nombre_Corto(QString nombre, qsizetype n = Mensaje_Largo_Nombre);

// The names as Nombre_Corto writes them, kept apart: where two different names would come out the
// same, each also shows the place where it parts from the names nearest to it in order.
QStringList Nombres_Cortos(const QStringList& nombres, qsizetype n = Mensaje_Largo_Nombre);

// How a list counts the items it does not name, singular and plural ("más", "tipos más").
struct Lista_Resto {
    QString Uno = QStringLiteral("más");
    QString Varios = QStringLiteral("más");
};

// One line of a message that lists items: `cabeza` (it says how many and what befell them: "3.000
// entidades no leídas: "), the first of `partes` (each written as the message names it, names
// already short), five at most and fewer where five would take the line past Mensaje_Largo_Linea,
// then the items not named counted ("y 992 más"), then `cola`. `total`: how many items the list
// speaks of, when `partes` holds only the first of them (-1: as many as `partes`). One item is
// always named, cut to fit if need be; the head, the count and the tail are never cut unless they
// alone pass the line's length.
QString Mensaje_Lista(const QString& cabeza, const QStringList& partes, int64_t total = -1, const QString& cola = QString(),
                    const Lista_Resto& resto = Lista_Resto());

} // namespace qlm
