// The program's own icons, drawn when no picture file is installed: each command gets a tile in
// the colour of its main menu with the initials of its caption; the picture of "1000" stands in
// for a key that names no command.
#pragma once

#include <QImage>
#include <QString>

namespace qlm {

// The drawing of a command code of the command table; null for codes of no command and for
// menu and separator codes (fourth character "0").
QImage Icono_Dibujado(const QString& clave);
// The stand-in picture.
QImage Icono_Dibujado_Sustituto();
// The letters a command's tile shows for a caption.
QString Icono_Iniciales(const QString& titulo);

} // namespace qlm
