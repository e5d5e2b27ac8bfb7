// The text list of points: one line per point of a scope, the chosen fields in a fixed order,
// joined by a separator or laid out in right-aligned columns, each line ending in CRLF. The
// scopes, the column widths, the file name rule and the writing of the file.
#pragma once

#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The field boxes by their index in the window: 0 Número, 1 Nombre, 2 X, 3 Y, 4 Z, 5 Código,
// 6 Capa, 7 the sequential number. On a line they stand sequence first, then 0 to 6.
struct Lista_Puntos_Opciones {
    std::array<bool, 8> Campos{true, false, true, true, true, false, false, false};
    QString Separador = QStringLiteral(",");   // empty: fixed-width columns
};

// Scopes: 1 every point, 2 the selected ones (in selection order), 3 those on layers that are on,
// 4 the vertices of polylines on layers that are on.
struct Lista_Puntos_Analisis {
    std::array<int32_t, 4> Cuentas{};            // points of scopes 1 to 4
    std::vector<int32_t> Ptos_Polilineas;        // scope 4, ascending, each once
    // Widths of the fixed-width layout: sequence, Número, Nombre, X, Y, Z, Código, Capa. Número's
    // is set by every analysis; the others only grow while the window is open.
    std::array<int, 8> Anchos{};
    int32_t Total_Ambito = 0;
};

// Counts every scope, lists scope 4 and measures the points of scope `ambito`. `avance` is
// called now and then with the items done and the total of the pass.
void Lista_Puntos_Analiza(const Trabajo& w, std::span<const int32_t> seleccion, int ambito, Lista_Puntos_Analisis& a);

// The points of scope `ambito` in the order of their lines.
std::vector<int32_t> Lista_Puntos_Ambito(const Trabajo& w, std::span<const int32_t> seleccion, int ambito,
                                         const Lista_Puntos_Analisis& a);

// Appends the line of point i (with sequence number `secuencia`) and CRLF to `texto`.
void Lista_Puntos_Linea(const Trabajo& w, int32_t i, int64_t secuencia, const Lista_Puntos_Opciones& o,
                        const Lista_Puntos_Analisis& a, QString& texto);

// The start of the sequence typed in its box: the leading number read with a point as decimal
// mark, to the nearest whole number (a half to the even one); 0 for nothing readable.
int32_t Lista_Puntos_Inicio(const QString& texto);

// The output path: ".Txt" appended unless it holds ".TXT" or ".PUN" anywhere (ignoring case).
QString Lista_Puntos_Ruta(const QString& ruta);

// Writes the list and one more CRLF in Windows-1252; false with the reason on failure.
bool Lista_Puntos_Escribe(const QString& ruta, const QString& texto, QString& error);

} // namespace qlm
