// The three mouse handlers of the drawing area. Arguments as the area delivers them: button 1
// left, 2 right, 4 middle, plus the program's own 10 (a typed point, handled as a left click at
// the typed world point) and -1 (redraw the preview at the last position); shift mask 1 Shift,
// 2 Ctrl, 4 Alt; X and Y in picture pixels. The handlers may rewrite their arguments.
#pragma once


namespace qlm {

void draw_MouseDown(int& Button, int& Shift, float& X, float& Y);
void draw_MouseMove(int& Button, int& Shift, float& X, float& Y);
void draw_MouseUp(int& Button, int& Shift, float& X, float& Y);

// By-value forms for callers that do not need the rewritten arguments.
void Raton_Baja(int boton, int shift, double x, double y);
void Raton_Mueve(int boton, int shift, double x, double y);
void Raton_Sube(int boton, int shift, double x, double y);

} // namespace qlm
