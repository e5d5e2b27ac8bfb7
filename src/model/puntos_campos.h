// Typed lines split into fields, and the small point lookups the typed commands share.
#pragma once

#include "core/estado.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlm {

// Splits a typed line into fields separated by blanks and commas. `campos` comes back with the
// empty text at index 0 and the fields at 1..n. A run of blanks separates once; one comma between
// two fields, with or without blanks around it, separates once; two commas with only blanks between
// them enclose one empty field; a comma at the start gives an empty first field. A field opened by
// a double quote and closed by one followed by a separator (or the end) keeps its blanks and commas.
// A blank line gives n = 0 and leaves `campos` untouched. Only the first 32,766 characters count.
void Texto_a_Campos(const QString& linea, int32_t& n, QStringList& campos);

// True when a typed field reads as a number: digits with an optional sign, one decimal point or
// comma and an exponent; the empty field counts (it reads as 0).
bool Campo_Es_Numero(const QString& campo);

// Refuses, with a message under `titulo`, a typed line whose fields 1..hasta are not all numbers:
// a typo must not put a point at 0. True when the line is good.
bool Campos_Coordenadas_Validas(const QStringList& campos, int32_t hasta, const QString& titulo);
// The same for a point line "X Y [Z [name [code]]]" of n fields, also refusing more than five.
bool Campos_Linea_Punto_Valida(const QStringList& campos, int32_t n, const QString& titulo);

// Point i takes X, Y and, as far as given, Z, name and code from the fields 1..n.
void Punto_De_Campos(Trabajo& t, int32_t i, const QStringList& campos, int32_t n);

// Appends an empty point slot (X, Y, Z 0, empty texts) on the current layer, which becomes the last
// layer when it was 0 or beyond NCapas.
void Ptos_Anade_Hueco(Trabajo& t);
void Ptos_Anade_Hueco();

// The first point whose name equals `nombre` exactly; 0 when none.
int32_t Pto_por_Nombre(const Trabajo& t, const QString& nombre);
void Pto_por_Nombre(const QString& nombre, int32_t& indice);

} // namespace qlm
