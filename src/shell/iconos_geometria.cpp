/*
 * Works out positions and sizes for buttons and user bars without painting or keeping state
 * between calls. Tipo_Haz_Calcula fills the layout of one button from its type, with text widths
 * from the caller's measuring function. The two Coloca functions walk a list of bar codes once,
 * carrying a running position, and return the placed buttons in list order. Codes whose lookup
 * fails are dropped before that position moves, so they leave no gap.
 */
#include "shell/iconos_geometria.h"

#include "shell/iconos_ficheros.h"

#include <algorithm>
#include <cmath>

namespace qlm {

QString Icono_Texto_Medida_15(const QString& leyenda) {
    const qsizetype p = leyenda.indexOf(u' ');
    if (p < 0) return leyenda.isEmpty() ? QStringLiteral(" ") : leyenda;
    const QStringList w = leyenda.split(u' ');
    if (w.size() <= 3) return leyenda.left(p + 1);
    // Unicode code-unit order is the character-code order of the caption.
    if (w[0] + w[1] > w[2]) return w[0] + u' ' + w[1] + u' ' + w[2];
    return w[2];
}

// Greedy fill: a word joins the line while the joined text measures at most `ancho`. The first
// word of a line is taken unmeasured, so an overwide word causes no empty line. Runs of blanks
// collapse, and an empty caption gives an empty list.
QStringList Icono_Leyenda_Lineas(const QString& leyenda, double ancho, const Icono_Mide& mide) {
    QStringList lineas;
    QString linea;
    for (const QString& palabra : leyenda.split(u' ', Qt::SkipEmptyParts)) {
        const QString junta = linea.isEmpty() ? palabra : linea + u' ' + palabra;
        if (linea.isEmpty() || mide(junta) <= ancho) {
            linea = junta;
        } else {
            lineas.append(linea);
            linea = palabra;
        }
    }
    if (!linea.isEmpty()) lineas.append(linea);
    return lineas;
}

// `g` is input too: type 2 leaves Ancho and Alto alone, and type 9 moves the picture but keeps its
// size. Type 15 may rewrite d.Leyenda.
void Tipo_Haz_Calcula(Icono_Geometria& g, Icono_Datos& d, int32_t& grupos, const Icono_Mide& mide) {
    // Common to all: frame and caption hidden, caption left-aligned on one line.
    g.Marco_Visible = false;
    g.Marco_Solido = false;
    g.Leyenda_Visible = false;
    g.Leyenda_Varias_Lineas = false;
    g.Alineacion = 0;
    const int L = Icono_Lado;
    switch (d.Tipo) {
    case 0:
    case 1:
        g.Ancho = g.Alto = L;
        g.Imagen = QRect(50, 50, 260, 260);
        g.Marco = QRect(0, 0, L, L);
        g.Imagen_Visible = g.Marco_Visible = true;
        break;
    case 2:
        g.Imagen = QRect(50, 50, 260, 260);
        g.Marco = QRect(0, 0, 340, 340);
        g.Imagen_Visible = g.Marco_Visible = true;
        break;
    case 5:
        g.Ancho = 60;
        g.Alto = L * 6;
        g.Imagen_Visible = false;
        g.Marco = QRect(20, 10, 2, L * 6 - 30);
        g.Marco_Visible = g.Marco_Solido = true;
        break;
    case 6:
        g.Ancho = 1000;
        g.Alto = 120;
        g.Imagen_Visible = false;
        g.Marco = QRect(10, 50, 960, 10);
        g.Marco_Visible = g.Marco_Solido = true;
        break;
    case 7: {
        // A host that gives no width gets a visible bar rather than a negative one.
        const int ancho = d.AnchoB > 60 ? d.AnchoB : Icono_AnchoB_Defecto;
        g.Ancho = ancho;
        g.Alto = 105;
        // The test against 60 keeps this width positive; the default of 1000 gives 940.
        g.Marco = QRect(30, 40, ancho - 60, 20);
        g.Marco_Visible = g.Marco_Solido = true;
        g.Imagen_Visible = false;
        break;
    }
    case 8:
        g.Leyenda_Texto = u' ' + d.Infomacion + QStringLiteral("  ");
        g.Ancho = int(std::lround(mide(g.Leyenda_Texto)));
        g.Alto = 200;
        g.Imagen_Visible = false;
        g.Leyenda = QRect(0, 0, g.Ancho, 200);
        g.Leyenda_Visible = true;
        break;
    case 9:
        g.Ancho = g.Alto = L;
        g.Imagen.moveTo(100, 100);
        g.Imagen_Visible = true;
        g.Marco = QRect(0, 0, L, L);
        break;
    case 15: {
        const QString medida = Icono_Texto_Medida_15(d.Leyenda);
        if (d.Leyenda.isEmpty()) d.Leyenda = QStringLiteral(" ");
        // At least 360 * 2 + 60 = 780, which centres the 640-wide picture at left 70 and gives the
        // caption 720. The whole caption is not measured, since it may wrap.
        g.AnchoTexto = std::max(mide(medida), L * Icono_Factor_Ancho + 60);
        const int ancho = int(std::lround(g.AnchoTexto));
        g.Ancho = ancho;
        g.Alto = int(L * Icono_Factor_Alto);
        const int iw = int(Icono_Factor_Ancho * 320), ih = int(Icono_Factor_Ancho * 260);
        g.Imagen = QRect((ancho - iw) / 2, 50, iw, ih);
        g.Marco = QRect(0, 0, ancho, g.Alto);
        g.Imagen_Visible = g.Marco_Visible = true;
        g.Leyenda = QRect(30, 50 + ih + 40, ancho - 60, L + 40);
        g.Leyenda_Texto = d.Leyenda;
        g.Leyenda_Varias_Lineas = true;
        g.Alineacion = 2;
        g.Leyenda_Visible = true;
        break;
    }
    case 16:
    case 71: {
        g.Leyenda_Texto = d.Leyenda.trimmed();
        // A caption given on two lines is as wide as its wider line, and takes the button's height.
        const QStringList lineas = g.Leyenda_Texto.split(u'\n');
        double natural = 0;
        for (const QString& l : lineas) natural = std::max(natural, mide(l));
        g.AnchoTexto = natural;
        if (d.Tipo == 71) {
            const double sw = std::nearbyint(d.Ancho_Ventana);
            if (grupos < 1) grupos = 1;
            // A share of the window must also hold 460 for picture and margins and 140 for the
            // arrow. A window of 19200 with 3 groups gives 4800 - 600 = 4200 for text. A narrow
            // window makes the limit negative, hence the clamp to 0 below.
            const double limite = std::nearbyint(sw / double(grupos + 1) - 460 - 140);
            if (g.AnchoTexto > limite) {
                g.AnchoTexto = std::max(limite, 0.0);
                g.AnchoTexto = std::min(g.AnchoTexto, natural);
            }
        }
        const int at = int(std::lround(g.AnchoTexto));
        g.Ancho = at + 460 + (d.Flecha ? 140 : 0);
        g.Alto = L;
        g.Imagen = QRect(50, 50, 260, 260);
        g.Marco = QRect(30, 0, at + 430, L);
        g.Imagen_Visible = g.Marco_Visible = true;
        // The arrow shifts the caption by the same 140 that it adds to Ancho, so 100 stays free on
        // the right either way.
        g.Leyenda = lineas.size() > 1 ? QRect(d.Flecha ? 500 : 360, 0, at, L) : QRect(d.Flecha ? 500 : 360, 60, at, 250);
        g.Alineacion = d.Tipo == 16 ? 1 : 0;
        g.Leyenda_Visible = true;
        break;
    }
    case 17:
        // The caption reads from just right of the picture and keeps a margin to the button's
        // right edge, so the last button of a row does not end on a letter.
        g.Leyenda_Texto = d.Leyenda;
        // 600 up to the caption's left edge plus 140 of right margin.
        g.AnchoTexto = mide(d.Leyenda) + 740;
        g.Ancho = int(std::lround(g.AnchoTexto));
        g.Alto = 600;
        g.Imagen = QRect(60, 60, 460, 460);
        g.Marco = QRect(0, 0, g.Ancho, 580);
        g.Imagen_Visible = g.Marco_Visible = true;
        g.Leyenda = QRect(600, 200, g.Ancho - 600, 300);
        g.Alineacion = 0;
        g.Leyenda_Visible = true;
        break;
    case 50:
        g.AnchoTexto = 500;
        g.Ancho = g.Alto = 500;
        g.Imagen = QRect(50, 50, 400, 400);
        g.Marco = QRect(0, 0, 500, 500);
        g.Imagen_Visible = g.Marco_Visible = true;
        break;
    default:
        break;
    }
    // Must follow the switch, whose cases turn these flags on. The frame keeps its visibility.
    if (d.Enablado) {
        g.Imagen_Visible = false;
        g.Leyenda_Visible = false;
    }
}

// `previo` is the last button placed and `derecha` tells whether the next icon goes beside it.
// Icon, icon, separator, icon land at (10, 10), (380, 10), (10, 370) and (10, 490).
std::vector<Icono_Colocado> Iconos_V_Coloca(const QStringList& codigos, const Iconos_Busca& busca) {
    std::vector<Icono_Colocado> r;
    // The hidden pattern icon above the bar: the first row starts right under it.
    Icono_Colocado previo{QString(), 0, 0, 10, -350, Icono_Lado, Icono_Lado};
    bool derecha = false;
    for (const QString& c : codigos) {
        if (Iconos_Es_Separador(c)) {
            // Judged by what was placed, so separators with only unknown codes between them merge
            // into one.
            if (r.empty() || r.back().Tipo == 6) continue;
            Icono_Colocado s{QStringLiteral("1000"), 6, 0, 10, previo.Top + previo.Alto, 1000, 120};
            r.push_back(s);
            previo = s;
            derecha = false;
            continue;
        }
        const int32_t e = busca(c);
        if (e <= 0) continue;
        Icono_Colocado i{c, 50, e, 0, 0, Icono_Lado, Icono_Lado};
        if (!derecha) {
            i.Left = 10;
            i.Top = previo.Top + previo.Alto;
        } else {
            i.Left = previo.Ancho + 20;
            i.Top = previo.Top;
        }
        derecha = !derecha;
        r.push_back(i);
        previo = i;
    }
    return r;
}

// `x` is the left edge of the current column, `fila` its next free row and `w` its widest icon so
// far. Widths 500, 800 and 600 from `x` 0 fill one column, and the next starts at 800.
std::vector<Icono_Colocado> Iconos_H_Coloca(const QStringList& codigos, const Iconos_Busca& busca,
                                            const Iconos_Ancho& ancho, int x0) {
    std::vector<Icono_Colocado> r;
    int x = x0, fila = 0, w = 0;
    for (const QString& c : codigos) {
        if (Iconos_Es_Separador(c)) {
            if (r.empty() || r.back().Tipo == 5) continue;
            // Right of the column's widest icon (a full column has already moved `x` there), so
            // that a longer caption above the last icon is not covered by the next column.
            Icono_Colocado s{QStringLiteral("S"), 5, 0, fila == 0 ? x : x + w, 0, 60, Icono_Lado * 6};
            r.push_back(s);
            x = s.Left + s.Ancho;
            fila = 0;
            w = 0;
            continue;
        }
        const int32_t e = busca(c);
        if (e <= 0) continue;
        Icono_Colocado i{c, 71, e, x, 30 + Icono_Lado * fila, ancho(e), Icono_Lado};
        r.push_back(i);
        ++fila;
        w = std::max(w, i.Ancho);
        if (fila > 2) {
            x = i.Left + w;
            fila = 0;
            w = 0;
        }
    }
    return r;
}

// Counts codes without looking them up, so unknown ones count as icons. An unfinished last group
// is left out: two icons, a separator and four icons give 2, with one icon left over.
int32_t Iconos_Grupos(const QStringList& codigos) {
    int32_t grupos = 0;
    int c = 0;
    for (qsizetype k = 0; k < codigos.size(); ++k) {
        if (Iconos_Es_Separador(codigos[k])) {
            if (c != 0 && k < codigos.size() - 1) ++grupos;
            c = 0;
        } else if (++c == 3) {
            ++grupos;
            c = 0;
        }
    }
    return grupos;
}

} // namespace qlm
