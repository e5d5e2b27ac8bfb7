// The language files "Ayuda 2021 <language>.txt": for command codes a caption and a help text,
// one record a line, Windows-1252 with CR LF line ends. The reader goes line by line and does
// not depend on the written layout; the writer writes the Spanish file from the menu definition
// in the layout the reader reads back.
#pragma once

#include "commands/menu_datos.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qlm {

inline constexpr int Idioma_Entradas_Max = 700;

// The entries read: code, caption and help text, in file order.
struct Idioma_Entradas {
    QStringList Codigos, Titulos, Ayudas;
    int Cuenta() const { return int(Codigos.size()); }
    // The first entry with that code (compared as text), or -1.
    int Busca(const QString& codigo) const { return int(Codigos.indexOf(codigo)); }
};

// Reads the text of a language file (decoded; line ends CR LF or LF). More than 700 entries
// raises the subscript error; a text that ends after a code line or a caption line raises
// "input past end of file".
Idioma_Entradas Idioma_Lee_Texto(const QString& texto);
// The same from the file's bytes (Windows-1252).
Idioma_Entradas Idioma_Lee_Bytes(const QByteArray& bytes);

// Puts the entries into the menu definition: tab m takes the caption of code m × 1000; every
// item (kind 7 and its sub-items left alone) and sub-item found takes caption and help, and one
// not found keeps its caption and gets "** " in front of its help text (once).
void Idioma_Aplica(Menu_Datos& menu, const Idioma_Entradas& e);

// The language file of a menu definition, as bytes (Windows-1252, CR LF): the header with the
// language's name, then every main menu with its items and sub-items.
QByteArray Idioma_Escribe(const Menu_Datos& menu, const QString& idioma = QStringLiteral("Espanol"));

} // namespace qlm
