// The menu file "Menu 2021.txt": the main menus, their commands and sub-commands and the keyboard
// shortcuts, read into the menu definition.
//
// Format (UTF-8; a file that is not valid UTF-8 is read as Windows-1252). One entry per line,
// fields separated by "|", blanks around a field ignored. Empty lines and lines that begin with
// "#" are comments.
//
//   MENU|<caption>                          a main menu (a tab of the menu strip)
//   ORDEN|<code>|<caption>|<key>|<help>     a command of the last main menu
//   SUB|<code>|<caption>|<key>|<help>       a sub-command of the last command, which then opens a
//                                           sub-menu instead of running its own code
//   SEPARADOR                               a gap between commands of the last main menu
//
// <code> is the four-digit command code. <key> (may be empty) is the shortcut's key: its name,
// run when the key goes down ("Ctrl+S", "Mayus+F5", "Alt+3", "F8"; letter case does not count),
// or a key text of the window's shortcut table, run when the key comes up: the shift-state digit
// (0 none, 1 Shift, 2 Ctrl, 4 Alt, added) followed by the key's character ("2A" is Ctrl+A) or by
// "F" and the number of a function key ("0F5" is F5, "1F10" Shift+F10).
// <help> (may be empty or left out) is the help text of the command.
#pragma once

#include "shell/menu_datos.h"

#include <QString>
#include <QStringList>

namespace qlm {

// Reads the file's text. Lines that are not understood are skipped and listed in `avisos` with
// their line number.
Menu_Definicion Menu_Texto_Lee(const QString& texto, QStringList* avisos = nullptr);

// Reads the file (UTF-8, else Windows-1252). Returns false when it cannot be read.
bool Menu_Fichero_Lee(const QString& ruta, Menu_Definicion& menu, QStringList* avisos = nullptr);

// The shortcut table of the main window from the definition: key texts and their codes, in menu
// order (the first entry of a key wins).
void Atajos_Construye(const Menu_Definicion& menu, QStringList& teclas, QStringList& codigos);

// The key text of a key release: shift digit then the key's character, or "F" and the number
// for F1..F12 (key codes 112..123). Empty for Shift, Ctrl, Alt, Pause and Caps Lock (16..20).
QString Tecla_Texto(int codigo_tecla, int mayusculas);

// The command code of a key text in the shortcut table, or empty.
QString Atajo_Busca(const QString& tecla, const QStringList& teclas, const QStringList& codigos);

} // namespace qlm
