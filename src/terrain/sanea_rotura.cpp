/*
 * Turns the visible polylines into the breakline segments of a terrain model and later names the
 * lines that were left out. Sanea_rotura collects the sides, passing each line through
 * Vertices_De_Rotura, has Rotura_lados split them at the points they run over, and then drops
 * short, repeated and crossing segments, in that order. Segments travel as the parallel arrays ini
 * and fin, entries 1..n, compacted in place. The notes go the other way, from dropped point pairs
 * to polyline numbers; they read the carried and passed-over vertices from MDT_Estado, which must
 * therefore belong to the same model as the pairs.
 */
#include "terrain/sanea_rotura.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/cede.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/mdt_estado.h"
#include "terrain/lado_partido.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace qlm {

namespace {

// A step below 1 is refused before the modulo, which a zero would break. With paso 50, i = 150
// puts the bar at 3 and i = 151 does nothing.
void progreso(int32_t i, int32_t paso, int32_t n, bool cede) {
    if (paso < 1 || i % paso != 0) return;
    Ventana().Progreso_Valor(i / paso);
    Ventana().Etiqueta_XYZ_Pon(1, Texto_Millares(i) + QStringLiteral(" de") + Texto_Millares(n));
    if (cede) Cede();
}

// Length in plan, heights ignored. The numbers index PtoX and PtoY directly, so callers must pass
// existing points.
double largo(int32_t a, int32_t b) {
    const Trabajo& w = W;
    return std::sqrt((w.PtoX[a] - w.PtoX[b]) * (w.PtoX[a] - w.PtoX[b]) + (w.PtoY[a] - w.PtoY[b]) * (w.PtoY[a] - w.PtoY[b]));
}

} // namespace

void Vertices_De_Rotura(const Arreglo<int32_t>& vertices, int32_t nv, const std::function<bool(int32_t)>& sin_cota,
                        std::vector<int32_t>& quedan, std::vector<int32_t>& quitados) {
    const Trabajo& w = W;
    quedan.clear();
    // Set when the first or the last vertex goes; only then can a closed line have come open.
    bool extremo = false;
    for (int32_t j = 1; j <= nv; ++j) {
        const int32_t v = vertices[j];
        if (!sin_cota(v)) {
            quedan.push_back(v);
            continue;
        }
        // Unlike quedan, this list is not cleared on entry, so Sanea_rotura gathers the vertices
        // of all its polylines in one vector.
        quitados.push_back(v);
        extremo = extremo || j == 1 || j == nv;
    }
    if (!extremo || quedan.size() < 3) return;
    const int32_t a = vertices[1], b = vertices[nv];
    const auto valido = [&](int32_t p) { return p >= 1 && p <= w.NPuntos; };
    // The ends are at one place when they are the same point or have exactly equal coordinates;
    // numbers outside 1..NPuntos are never looked up.
    if (a == b || (valido(a) && valido(b) && w.PtoX[a] == w.PtoX[b] && w.PtoY[a] == w.PtoY[b])) quedan.push_back(quedan.front());
}

void Rotura_lados(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, const Arreglo<int16_t>& usados,
                  int32_t excluir_cota_cero) {
    try {
        const Trabajo& w = W;
        std::vector<int32_t> lista;
        // Only points that take part in the model may split a side, otherwise a piece would end at
        // a point no triangle has.
        for (int32_t o = 1; o <= w.NPuntos && o <= usados.Limite_Superior(); ++o)
            if (usados[o] == -1 && (excluir_cota_cero < 1 || w.PtoZ[o] != 0)) lista.push_back(o);
        const Puntos_Por_Celdas puntos = Puntos_Para_Partir(lista);
        std::vector<std::pair<int32_t, int32_t>> piezas;
        int16_t partes = 100;
        const int32_t paso = Progreso_Paso(n, partes, 0);
        for (int32_t j = 1; j <= n; ++j) {
            if (j % paso == 0) {
                Ventana().Progreso_Valor(j / paso);
                Ventana().Etiqueta_XYZ_Pon(1, QStringLiteral("Analizando rectas ") + u' ' + QString::number(j) +
                                                  QStringLiteral(" de ") + QString::number(piezas.size()));
                Cede();
            }
            // One side can yield several pieces, all appended to piezas. The input arrays and n
            // stay untouched until the loop ends, because it is still reading them.
            Lado_Partido(ini[j], fin[j], puntos, piezas);
        }
        const int32_t k = int32_t(piezas.size());
        Arreglo<int32_t> ni, nf;
        ni.Redim(k);
        nf.Redim(k);
        // The vector counts from 0 and the arrays from 1, hence the shift by one.
        for (int32_t i = 1; i <= k; ++i) ni[i] = piezas[size_t(i - 1)].first, nf[i] = piezas[size_t(i - 1)].second;
        ini = ni;
        fin = nf;
        n = k;
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Rotura lados"), e.numero, e.descripcion), e.fuente);
    }
}

