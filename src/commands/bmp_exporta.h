// Export of the drawing area as a Windows bitmap (commands 1499 and 5109).
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The command: refuses an empty drawing, makes sure of the output folder, writes the picture.
void Copia_Imagen();
// -1 when the stored output folder exists or one was chosen now; 0 otherwise.
int16_t BMP_comprueba();
// The folder chooser; "" when cancelled.
QString Carpeta_Examinar(const QString& rotulo);
// Imagen_n.bmp in the folder with the smallest n from 1 whose file does not exist.
QString BMP_Nombre_Libre(const QString& carpeta);

} // namespace qlm
