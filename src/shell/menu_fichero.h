// The menu file "Menu 2021.txt": the main menus, their commands and sub-commands and the keyboard
// shortcuts, read into the menu definition.
//
// Format (UTF-8; a file that is not valid UTF-8 is read as Windows-1252). One entry per line,
// fields separated by "|", blanks around a field ignored. Empty lines and lines that begin with
// "#" are comments.
//
//   MENU|<caption>[|<item width>|<drop-down width>|<drop-down height>]
//                                           a main menu (a tab of the menu strip); the sizes in
//                                           twips, left out or 0 to take them from the items
//   ORDEN|<code>|<caption>|<key>|<help>     a command of the last main menu
//   SUB|<code>|<caption>|<key>|<help>       a sub-command of the last command, which then opens a
//                                           sub-menu instead of running its own code
//   SEPARADOR                               a gap between commands of the last main menu
//
// <code> is the four-digit command code. <key> (may be empty) names the shortcut: "Ctrl+S",
// "Mayus+F5", "Alt+3", "F8" (letter case does not count), or a single character run when that
// key is pressed alone (letter case counts). <help> (may be empty or left out) is the help text.
//
// A command is kind 3, a command with sub-commands kind 4, a gap kind 7 (no code). The drop-down
// places the items from the top in the order written: commands Alto_Orden twips high, gaps
// Alto_Separador.
#pragma once

#include "commands/menu_datos.h"

#include <QString>
#include <QStringList>

namespace qlm {

inline constexpr int16_t Menu_Arriba_Inicial = 30;
inline constexpr int16_t Alto_Orden = 330;
inline constexpr int16_t Alto_Separador = 120;
inline constexpr int32_t Ancho_Opcion_Defecto = 4200;

// Reads the file's text. Lines that are not understood are skipped and listed in `avisos` with
// their line number.
Menu_Datos Menu_Texto_Lee(const QString& texto, QStringList* avisos = nullptr);

// Reads the file (UTF-8, else Windows-1252). Returns false when it cannot be read.
bool Menu_Fichero_Lee(const QString& ruta, Menu_Datos& menu, QStringList* avisos = nullptr);

} // namespace qlm
