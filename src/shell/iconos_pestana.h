// The horizontal bar laid out for a menu tab: every command as an icon named by its whole caption
// (small with the caption at the right, on one line or broken onto two at a blank, stacked three
// to a column; or large with the caption below, a column of its own), a separator between groups
// and under each group of sub-items its caption. A tab too wide for the window first breaks its
// longer captions onto two lines, then folds its groups, the largest first, into drop-downs named
// by the group, and last puts what still does not fit into a closing "Más órdenes" drop-down: a
// caption is never cut. Pure layout in twips: the caller measures the icons.
#pragma once

#include "commands/menu_datos.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qlm {

struct Pestana_Icono {
    int16_t Tipo = 0;       // icon-button type: 15 large, 16 with caption, 5 separator, 8 group caption
    QString Clave;          // the command code (the group's text for a caption)
    QString Leyenda;        // caption handed to the button
    QString NumeroI;        // tab, item and sub-item, two characters each ("" for separators and captions)
    int Item = 0, Subitem = 0; // 1-based place in the menu (0 none)
    int Left = 0, Top = 0, Ancho = 0;
    // A drop-down: the places (item, sub-item) of the commands it lists, in menu order; a place
    // with sub-item 0 of a group heads that group's commands.
    std::vector<std::pair<int, int>> Plegadas;
};

// Width (twips) of a button of that type, key and caption as the button lays itself out.
using Pestana_Mide = std::function<int(int16_t tipo, const QString& clave, const QString& leyenda)>;
// The display type stored for a command (1 large; any other value: small with its caption).
using Pestana_Tipo = std::function<int16_t(const QString& codigo)>;

// The tab, item and sub-item numbers, each right-aligned in two characters.
QString Pestana_NumeroI(int tab, int item, int subitem = 0);

// The longest line a caption gets when the window has room for it.
inline constexpr int16_t Pestana_Largo_Maximo = 40;
// The shortest line the fit breaks captions to before it folds groups.
inline constexpr int16_t Pestana_Largo_Minimo = 12;
// The caption of the drop-down that holds what the strip has no room for.
inline const QString Pestana_Mas = QStringLiteral("Más órdenes");
// A command's caption for lines of `largo` characters: whole on one line when it fits, else whole
// on two lines ("\n" between them) broken at the blank that leaves them most even; a single word
// stays whole on one line. Empty below 1.
QString Pestana_Leyenda(const QString& texto, int largo);
// A caption as one line of text (its break as a blank).
QString Pestana_Leyenda_Linea(const QString& leyenda);
// What a drop-down's button takes beyond a command's of the same caption: the arrow between
// its picture and its caption.
inline constexpr int Pestana_Flecha = 140;

// One pass with captions broken at `largo` characters, every group open.
std::vector<Pestana_Icono> Pestana_Coloca(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo,
                                          const Pestana_Mide& mide);
// The right edge of what a pass placed.
int Pestana_Ancho(const std::vector<Pestana_Icono>& v);
// The layout that fits in `disponible`: the longest caption lines that fit (from
// Pestana_Largo_Maximo down to Pestana_Largo_Minimo), else groups folded into drop-downs (the one
// of most commands first), else the last items into "Más órdenes". `largo` says the line length
// reached.
std::vector<Pestana_Icono> Pestana_Ajusta(const Menu_Titulo& menu, int tab, int16_t& largo, int disponible,
                                          const Pestana_Tipo& tipo, const Pestana_Mide& mide);

} // namespace qlm
