// The fixed tool icons of the main window as icon buttons: each made with its number's designed
// code as key (when that code names a command), the program's drawing of the code as picture,
// and hidden when its design hides it; and the marks of those that mirror a switch of the
// program (drawing aids, scales, bars, panels, the 3D view).
#pragma once

#include <QImage>
#include <QString>
#include <map>

class QWidget;

namespace qlm {

class IcoN;

// A new tool icon `indice` in `padre`, named "Ico2_<indice>".
IcoN* Ico2_Nuevo(int indice, QWidget* padre);
// Gives the icon its key and picture again for `codigo` (after the command table changed).
void Ico2_Equipa(IcoN* icono, const QString& codigo);
// Whether a code runs something of this program: a command of the menus or of the dispatcher.
bool Ico2_Orden_Conocida(const QString& codigo);
// The designed code of a tool icon (empty for an icon of no number).
QString Ico2_Codigo(const IcoN* icono);
// The program's own picture of a tool icon's code, null when it has none.
QImage Ico2_Dibujo(const QString& codigo);

// The pressed look of a tool icon, and setting it (a repaint only when it changes).
bool Ico2_Fijado(const IcoN* icono);
void Ico2_Fija(IcoN* icono, bool pulsado);

// The marks of the icons that mirror a switch, outside the entities panel, which marks its own.
// `barra_h`, `barra_v`: whether the horizontal and the vertical bar are shown.
void Ico2_Marca(const std::map<int, IcoN*>& iconos, bool barra_h, bool barra_v);

} // namespace qlm
