// Number and measurement texts: reading numbers typed with a decimal comma or point, writing
// numbers, chainages and column cells always with a point, whatever the machine's locale.
//
// Kernels: no state, no allocation beyond the text returned (HV alone may show a message).
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>

namespace qlm {

// The general number-reading rule: blanks, tabs and line feeds are ignored wherever they stand;
// an optional sign, digits, at most one "." and an optional exponent (E or D) are read, or a
// whole number after "&H" (hexadecimal) or "&O" (octal); reading stops at the first character
// that cannot continue the number. No number, or one out of range, reads as 0.
double Val_Texto(QStringView texto);

// Val_Texto with the first comma of the text taken as the decimal point ("2,5" -> 2.5).
double Val_Punto(QStringView texto);

// A number std::from_chars read out of the range of a double (`numero`: the text it read, a sign,
// digits with "." and an exponent): true when it is too large ("1e999", "1" and 400 zeros, "1"
// and 400 zeros then "e-50"), false when too small, which reads as 0 ("1e-400", "0." and 330
// zeros then "1"). Told by the place of its first significant digit, exponent included.
bool Numero_Desborda(std::string_view numero);

// The general text of a number: at most 15 significant digits, "." as separator, no trailing
// zeros, exponent form ("1.5E+20", "1E-05") for very large or very small magnitudes.
QString Texto_General(double valor);

// A whole number as the plain conversion writes it into messages: one blank before a number of 0
// or more ("Se han cambiado " + " 3").
QString Numero_Con_Blanco(int64_t n);

// A number with `decimales` decimals (at most 15; 0 or less: a whole number), rounded half away
// from zero on its 15-significant-digit text, and right-aligned so that the part before the
// point fills `ancho` characters (never cut). Empty on failure (a value that is not finite).
QString Formato_Num(double valor, int decimales, int ancho = 0);
// A text value is read first (Val_Punto) and then written as above.
QString Formato_Num(const QString& valor, int decimales, int ancho = 0);
// The number a field filled with Formato_Num(valor, decimales) holds: `valor` itself, with every
// digit it has, while the field still shows what it was filled with; what the user typed
// (Val_Punto) once it is changed. A value with more decimals than a dialog shows goes on whole.
double Campo_Numero(const QString& texto, double valor, int decimales);
inline QString Formato_Num_Texto(double valor, int decimales, int ancho = 0) {
    return Formato_Num(valor, decimales, ancho);
}
inline QString Formato_Num_Texto(const QString& valor, int decimales, int ancho = 0) {
    return Formato_Num(valor, decimales, ancho);
}

// A number of a message as `texto` writes it or, past 15 significant digits (where no survey
// reaches, and the plain form would fill a line with zeros), in the general form that keeps 15
// ("1E+300").
QString Numero_Mensaje(const QString& texto, double valor);

// The same for Formato_Num's text.
inline QString Formato_Num_Mensaje(double valor, int decimales) { return Numero_Mensaje(Formato_Num(valor, decimales), valor); }

// A chainage as kilometres, "+" (or "-"), three digits of metres and three decimals when there is
// a fraction: 1234.5 -> "1+234.500", -1234 -> "-1-234". `ancho` pads the kilometre digits.
QString Formato_PK(double x, int ancho = 0);

// A slope written "H/V": returns V/H, handing H and V back. Malformed or non-positive slopes show
// the messages of the slope check (the format message only when `bandera` is -1) and give -1; a
// text without "/" and `bandera` 0 gives 1 with H = V = 1.
double HV(const QString& texto, int16_t bandera, double& H, double& V);

// A count with a point between groups of three characters, led by one blank (" 1.234").
QString Texto_Millares(double valor);
QString Texto_Millares(const QString& valor);
// The same grouping with one blank after instead of before ("1.234 "), as the panels' counts.
QString Numero_Con_Miles(const QString& valor);
QString Numero_Con_Miles(int64_t valor);

// A column cell: the value right-aligned to `ancho`, always beginning with a blank. A value as
// wide as the column or wider gets one blank in front instead of losing its first character.
QString Texto_Rellena_Espacios(double valor, int ancho);
QString Texto_Rellena_Espacios(const QString& valor, int ancho);

// The text without the blanks at both ends, as the readers of text files trim their lines (only
// spaces: tabs stay, they belong to the values).
QString Sin_Blancos(const QString& t);

// A round 1-2-5 step for a span (scale bars, profile grids), with the span's sign.
double Paso_Escala(double s);

} // namespace qlm
