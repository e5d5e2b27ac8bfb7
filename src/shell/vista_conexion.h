// Connects the drawing area's events to the view: resize, wheel, and the pan drag (middle
// button, Ctrl + left button, or the left button in hand mode) with the zoom per click.
#pragma once

namespace qlm {

class Area_Dibujo;

void Vista_Conecta(Area_Dibujo& draw);

} // namespace qlm
