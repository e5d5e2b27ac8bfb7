// The table of every text handed to the all-texts editor. The editor works on this copy: it may
// change a text's contents, layer, position, orientation, height, font and colour, and remove
// rows; the caller rebuilds the texts from what comes back.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qlm {

struct Tabla_Textos {
    struct Texto {
        int32_t origen = 0;                // the text's number when the table was made
        QString texto;
        int32_t capa = 1;                  // 1-based layer index
        double x = 0, y = 0;
        double orientacion = 0;            // gons
        double altura = 0;
        int32_t color = 0;                 // 0 the layer's, 1 opaque background, above 1 own RGB
        QString fuente;
        QString tipo;                      // the text's kind, shown only
    };
    std::vector<Texto> textos;
    QStringList capas;                     // layer n is capas[n - 1]
    QStringList fuentes;                   // the font names offered
};

// The Qt editor of the running program; false when the user cancelled (the table is then as it
// was given).
bool Editor_Textos_Muestra(Tabla_Textos& t);

} // namespace qlm
