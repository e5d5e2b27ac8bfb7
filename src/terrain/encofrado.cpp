/*
 * Works out the pieces of a slab's formwork and their listing without creating anything in the
 * drawing. Vertical lines one metre apart are cut with the outline, each cut gives one span, the
 * span is filled from its low end with pieces, and battens tie it to the span of the line before.
 * The result holds the counts and an ordered list of steps; the caller must replay them in that
 * order, because a line step refers to the two points made just before it.
 */
#include "terrain/encofrado.h"

#include "core/intersecciones.h"
#include "core/numeros_texto.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qlm {

namespace {

// The position in this table plus one is the layer number that capa_de and encofrado_capa work
// with, so the order of the rows must change together with them.
constexpr std::array<Encofrado_Capa, 10> capas{{
    {"Sopa_4", 0 + 256 * 255 + 65536 * 0},
    {"Sopa_3", 0 + 256 * 255 + 65536 * 255},
    {"Sopa_2", 255},
    {"Sopa_1", 255 + 65536 * 255},
    {"Inter_4", 65536 * 255},
    {"Inter_3", 256 * 128},
    {"Inter_2", 256 * 128 + 65536 * 128},
    {"Inter_1", 128},
    {"Regleta", 255 + 256 * 255 + 65536 * 255},
    {"Madera", 255 + 256 * 255},
}};

// The layer of a piece: main props on 1..4 (4 m first), intermediate ones on 5..8.
int capa_de(bool sopanda, int largo) { return (sopanda ? 0 : 4) + 5 - largo; }

// y1 <= y2 holds only when cruza is true; after a single crossing y1 is set but y2 is not.
struct Cruce_Linea {
    bool cruza = false;
    double y1 = 0, y2 = 0;
};

// The span of the outline on the vertical through x, from its lowest to its highest crossing.
Cruce_Linea cruces(std::span<const double> X, std::span<const double> Y, int32_t n, double x, double ymin, double ymax) {
    Cruce_Linea c;
    int hallados = 0;
    // Only sides k-1 to k are tested, so a closed outline has to repeat its first vertex at
    // position n.
    for (int32_t k = 2; k <= n; ++k) {
        const size_t a = size_t(k - 1), b = size_t(k);
        // The vertical runs one unit past the outline at both ends, so its own ends never fall on
        // a side. Both helpers report a hit with -1.
        if (Cruce_Segmentos(x, ymin - 1, x, ymax + 1, X[a], Y[a], X[b], Y[b]) != -1) continue;
        double xi = 0, yi = 0;
        if (Interseccion_Lineas_Pendiente(x, ymin - 1, x, ymax + 1, X[a], Y[a], X[b], Y[b], xi, yi) != -1) continue;
        ++hallados;
        if (hallados == 1) {
            c.y1 = yi;
        } else if (hallados == 2) {
            c.y2 = yi;
            Encofrado_Intercambia(c.y1, c.y2);
        } else {
            // From the third crossing on, the span only widens, so the gaps of a concave outline
            // are covered too: crossings at 2, 5, 7 and 9 give the one span 2 to 9.
            Encofrado_Reparto(c.y1, c.y2, yi);
        }
    }
    c.cruza = hallados >= 2;
    return c;
}

} // namespace

std::span<const Encofrado_Capa> Encofrado_Capas() { return capas; }

void Encofrado_Intercambia(double& a, double& b) {
    if (a > b) std::swap(a, b);
}

void Encofrado_Reparto(double& bajo, double& alto, double v) {
    if (v < bajo) bajo = v;
    if (v > alto) alto = v;
}

