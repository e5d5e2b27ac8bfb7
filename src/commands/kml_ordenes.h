// KML and GML from the commands: one polyline as a KML placemark, the drawing by layers, terrain
// bands or contours, the drawing located in the globe viewer, KML placemarks read into points
// and polylines, and one polyline as a cadastral parcel.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

void Google_Kml_graba_POL(int32_t n);     // 1423 after the pick
void Google_Kml_graba(int16_t modo);      // 1416 (0) and 6011 (-1)
void Google_Kml_Leer();                   // 1417
void GML_Crea(int32_t n);                 // 1419 after the pick
// The file opened by the program the system associates with KML, after the reminder.
void GoogleEart(const QString& ruta);
// The file of the locate command, in the user's data folder.
QString Kml_Localiza_Ruta();

} // namespace qlm