void Sanea_rotura(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, int32_t& cruces, int32_t& repetidas,
                  int32_t& cortas, int16_t informe, const Arreglo<int16_t>& usados, int32_t excluir_cota_cero,
                  std::vector<std::pair<int32_t, int32_t>>* cruzados, const std::vector<int32_t>* lugar,
                  std::vector<std::pair<int32_t, int32_t>>* llevados, std::vector<int32_t>* sin_cota) {
    Trabajo& w = W;
    // With polylines switched off there are no breaklines at all, so segments passed in are
    // discarded too.
    if (w.Ver_Flags.Polilineas_Ver == 0) {
        n = 0;
        return;
    }
    // Stage number that goes into the error message; it does not steer the work.
    int paso = 1;
    try {
        Limpia_Polis();
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Analizando Polilíneas que se crucen"));
        // Collection.
        paso = 2;
        int32_t sitio = 0;
        const int32_t npol = w.NPol;
        int16_t partes = 100;
        int32_t pp = Progreso_Paso(npol, partes, 0);
        // With the zeros left out a point at Z = 0 is in no triangle: no side may end at it.
        const bool sin_ceros = excluir_cota_cero >= 1;
        // The bounds are tested before the lookups, so any number may be asked about. A used point
        // is marked -1, and with zeros excluded it also needs a height other than 0.
        auto usado = [&](int32_t p) {
            return p >= 1 && p <= usados.Limite_Superior() && p <= w.NPuntos && usados[p] == -1 && (!sin_ceros || w.PtoZ[p] != 0);
        };
        // The point the model has at a vertex's place: its own, or the one the filter kept there.
        auto en_modelo = [&](int32_t p) {
            // With lugar given, the vertex's own mark is not consulted: the point standing for it
            // must be a used one. If vertex 8 has entry 5 and 5 is used, the answer is 5.
            if (lugar) return p >= 1 && size_t(p) < lugar->size() && usado((*lugar)[size_t(p)]) ? (*lugar)[size_t(p)] : 0;
            return usado(p) ? p : 0;
        };
        // A vertex without height, no point with one at its place: the line passes it by.
        const std::function<bool(int32_t)> fuera = [&](int32_t p) {
            return sin_ceros && p >= 1 && p <= w.NPuntos && w.PtoZ[p] == 0 && en_modelo(p) == 0;
        };
        std::vector<int32_t> vertices, quitados;
        for (int32_t i = 1; i <= npol; ++i) {
            // This state ends the gathering only; the sides already collected still go through
            // splitting and cleaning.
            if (MDT_Estado.Proceso_Calculo == calculo::Curvado) {
                MDT_Estado.Proceso_Calculo = calculo::Abortado_O_Roturas;
                break;
            }
            const qlm::Poli_Datos& pd = w.Poli_Datos[i];
            const int32_t capa = pd.Capa;
            if (capa < 0 || capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[capa].Activa == 0) continue;
            progreso(i, pp, npol, false);
            paso = 3;
            // The stored count may exceed the array, so the smaller of the two limits the walk.
            const int32_t nv = std::min(pd.NVertices, pd.Vertices.Limite_Superior());
            for (int32_t j = 1; j <= nv && llevados; ++j) {
                const int32_t v = pd.Vertices[j], m = en_modelo(v);
                if (m != 0 && m != v) llevados->push_back({v, m});
            }
            Vertices_De_Rotura(pd.Vertices, nv, fuera, vertices, quitados);
            for (size_t j = 1; j < vertices.size(); ++j) {
                const int32_t a = en_modelo(vertices[j - 1]), b = en_modelo(vertices[j]);
                // A vertex that is not in the model costs the line both sides that touch it,
                // whereas those passed over by fuera are already gone from vertices and cost
                // nothing.
                if (a == 0 || b == 0) continue;
                ++n;
                // Space grows in blocks of 500: counting from n = 0, the first side makes room for
                // 500 and side 501 for 1000.
                if (n > sitio) {
                    sitio += 500;
                    ini.Redim_Preserve(sitio);
                    fin.Redim_Preserve(sitio);
                }
                ini[n] = a;
                fin[n] = b;
            }
        }
        if (sin_cota) sin_cota->insert(sin_cota->end(), quitados.begin(), quitados.end());
        paso = 4;
        // Splitting has to come before the search for repeats: sides 1-3 and 1-2 look different,
        // but once 1-3 is split at point 2 both contain 1-2.
        Rotura_lados(n, ini, fin, usados, excluir_cota_cero);

        // Short and repeated lines: of repeated segments the last one in the list stays.
        paso = 25;
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando líneas repetidas"));
        Ventana().Etiqueta_XYZ_Pon(2, QString());
        Ventana().Etiqueta_XYZ_Pon(3, QString());
        std::map<std::pair<int32_t, int32_t>, int32_t> ultimo;
        // The smaller number goes first in the key, so 5-9 and 9-5 count as one segment. Later
        // entries overwrite earlier ones, which leaves the index of the last copy.
        for (int32_t i = 1; i <= n; ++i) ultimo[{std::min(ini[i], fin[i]), std::max(ini[i], fin[i])}] = i;
        partes = 100;
        pp = Progreso_Paso(n, partes, 0);
        int32_t quedan = 0;
        const int32_t cortas0 = cortas;
        for (int32_t i = 1; i <= n; ++i) {
            progreso(i, pp, n, true);
            // Length is tested before repetition, so a short segment counts as short even when it
            // is also repeated.
            if (largo(ini[i], fin[i]) < 0.03) {
                ++cortas;
                continue;
            }
            // A higher stored index means another copy follows, and this one goes. Writing at
            // quedan is harmless to the scan, as quedan never runs ahead of i.
            if (ultimo[{std::min(ini[i], fin[i]), std::max(ini[i], fin[i])}] > i) continue;
            ++quedan;
            ini[quedan] = ini[i];
            fin[quedan] = fin[i];
        }
        // What was neither kept nor short was repeated: of 10 segments with 6 kept and 3 short in
        // this call, 1 remains. cortas0 takes out shorts counted before the call.
        repetidas = n - quedan - (cortas - cortas0);
        n = quedan;

        // Crossing passes: of two crossing segments that share no point, the longer goes.
        paso = 10;
        // Each pass that finds a crossing marks at least one segment, so n shrinks and the loop
        // ends. The pass that finds none leaves the list as it is.
        for (;;) {
            Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Quitando cruces de rectas..."));
            std::vector<char> fuera(size_t(n) + 1, 0);
            std::vector<double> lon(size_t(n) + 1);
            std::vector<std::array<double, 4>> caja(size_t(n) + 1);
            for (int32_t i = 1; i <= n; ++i) {
                const int32_t a = ini[i], b = fin[i];
                // Box of each segment as least and greatest X, then least and greatest Y. It
                // spares most far-apart pairs the exact crossing test below.
                caja[size_t(i)] = {std::min(w.PtoX[a], w.PtoX[b]), std::max(w.PtoX[a], w.PtoX[b]), std::min(w.PtoY[a], w.PtoY[b]),
                                   std::max(w.PtoY[a], w.PtoY[b])};
            }
            int32_t hallados = 0;
            partes = 100;
            pp = Progreso_Paso(n, partes, 0);
            for (int32_t i = 1; i <= n; ++i) {
                progreso(i, pp, n, true);
                if (fuera[size_t(i)]) continue;
                const int32_t a = ini[i], b = fin[i];
                const auto& ci = caja[size_t(i)];
                for (int32_t j = i + 1; j <= n; ++j) {
                    const auto& cj = caja[size_t(j)];
                    if (cj[0] > ci[1] || cj[1] < ci[0] || cj[2] > ci[3] || cj[3] < ci[2]) continue;
                    const int32_t c = ini[j], d = fin[j];
                    // Segments that meet at a common point are joined there, not crossing.
                    if (a == c || a == d || b == c || b == d) continue;
                    if (Cruce_Segmentos(w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], w.PtoX[c], w.PtoY[c], w.PtoX[d], w.PtoY[d]) == 0)
                        continue;
                    ++hallados;
                    double az, li, lj;
                    Azimut_Distancia(w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], az, li);
                    paso = 131;
                    Azimut_Distancia(w.PtoX[c], w.PtoY[c], w.PtoX[d], w.PtoY[d], az, lj);
                    paso = 10;
                    // With i 12 m long and j 8 m, i goes; at equal lengths it is also i, the
                    // earlier one. The marks take effect after the pass, so indices stay valid
                    // during it.
                    if (lj > li) fuera[size_t(j)] = 1;
                    else fuera[size_t(i)] = 1;
                }
            }
            cruces += hallados;
            if (hallados == 0) break;
            int32_t k = 0;
            for (int32_t i = 1; i <= n; ++i) {
                if (fuera[size_t(i)]) {
                    ++cruces;
                    // The pair is saved before compaction overwrites its entry.
                    if (cruzados) cruzados->push_back({ini[i], fin[i]});
                    continue;
                }
                ++k;
                ini[k] = ini[i];
                fin[k] = fin[i];
            }
            n = k;
        }
        paso = 17;
        Ventana().Etiqueta_XYZ_Pon(1, Texto_Millares(npol) + QStringLiteral(" de") + Texto_Millares(npol));
        if (informe == -1) {
            // The drawing is refreshed only if some segment was dropped.
            if (cruces > 0 || repetidas > 0 || cortas > 0) {
                Ventana().Dibujo_Refresca();
                Cede();
            }
            paso = 18;
            if (Picture* p = Ventana().Dibujo_Picture()) p->DrawWidth = 1;
        }
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Sanea_rotura en ") + QString::number(paso), e.numero, e.descripcion), e.fuente);
    }
}

