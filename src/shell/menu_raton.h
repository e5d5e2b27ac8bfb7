// The drawing's right-button menu: its entries in order, and their captions, visibility and
// enabled state fitted to what lies under the cursor and to the selection each time it opens.
#pragma once

#include <QString>
#include <vector>

namespace qlm {

struct Entrada_Raton {
    QString nombre;                        // the entry's name; "-" and a number for a separator
    QString texto;
    bool visible = true;
    bool activa = true;
    bool marcada = false;                  // shown with a tick
};

// The entries as they are to be shown now, in menu order. Opening the menu with a selection and
// no current layer makes layer 1 current.
std::vector<Entrada_Raton> Menu_Raton_Prepara();

// Runs the entry chosen by its name.
void Menu_Raton_Elige(const QString& nombre);

} // namespace qlm
