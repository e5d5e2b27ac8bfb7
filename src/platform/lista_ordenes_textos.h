// The command list's and the command finder's own texts (search hint, column headings, count,
// run button) in each of the program's languages; the commands' captions and help texts come
// translated with the command table.
#pragma once

#include <QString>

namespace qlm {

struct Lista_Ordenes_Textos {
    QString buscar;                              // the search box's hint
    QString numero, orden, menu, tecla, ayuda;   // column headings
    QString cuenta;                              // "%1" stands for the commands shown
    QString ejecutar;                            // the button that runs the chosen command
};

// The texts for a language code of the settings ("ES", "PT", "IT", "IN", "FR", "AL"); any other
// code gets the Spanish ones.
const Lista_Ordenes_Textos& Lista_Ordenes_Textos_De(const QString& idioma);

} // namespace qlm
