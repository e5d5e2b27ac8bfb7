// The station-range table handed to its editor: per row the station from which a typical section
// applies, its label and the typical section chosen among `secciones`. The editor may add and
// remove rows.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace qlm {

struct Tabla_Secciones_PK {
    struct Fila {
        double PK = 0;
        QString Etiqueta;
        QString Seccion;
    };
    std::vector<Fila> filas;
    QStringList secciones;                 // the typical sections to choose from
};

// The Qt editor of the running program; false when the user cancelled (the table is then as it
// was given).
bool Editor_Secciones_PK_Muestra(Tabla_Secciones_PK& t);

} // namespace qlm
