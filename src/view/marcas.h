// Marks and previews on the drawing picture: the block insertion preview, the
// base-point mark of a block drawing, the marks of block insertion points, the axis mark at the
// world origin, segment marks, and the hidden copy of the picture the move previews rest on.
#pragma once

#include <cstdint>

namespace qlm {

void Dibuja_Insertar();
void Dibuja_InsertaBloq();
void Ptos_Marcados_Dibuja();
void Ejes_XY_Dibuja();
// The same mark on `pic` with its pen as it stands (the area repaint draws it on its scratch picture).
class Picture;
void Ejes_XY_Dibuja(Picture& pic);
// A line between two world points in the colour (light cyan when 0), in the current draw mode.
void Marca_Segmento(double x1, double y1, double x2, double y2, int32_t color);
// A line from point i to point j when both exist.
void Marca_Segmento2(int32_t i, int32_t j, int32_t color);

// Saves the drawing picture into the hidden copy (painting the text being placed first).
void Vista_Copia();
// Puts the hidden copy back onto the drawing picture (refreshing a stale copy first).
void Vista_Restaura();

// The sixteen standard colours by number.
int32_t Color_QB(int n);

} // namespace qlm
