// The example works of the help menu (commands 8111 to 8122), built with the program's own
// constructors and writer: small surveys of trenches, a laser survey, an urbanisation, blocks, a
// text point list, dimensions and platforms.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qlm {

struct Ejemplo_Def {
    int16_t codigo;                        // 8111..8122
    const char* fichero;                   // name in the examples folder (UTF-8)
};
extern const Ejemplo_Def Ejemplos_Menu_Tabla[11];

// The file name of an example command (empty for a number without one, such as 8120).
QString Ejemplo_Fichero(int16_t codigo);

// The bytes of an example file as the program makes it (a work, or the text point list);
// empty for a name that is no example. Replaces the work in memory.
QByteArray Ejemplo_Bytes(const QString& fichero);

} // namespace qlm
