// The pointer shapes of the drawing area, by the numbers the program gives them: 0 the ordinary
// pointer, 1 the arrow, 2 the cross, 3 the text bar, 5 and 15 the four arrows of moving or turning,
// 11 the hourglass, 13 the arrow with the hourglass, 14 the arrow with the question mark, and 99 a
// drawn pointer named by its picture.
#pragma once

#include <QCursor>
#include <QString>
#include <optional>

namespace qlm {

// The shape for pointer `codigo` with picture `imagen` (a name, or the number of the picture as
// text); nothing for the ordinary pointer, which the area inherits.
std::optional<QCursor> Puntero_Forma(int codigo, const QString& imagen = QString());

} // namespace qlm
