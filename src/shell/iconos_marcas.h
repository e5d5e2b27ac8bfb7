// The state marks of the horizontal bar's icons: the icon of a switch shows pressed while its
// state holds and released otherwise (the view aids, the bars and panels, the snap, the typed
// distance, the display of points, labels, polylines, texts, terrain and contours, the CAD
// application chosen, the 3D view's options); the options of a display that is off show inactive.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qlm {

class IcoN;

// The mark of a command's icon from the program's state now (1 pressed, 0 released); none for a
// command that is no switch. A command whose icon is left alone (the pin in the 3D view) gives
// none as well.
// `cad`: the CAD application chosen (the text of its list).
std::optional<int16_t> Marca_De(const QString& clave, bool barra_h, bool barra_v, const QString& cad = QString());

// Brings the marks of a bar into line: a reset pass (no key: pressed; commands: released;
// separators and captions as they are), then the switches' marks.
// `barra_h` and `barra_v`: whether the horizontal and the vertical bar are shown.
void Activa_Iconos(const std::vector<IcoN*>& iconos, bool barra_h, bool barra_v, const QString& cad = QString());

} // namespace qlm
