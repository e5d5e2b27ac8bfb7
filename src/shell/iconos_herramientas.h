// The fixed tool icons of the main window (`Ico2`): each has a number and a fixed command code,
// and stands in one of the window's frames. A press is routed by the icon's number: the quick-
// properties settings, the pin of the horizontal bar, a side-panel display switch, one of the two
// sub-bars below the tool frame, or the dispatcher with a code. The tip of an icon is placed by
// its number too. The side panel's view tabs (`IcoM1`) and the tips of the two linear-work icons
// are here as well. Nothing here touches a widget.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace qlm {

struct Ico2_Fila {
    int Indice;
    const char* Codigo;                    // four digits, as the icon was designed
    const char* Marco;                     // the frame of the window that holds it
    bool Oculto;                           // hidden until another part of the program shows it
};

// Every tool icon, by number (0 to 98, without 39, 51 and 97).
std::span<const Ico2_Fila> Ico2_Tabla();
const Ico2_Fila* Ico2_Busca(int indice);

enum class Ico2_Accion {
    Ajustes_Rapidas,                       // the settings of the quick-properties panel
    Bloqueo,                               // pins or unpins the horizontal bar
    Orden,                                 // the dispatcher with `Codigo`
    Propiedad,                             // a display switch of the side panel: `Codigo` applied, panel refreshed
};

struct Ico2_Destino {
    Ico2_Accion Accion;
    QString Codigo;                        // empty: nothing runs
};

// Where a press on tool icon `indice`, whose key is `clave`, goes. The icons 79, 77, 43, 78, 44,
// 41, 38, 42 and 91 and the display switches run their designed code; 52 opens the sub-bar 7120
// and 60 the sub-bar 1850; any other runs its key (an empty key runs nothing).
Ico2_Destino Ico2_Ruta(int indice, const QString& clave);

// Where the tip of a tool icon is placed, by the icon's number.
enum class Ico2_Tip {
    Bajo_Barra_H,                          // 63, 69: below the horizontal bar, 300 lower
    Herramientas,                          // the tool frame's icons: 390 above the bar's bottom, at the icon
    Marco2,                                // 49, 50: 50 below the bar, at the icon
    Estado,                                // the status area: above it, at the icon
    Capas,                                 // left of the side panel, level with the layers section's icon
    Entidades_Inferior,                    // left of the side panel, level with the lower rows, kept above the status area
    Arbol,                                 // left of the side panel, level with the tree section's icon
    Entidades,                             // left of the side panel, level with the entities section's icon
    Marco3,                                // the status area's right frame: above it, at the icon
    Sin_Mover,                             // where the tip stood before
};
Ico2_Tip Ico2_Tip_Fila(int indice);

// The side panel's tabs: 0 all sections, 1 layers only, 2 tree only, 7 entities only; 3 closes
// the panel; 4, 5 and 6 fold the tree, layers and entities sections.
bool IcoM1_Es_Vista(int indice);
// The tab state (1 selected, 2 not) of the view tab `tab` after a press on tab `pulsado`, with
// `vista` the view shown before; the closing and folding tabs leave the states as they were.
int IcoM1_Estado(int tab, int pulsado, int vista);

// The tip of the linear-work icons (1 or 2) for the active drawing's kind: title, caption and
// text; nothing for a kind they do not serve. `rojo`: the panel shows its red state; `eje` is the
// current axis.
struct Tip_Obra {
    QString Titulo, Orden, Texto;
};
std::optional<Tip_Obra> IcoN1_Tip(const QString& clase, int icono, bool rojo, int eje);

} // namespace qlm
