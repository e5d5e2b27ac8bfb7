// What the work, the view and the subsystems ask of the command machinery above them: starting and
// ending an interactive command, running a command by its code, the mouse's cancel, the labels of
// a command's steps, the photo taken out of a stored work, the whole drawing turned, the
// selection marked on the drawing and the polyline the picker takes under the cursor. The program
// sets them at start-up (Servicios_Conecta in app/); one left unset does nothing (and answers
// nothing).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace qlm {

struct Servicios_Orden {
    // Starts an interactive command (see Iniciar); `cancela` becomes -1 when it does not start.
    std::function<void(const QString& necesita, const QString& clave, const QString& recoge, int16_t& cancela,
                       int16_t usar_seleccion, const QString& paso1, const QString& paso2)>
        Iniciar = [](const QString&, const QString&, const QString&, int16_t&, int16_t, const QString&, const QString&) {};
    // Puts the drawing area back to rest; `limpia` 0 also clears the selection.
    std::function<void(int16_t limpia)> Orden_Termina = [](int16_t) {};
    std::function<void(const QString& codigo)> Ejecuta_Orden = [](const QString&) {};
    std::function<void()> mn_Raton1_Cancelar_Click = [] {};
    // The two prompts of a command's step, by its icon number.
    std::function<void(int32_t numero, QString& paso1, QString& paso2)> Etiqueta_Ico = [](int32_t, QString&, QString&) {};
    std::function<void()> Foto_Desempaqueta = [] {};
    std::function<void(double cx, double cy, double angulo)> Girar_Todo = [](double, double, double) {};
    std::function<void()> Seleccion_Marca = [] {};
    // The polyline under (x, y) as the polyline picker takes it: `pol` (0 none) and its segment.
    std::function<void(double x, double y, int32_t& pol, int32_t& seg)> Polilinea_cercana = [](double, double, int32_t&, int32_t&) {};
};

Servicios_Orden& Orden_Servicios();

} // namespace qlm
