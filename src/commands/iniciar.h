// Starting and ending an interactive command.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Starts the interactive command `clave`: ends what was pending (by picking kind), shows the
// command's caption and prompts, checks that the needed entities exist, stores the keyword and
// arms the picker. `cancela` becomes -1 when the command does not start (the caller clears it
// first); `usar_seleccion` -1 makes the command act on the selection.
void Iniciar(const QString& necesita, const QString& clave, const QString& recoge, int16_t& cancela,
             int16_t usar_seleccion, const QString& paso1, const QString& paso2);

// Puts the drawing area back to rest: ends the zoom mode, the pan tool or (otherwise) the
// pending command with every per-command state; `limpia` 0 also clears the selection.
void Orden_Termina(int16_t limpia);

// The starters of point and polyline creation by clicks.
void Puntos_Crear_Inicia();
void Puntos_Crear_Color_Medio();
void Polilinea_Crear_Barra();
void Polilinea_Crear_Inicia();
void Polilinea_Crear_con_Cota();
void Polilinea_Crear_Pide_Cota();
void Polilinea_Crear_Cota_MDT();
void Cad_Pol_Pegar_Inicia();

} // namespace qlm
