// The point table handed to the point table editor: the points of a drawing with their layer
// names, which the editor may change and append to. In its UTM mode the editor also shows each
// point's longitude and latitude, converted with the functions the caller supplies.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

struct Tabla_Puntos {
    struct Fila {
        QString numero, codigo;
        double x = 0, y = 0, z = 0;
        int32_t capa = 1;                  // 1-based index into `capas`
        int32_t origen = 0;                // the point the row came from; 0 for a row added
    };
    std::vector<Fila> filas;               // point i is filas[i - 1]
    QStringList capas;                     // layer names; layer n is capas[n - 1]
    int16_t huso = 30;                     // UTM zone; negative for the southern hemisphere
    // Easting and northing of zone `huso` to longitude and latitude, and back.
    std::function<void(double x, double y, double& lon, double& lat, int16_t huso)> a_geo;
    std::function<void(double lon, double lat, double& x, double& y, int16_t huso)> a_utm;
    // Without the conversions the editor is a plain point grid under this title, and rows may be
    // removed as well as added.
    QString titulo;
};

// The Qt editor of the running program; false when the user cancelled (the table is then as it
// was given).
bool Editor_Puntos_Muestra(Tabla_Puntos& t);

} // namespace qlm
