// The 3D view's settings kept in each drawing's key store, so they travel with the work.
#pragma once

#include <QString>

namespace qlm {

// Writes the view's box, base, axes and Z-0 switches and its angles into the active drawing's
// key store ("3D_Si", "3D_cj", "3D_cS", "3D_Ej", "3D_2D", "3D_Rx", "3D_Ry", "3D_Rz", "3D_of").
void En3D_Guarda_val();

// Reads them back when the drawing holds them ("3D_Si" is "Si"); otherwise changes nothing. A value
// that is not a Boolean or a number is reported, and the settings read before it stay.
void En3D_Saca_val();

// The key-store texts of a Boolean switch and of a number, and their strict readings (a text that
// is neither, or a number that is not finite, raises the type-mismatch error).
QString En3D_Texto_Booleano(int16_t v);
QString En3D_Texto_Numero(double v);
int16_t En3D_Lee_Booleano(const QString& t);
double En3D_Lee_Numero(const QString& t);

} // namespace qlm