Encofrado_Resultado Encofrado_Calcula(std::span<const double> X, std::span<const double> Y, int32_t n,
                                      const Encofrado_Opciones& o) {
    Encofrado_Resultado r;
    if (n < 2) return r;
    // These are iterators into X and Y, which therefore need at least n + 1 entries.
    const auto [xmin, xmax] = std::minmax_element(X.begin() + 1, X.begin() + n + 1);
    const auto [ymin, ymax] = std::minmax_element(Y.begin() + 1, Y.begin() + n + 1);
    auto punto = [&r](const QString& nombre, double x, double y, int capa) {
        r.pasos.push_back({false, nombre, x, y, capa});
    };
    auto linea = [&r](int capa) { r.pasos.push_back({true, QString(), 0, 0, capa}); };

    bool sopanda = true;
    Cruce_Linea anterior;
    // Lines left of the outline cross nothing: a start far to the left skips them two at a time,
    // so that each line keeps its kind.
    double x0 = std::floor(o.inicio - (*xmax - *xmin)) - 1;
    // With X from 10 to 20 and start 10, x0 is -1 and antes is 8; the skip adds 2 * floor(9 / 2) =
    // 8 and the sweep begins at 7, still with a main line. x0 is a whole number, so the lines fall
    // on whole metres and the start X shifts only where they begin and which kind comes first.
    const double antes = std::floor(*xmin) - 2;
    if (x0 < antes) x0 += 2 * std::floor((antes - x0) / 2);
    for (double x = x0; x <= *xmax; x += 1.0) {
        const Cruce_Linea c = cruces(X, Y, n, x, *ymin, *ymax);
        if (c.cruza) {
            // The counters belong to the kind, not to the line, so piece names keep numbering on
            // from one line to the next.
            int32_t* cuenta = sopanda ? r.S : r.I;
            const QString letra = sopanda ? QStringLiteral("S") : QStringLiteral("I");
            // This unnamed point is the foot of the line. Each later point ends one piece and
            // carries its name, and the line step after it joins it to the point before.
            punto(QString(), x, c.y1, capa_de(sopanda, 4));
            const double L = c.y2 - c.y1;
            const int32_t k = int32_t(std::floor(L / 4));
            for (int32_t j = 1; j <= k; ++j) {
                punto(letra + QStringLiteral("4") + QString::number(cuenta[4] + j), x, c.y1 + 4.0 * j, capa_de(sopanda, 4));
                linea(capa_de(sopanda, 4));
            }
            cuenta[4] += k;
            const double resto = L - 4.0 * k;
            double fin = c.y2;
            // A rest of 0.3 m or less gets no piece. Otherwise the shortest allowed piece that
            // covers it is taken, or another 4 m one if none fits: a span of 10.5 leaves 2.5 after
            // two pieces, so a 3 m piece ends 0.5 beyond the outline.
            if (L - 0.3 > 4.0 * k) {
                int largo = 4;
                if (resto <= 1 && o.uno) largo = 1;
                else if (resto <= 2 && o.dos) largo = 2;
                else if (resto <= 3 && o.tres) largo = 3;
                ++cuenta[largo];
                fin = c.y1 + 4.0 * k + largo;
                punto(letra + QString::number(largo) + QString::number(cuenta[largo]), x, fin, capa_de(sopanda, largo));
                linea(capa_de(sopanda, largo));
            }
            // When no piece was added for the rest, fin is still the top of the span, so a span of
            // 8.2 adds 8.2 here although its two pieces measure 8.
            r.longitud += fin - c.y1;
        }
        // The kind alternates on lines that miss the outline too, so it depends only on the
        // distance from x0.
        sopanda = !sopanda;
        if (c.cruza && anterior.cruza) {
            // Battens run from the lower of the two feet up to the lower of the two tops. That
            // difference is never negative, so there is at least one; 0 to 7 gives m = 4 and five
            // battens, at 0, 1.5, 3, 4.5 and 6.
            const double bajo = std::min(anterior.y1, c.y1), alto = std::min(anterior.y2, c.y2);
            const int32_t m = int32_t(std::floor((alto - bajo) / 1.5));
            for (int32_t v = 0; v <= m; ++v) {
                ++r.regletas;
                punto(QString(), x - 1, bajo + 1.5 * v, encofrado_capa::Regleta);
                punto(QStringLiteral("R") + QString::number(r.regletas), x, bajo + 1.5 * v, encofrado_capa::Regleta);
                linea(encofrado_capa::Regleta);
            }
        }
        // Stored even without a crossing, so battens never bridge a line that missed the outline.
        anterior = c;
    }
    return r;
}

// The group totals multiply counts by nominal lengths, while the final total uses longitud, so the
// two can differ by the short rests left without a piece. Battens are one metre long, which lets
// their count stand for metres.
QString Encofrado_Listado(int32_t pol, double area, double perimetro, const Encofrado_Resultado& r) {
    const QString crlf = QStringLiteral("\r\n");
    auto F = [](double v) { return Formato_Num(v, 0, 5); };
    auto grupo = [&](const QString& cabeza, const int32_t* c) {
        return cabeza + F(c[4]) + QStringLiteral("  ") + F(4.0 * c[4]) + QStringLiteral(" m") + crlf +
               QStringLiteral("               3 =") + F(c[3]) + QStringLiteral("  ") + F(3.0 * c[3]) + QStringLiteral(" m") + crlf +
               QStringLiteral("               2 =") + F(c[2]) + QStringLiteral("  ") + F(2.0 * c[2]) + QStringLiteral(" m") + crlf +
               QStringLiteral("               1 =") + F(c[1]) + QStringLiteral("  ") + F(c[1]) + QStringLiteral(" m") + crlf +
               QStringLiteral("           Total =") + F(4.0 * c[4] + 3.0 * c[3] + 2.0 * c[2] + c[1]) + QStringLiteral(" m") + crlf;
    };
    return QStringLiteral(" Polilinea nº=") + QString::number(pol) + crlf +
           QStringLiteral("   Superficie:") + Formato_Num(area, 3) + QStringLiteral("m2") + crlf +
           QStringLiteral("   Perimetro :") + Formato_Num(perimetro, 2) + QStringLiteral("m") + crlf + crlf +
           grupo(QStringLiteral("   Sopandas de 4 ="), r.S) + grupo(QStringLiteral("   Intermedias 4 ="), r.I) +
           QStringLiteral("        Regletas =") + F(r.regletas) + QStringLiteral(" m") + crlf +
           QStringLiteral("   Total :") + Formato_Num(r.longitud + r.regletas, 1) + QStringLiteral(" m\n");
}

} // namespace qlm
