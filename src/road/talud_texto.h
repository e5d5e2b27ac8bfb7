// A slope given as a gradient (vertical over horizontal) named by its ratio "H/V": the nearest
// simple ratio with both terms from 1 to 5, otherwise "1/" and the gradient.
//
// Kernel: no state.
#pragma once

#include <QString>

namespace qlm {

// The short comparison text of a number: the first five characters of |v| as text, padded with
// zeros ("2" -> "20000", 0.5 -> "0.500").
QString Numero_Relleno_Ceros(double v);

// "   Talud " and the label: 0.5 -> " 2/1", 2 -> " 1/2", 0 -> "  -", 6 -> "  1/6", 0.1 -> "  1/0.100".
// A negative gradient is named as its absolute value.
QString Talud_Texto(double pendiente);

} // namespace qlm