// Walks the polylines by the same rules as Sanea_rotura, so that the sides it rebuilds match those
// the pairs came from. Each polyline is added at most once, in ascending order.
std::vector<int32_t> Polilineas_Con_Tramos(const std::vector<std::pair<int32_t, int32_t>>& tramos) {
    const Trabajo& w = W;
    std::vector<int32_t> r;
    const auto valido = [&](int32_t p) { return p >= 1 && p <= w.NPuntos; };
    // A vertex the last model carried to another point of its place stands there for it.
    const std::map<int32_t, int32_t> llevado(MDT_Estado.Vertices_Llevados.begin(), MDT_Estado.Vertices_Llevados.end());
    const auto en_modelo = [&](int32_t p) {
        const auto it = llevado.find(p);
        return it == llevado.end() ? p : it->second;
    };
    // Point p on the closed side u-v, as the sides are split.
    const auto sobre = [&](int32_t p, int32_t u, int32_t v) {
        const int32_t mu = en_modelo(u), mv = en_modelo(v);
        // The point may be an end under its own number, an end under the number it was carried to,
        // or a point in between, as Sobre_Lado finds it.
        return p == u || p == v || p == mu || p == mv || Sobre_Lado(p, mu, mv) >= 0;
    };
    if (tramos.empty()) return r;
    // A vertex the last model left out for its height is passed by: its line runs from the vertex
    // before it to the one after it.
    std::vector<int32_t> sin_cota = MDT_Estado.Vertices_Sin_Cota;
    // Sorted because fuera looks vertices up by binary search.
    std::sort(sin_cota.begin(), sin_cota.end());
    const std::function<bool(int32_t)> fuera = [&](int32_t p) { return std::binary_search(sin_cota.begin(), sin_cota.end(), p); };
    std::vector<int32_t> quedan, quitados;
    for (int32_t i = 1; i <= w.NPol; ++i) {
        const qlm::Poli_Datos& pd = w.Poli_Datos[i];
        if (pd.Capa < 0 || pd.Capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[pd.Capa].Activa == 0) continue;
        const int32_t nv = std::min(pd.NVertices, pd.Vertices.Limite_Superior());
        Vertices_De_Rotura(pd.Vertices, nv, fuera, quedan, quitados);
        bool tiene = false;
        for (size_t j = 1; j < quedan.size() && !tiene; ++j) {
            const int32_t u = quedan[j - 1], v = quedan[j];
            if (!valido(u) || !valido(v)) continue;
            for (const auto& [a, b] : tramos)
                if (valido(a) && valido(b) && sobre(a, u, v) && sobre(b, u, v)) {
                    tiene = true;
                    break;
                }
        }
        if (tiene) r.push_back(i);
    }
    return r;
}

