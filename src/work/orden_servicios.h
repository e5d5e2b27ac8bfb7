// Running a command: what the work, the view and the subsystems ask of the command machinery above
// them: starting and ending an interactive command, running a command by its code, the mouse's
// cancel, the labels of a command's steps, the whole drawing turned, the selection marked on the
// drawing, the polyline the picker takes under the cursor and a key handed to the window's key
// handler. Servicios_Conecta (app/servicios.cpp) connects every entry; the seams' test names any
// left unset.
#pragma once

#include <QString>
#include <cstdint>
#include "core/servicio.h"

namespace qlm {

struct Servicios_Orden {
    // Starts an interactive command (see Iniciar); `cancela` becomes -1 when it does not start.
    Entrada<void(const QString& necesita, const QString& clave, const QString& recoge, int16_t& cancela,
                       int16_t usar_seleccion, const QString& paso1, const QString& paso2)> Iniciar{"Servicios_Orden", "Iniciar"};
    // Puts the drawing area back to rest; `limpia` 0 also clears the selection.
    Entrada<void(int16_t limpia)> Orden_Termina{"Servicios_Orden", "Orden_Termina"};
    Entrada<void(const QString& codigo)> Ejecuta_Orden{"Servicios_Orden", "Ejecuta_Orden"};
    Entrada<void()> mn_Raton1_Cancelar_Click{"Servicios_Orden", "mn_Raton1_Cancelar_Click"};
    // The two prompts of a command's step, by its icon number.
    Entrada<void(int32_t numero, QString& paso1, QString& paso2)> Etiqueta_Ico{"Servicios_Orden", "Etiqueta_Ico"};
    Entrada<void(double cx, double cy, double angulo)> Girar_Todo{"Servicios_Orden", "Girar_Todo"};
    Entrada<void()> Seleccion_Marca{"Servicios_Orden", "Seleccion_Marca"};
    Entrada<void(int tecla, int mayusculas)> Form_KeyDown{"Servicios_Orden", "Form_KeyDown"};  // the window's key handler
    // The polyline under (x, y) as the polyline picker takes it: `pol` (0 none) and its segment.
    Entrada<void(double x, double y, int32_t& pol, int32_t& seg)> Polilinea_cercana{"Servicios_Orden", "Polilinea_cercana"};
};

Servicios_Orden& Orden_Servicios();

} // namespace qlm
