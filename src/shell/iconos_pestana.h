// The horizontal bar laid out for a menu tab: its commands as icons (small, stacked three to a
// column; large with the caption below, a column of their own; small with the caption at the
// right), a separator between groups and under each group of sub-items its caption; and the fit
// to the window by shortening the captions five characters at a time. Pure layout in twips: the
// caller measures the icons.
#pragma once

#include "shell/menu_datos.h"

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

// One pass at caption length `largo` (negative: no captions).
std::vector<Pestana_Icono> Pestana_Coloca(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo,
                                          const Pestana_Mide& mide);
// The right edge of what a pass placed.
int Pestana_Ancho(const std::vector<Pestana_Icono>& v);
// The full layout: at the tab's caption length when it fits in `disponible`, reset to 20 when it
// does; otherwise shorter by 5 each trial, down to -5 at worst. `largo` keeps what was reached.
std::vector<Pestana_Icono> Pestana_Ajusta(const Menu_Titulo& menu, int tab, int16_t& largo, int disponible,
                                          const Pestana_Tipo& tipo, const Pestana_Mide& mide);

} // namespace qlm
