// The captions and tips of the side panel (its view tabs, the drawings tree with its groups and
// its check box, the layers' heading and list, the entities' labels) in the program's language.
// The Spanish texts are built in; the language files give the others under codes of their own
// (10101 and on), read like the menu's items.
#pragma once

#include <QString>

#include <span>

class QObject;

namespace qlm {

struct Idioma_Entradas;

struct Lateral_Texto_Def {
    const char* codigo;
    const char* titulo;                    // UTF-8
    const char* ayuda;                     // UTF-8; may be empty
};

// The built-in table, in the order the language files list it.
std::span<const Lateral_Texto_Def> Lateral_Textos_Tabla();

// Caption and tip of a side-panel code in the language applied last (Spanish before any).
QString Lateral_Titulo(const char* codigo);
QString Lateral_Ayuda(const char* codigo);

// Takes the side panel's texts from a language file's entries; a code the file lacks gets its
// Spanish text back.
void Lateral_Textos_Aplica(const Idioma_Entradas& e);

// What of a widget or action a code names: its caption, its tip, or both.
enum Lateral_Partes { Lateral_Caption = 1, Lateral_Tip = 2, Lateral_Ambos = 3 };
// Ties a button, label, check box, list (its first column's heading) or action to a code and
// gives it that code's texts now.
void Lateral_Texto_Pon(QObject* o, const char* codigo, int partes);
// Gives every object tied under `raiz` the texts of its code again (after a change of language).
void Lateral_Textos_Refresca(QObject* raiz);

} // namespace qlm
