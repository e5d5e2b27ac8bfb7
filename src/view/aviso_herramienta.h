// The prompt of the view tools: zoom by clicks in or out, the zoom window, the hand and the 3D
// view's hand wait for the user as the click commands do, and say what for beside the cursor.
// The tool's prompt shows over the pending command's while the tool is on; when the tool ends
// (right button, a key, its zoom done) the command's prompt shows again, untouched.
#pragma once

#include <QString>

namespace qlm {

// The view tool started last by its command (Inter.Herramienta): its prompt while its mode is
// on, empty otherwise.
QString Aviso_Herramienta();
// What the prompt beside the cursor and the status label show: the view tool's prompt and
// picture while one is on, else the pending command's (Inter.Informa_Texto, Inter.Icono_Ruta).
QString Informa_Mostrado();
QString Icono_Mostrado();

} // namespace qlm
