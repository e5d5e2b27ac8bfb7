// Layer and block names kept to a small character set: digits, the letters A-Z and a-z, "_" and
// the two Windows-1252 characters 164 and 165. Anything else (blanks, hyphens, points, accented
// letters, ñ) is replaced, one character for one.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// True for a character of the valid set (judged by its Windows-1252 code; a character that code
// page lacks counts as "?", which is invalid).
bool Caracter_Valido(QChar c);

// The valid form of a layer name: each invalid character becomes "_", the length and the case
// stay; an empty name gives "Capa_" followed by n.
QString nombreValido(const QString& nombre, int32_t n);

// Applies nombreValido to every layer 1..NCapas of the active drawing (an empty name becomes
// "Capa_" followed by NCapas, whatever its position).
void Comprueba_Nombres_capas();

// Makes a block name valid for the DXF export: upper case, at most 27 characters, an invalid
// first character becomes "B_" and any other invalid character "_"; an empty name becomes
// "Bloque_" followed by the absolute value of `numero`.
void Comprueba_Nombres(QString& nombre, int32_t numero);

} // namespace qlm
