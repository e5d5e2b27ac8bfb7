// State of the user icon bars: the list of codes last read from a bar file, the group count of
// the horizontal bar, and what the icon menu and the customiser act on.
#pragma once

#include "core/estado.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlm {

struct Barras_Estado {
    QStringList Iconos_Sel_Lista;          // codes of the bar read last, in bar order
    int32_t Grupos_Barra_H = 0;            // icon groups of the horizontal user bar
    int16_t Editando_Barra_H = 0;          // -1 while the customiser edits the horizontal bar
    QString IcoH_Clave;                    // key of the icon the icon menu was opened on
    int IcoH_Indice = 0;                   // its index on the horizontal bar (0 none yet)
};

inline Barras_Estado Barras;
inline const Reinicio_Registrado Barras_reinicio{[] { Barras = Barras_Estado{}; }};

} // namespace qlm
