// The horizontal bar laid out for a menu tab: its commands as icons (small, stacked three to a
// column; large with the caption below, a column of their own; small with the caption at the
// right, on one line or two), a separator between groups and under each group of sub-items its
// caption; and the fit to the window by lengthening each item's captions five characters at a
// time. Pure layout in twips: the caller measures the icons.
#pragma once

#include "commands/menu_datos.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

struct Pestana_Icono {
    int16_t Tipo = 0;       // icon-button type: 1 small, 15 large, 16 with caption, 5 separator, 8 group caption
    QString Clave;          // the command code (the group's text for a caption)
    QString Leyenda;        // caption handed to the button
    QString NumeroI;        // tab, item and sub-item, two characters each ("" for separators and captions)
    int Item = 0, Subitem = 0; // 1-based place in the menu (0 none)
    int Left = 0, Top = 0, Ancho = 0;
};

// Width (twips) of a button of that type, key and caption as the button lays itself out.
using Pestana_Mide = std::function<int(int16_t tipo, const QString& clave, const QString& leyenda)>;
// The display type stored for a command (0 normal, 1 large, 2 with caption).
using Pestana_Tipo = std::function<int16_t(const QString& codigo)>;

// The tab, item and sub-item numbers, each right-aligned in two characters.
QString Pestana_NumeroI(int tab, int item, int subitem = 0);

// The longest line a caption gets when the window has room for it.
inline constexpr int16_t Pestana_Largo_Maximo = 40;
// A command's caption at length `largo`: whole when it fits in one line of that length, else on
// two lines ("\n" between them) broken at a blank, each line within the length (the second cut
// when the text is longer than two lines); empty below 1.
QString Pestana_Leyenda(const QString& texto, int largo);
// A caption as one line of text (its break as a blank).
QString Pestana_Leyenda_Linea(const QString& leyenda);

// One pass at caption length `largo` (negative: no captions). Commands whose shortened captions
// would read the same get longer ones, until they differ or are whole.
// Without `grupos_con_texto` the commands of the groups show no captions.
std::vector<Pestana_Icono> Pestana_Coloca(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo,
                                          const Pestana_Mide& mide, bool grupos_con_texto = true);
// The right edge of what a pass placed.
int Pestana_Ancho(const std::vector<Pestana_Icono>& v);
// The full layout that fits in `disponible`, each item of the tab with captions of its own
// length: from small icons only, the item with the shortest captions takes five characters more
// again and again while the strip fits (a group names its commands from ten characters on), up
// to Pestana_Largo_Maximo or its captions whole. `largo` says the shortest length reached (-5
// when even small icons only do not fit).
std::vector<Pestana_Icono> Pestana_Ajusta(const Menu_Titulo& menu, int tab, int16_t& largo, int disponible,
                                          const Pestana_Tipo& tipo, const Pestana_Mide& mide);

} // namespace qlm
