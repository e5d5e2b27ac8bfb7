// The windows that receive the command table: the command list (1861) and the command finder
// (8011), and the two settings dialogs: the configuration (9890) and the rows of the hover panel
// (1892).
#pragma once

namespace qlm {

// Command "1861": every command with its number, caption, shortcut and picture; the command
// chosen there runs.
void Comandos_T();
// Command "8011": the command finder, with the help texts and menus to search in.
void Sugerencia();
// Command "9890": language, calculator command and the notice after an unclean end.
void Configuracion_Dialogo();
// Command "1892": which rows the hover panel shows (Propiedades rápidas, one key per row).
void Propiedades_Rapidas_Ajustes();
// The first mouse move after start-up: the side panel refilled and, when the setting
// "Opciones"/"Mostrar sugerencias al iniciar" reads anything but "1" (its default), the command
// finder offered. Runs once.
void Arranque_Primer_Movimiento();

} // namespace qlm