namespace {

// "<count or one> ... : polilínea(s) nº a, b." for pieces of breaklines, with the two wordings.
QString nota_tramos(const std::vector<std::pair<int32_t, int32_t>>& tramos, const QString& una, const QString& varias) {
    if (tramos.empty()) return {};
    const std::vector<int32_t> p = Polilineas_Con_Tramos(tramos);
    QStringList numeros;
    // At most 20 numbers are listed; with 25 polylines, 20 numbers and "..." appear.
    for (size_t k = 0; k < p.size() && k < 20; ++k) numeros << QString::number(p[k]);
    if (p.size() > 20) numeros << QStringLiteral("...");
    const QString cuales = (p.size() == 1 ? QStringLiteral(": polilínea nº ") : QStringLiteral(": polilíneas nº ")) +
                           numeros.join(QStringLiteral(", ")) + u'.';
    // The count is of segments, not polylines: three pieces of polyline 7 give "3 líneas..."
    // followed by one number. The plural wordings begin with a space because the count is put
    // straight before them.
    return (tramos.size() == 1 ? una : QString::number(tramos.size()) + varias) + cuales;
}

} // namespace

QString Nota_Roturas_Cruzadas(const std::vector<std::pair<int32_t, int32_t>>& tramos) {
    return nota_tramos(tramos, QStringLiteral("Una línea de rotura se cruza con otra más corta y no se ha insertado"),
                       QStringLiteral(" líneas de rotura se cruzan con otras más cortas y no se han insertado"));
}

