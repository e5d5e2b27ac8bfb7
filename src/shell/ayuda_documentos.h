// Help documents of the menu tree: the listing of every command's code, caption and help text
// with the counts of commands and of commands without help (command "8032"), and an ODT document
// of every command with its icon, caption, help text and illustration (command "8031").
#pragma once

#include "commands/menu_datos.h"

#include <QString>
#include <QTextDocument>

namespace qlm {

// The listing's text (lines joined by CR LF).
QString Ayuda_Texto_Menus_Texto(const Menu_Datos& menu, const QString& edicion);
// Command "8032": the listing of the menu in use, shown in the message window.
void Ayuda_Texto_Menus();

// The help document of a menu tree, with the pictures of the program folder's "Gif" and "Jpg"
// folders where they exist.
void Ayuda_Documento(const Menu_Datos& menu, QTextDocument& d);
// Command "8031": the help document written as an ODT in the user's folder and opened; false
// when it could not be written (reported).
bool Ayuda_Word_Iconos(const QString& ruta = QString());

} // namespace qlm