QString Nota_Roturas_Largas(const std::vector<std::pair<int32_t, int32_t>>& tramos) {
    return nota_tramos(
        tramos,
        QStringLiteral("Una línea de rotura es más larga que la distancia máxima de triangulación y no se ha insertado"),
        QStringLiteral(" líneas de rotura son más largas que la distancia máxima de triangulación y no se han insertado"));
}

QString Notas_Roturas_Omitidas() {
    QString r;
    for (const QString& n : {Nota_Roturas_Cruzadas(MDT_Estado.Roturas_Cruzadas), Nota_Roturas_Largas(MDT_Estado.Roturas_Largas)})
        if (!n.isEmpty()) r += QStringLiteral("\r\n\r\n") + n;
    return r;
}

void Quita_Roturas_Largas(int32_t& n, Arreglo<int32_t>& ini, Arreglo<int32_t>& fin, double lado_maximo,
                          std::vector<std::pair<int32_t, int32_t>>& largas) {
    int32_t k = 0;
    for (int32_t i = 1; i <= n; ++i) {
        // A segment exactly as long as the limit stays. The arrays keep their size; only entries
        // 1..n count afterwards.
        if (largo(ini[i], fin[i]) > lado_maximo) {
            largas.push_back({ini[i], fin[i]});
            continue;
        }
        ++k;
        ini[k] = ini[i];
        fin[k] = fin[i];
    }
    n = k;
}

void Pol_Sanea() {
    try {
        Trabajo& w = W;
        int32_t k = 0;
        for (int32_t i = 1; i <= w.NPol; ++i) {
            if (w.Poli_Datos[i].NVertices < 2) continue;
            ++k;
            // Later polylines move down over the removed ones, so their numbers change: if 2 goes,
            // 3 becomes 2.
            if (k != i) w.Poli_Datos[k] = w.Poli_Datos[i];
        }
        w.NPol = k;
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Pol_Sanea"), e.numero, e.descripcion), e.fuente);
        Termina();
        MDT_Estado.Proceso_Calculo = 0;
    }
}

} // namespace qlm
