#include "terrain/puntos_fuera.h"

#include "core/numeros_texto.h"
#include "model/puntos_repetidos.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qlm {

namespace {

// How many of the points left out a report names one by one.
constexpr size_t Fuera_Nombrados = 5;

// Points with this exact code are never merged into another place: Puntos_En_Su_Lugar keeps each
// at its own.
bool es_bim(const Trabajo& t, int32_t p) { return t.PtoCod[p] == QLatin1String("BIM"); }

// "101 (nº 14)" for point 14 named 101; "14" for point 14 named so; "nº 14" for a point without
// a name.
QString nombre(const Trabajo& t, int32_t p) {
    const QString n = t.PtoNum[p].trimmed(), numero = QString::number(p);
    if (n == numero) return n;
    return n.isEmpty() ? QStringLiteral("nº ") + numero : n + QStringLiteral(" (nº ") + numero + u')';
}

// Distance in plan, heights ignored.
double plano(const Trabajo& t, int32_t p, int32_t q) { return std::hypot(t.PtoX[p] - t.PtoX[q], t.PtoY[p] - t.PtoY[q]); }

// For each point, " (polilínea nº 3)" or " (polilíneas nº 3, 7)": the polylines on switched-on
// layers that have it as a vertex; empty for none.
std::vector<QString> sus_polilineas(const Trabajo& t, const std::vector<int32_t>& puntos) {
    // One list per point, in the same order as `puntos`, so that the caller can index the result
    // with its own position.
    std::vector<QStringList> polilineas(puntos.size());
    for (int32_t i = 1; i <= t.NPol; ++i) {
        const qlm::Poli_Datos& pd = t.Poli_Datos[i];
        if (pd.Capa < 0 || pd.Capa > t.Capa_Datos.Limite_Superior() || t.Capa_Datos[pd.Capa].Activa == 0) continue;
        // The smaller of the stated count and the real size of the array, so the loop stays inside
        // both.
        const int32_t nv = std::min(pd.NVertices, pd.Vertices.Limite_Superior());
        for (size_t k = 0; k < puntos.size(); ++k)
            for (int32_t j = 1; j <= nv; ++j)
                if (pd.Vertices[j] == puntos[k]) {
                    // One match is enough: a closed polyline that repeats its first vertex at the
                    // end is still named once.
                    polilineas[k] << QString::number(i);
                    break;
                }
    }
    // A point where many lines meet names the first few and counts the rest, on its one line.
    constexpr qsizetype nombradas = 5;
    std::vector<QString> r;
    for (const QStringList& l : polilineas) {
        if (l.isEmpty()) {
            r.emplace_back();
            continue;
        }
        // With seven polylines 1 to 7 the text is " (polilíneas nº 1, 2, 3, 4, 5 y 2 más)".
        QString de = (l.size() == 1 ? QStringLiteral(" (polilínea nº ") : QStringLiteral(" (polilíneas nº ")) +
                     l.first(std::min(l.size(), nombradas)).join(QStringLiteral(", "));
        if (l.size() > nombradas) de += QStringLiteral(" y ") + QString::number(l.size() - nombradas) + QStringLiteral(" más");
        r.push_back(de + u')');
    }
    return r;
}

} // namespace

// The result is indexed by point number, with slot 0 unused: lugar[p] is the point the model takes
// at p's place, p itself when it is the chosen one, or 0 when no point there takes part. `toma`
// flags the points that take part and needs a slot for 0 too, so at least NPuntos + 1 entries.
std::vector<int32_t> Puntos_En_Su_Lugar(const Trabajo& t, double precision, bool en3d, std::span<const char> toma,
                                        Arreglo<int32_t>* orden) {
    const int32_t n = std::max(t.NPuntos, 0);
    if (toma.size() <= size_t(n)) Lanza_Subindice();
    std::vector<int32_t> lugar(size_t(n) + 1, 0);
    // Without a positive precision nothing is grouped and each point that takes part stands for
    // itself. `orden` is not written on this path.
    if (precision <= 0 || n < 1) {
        for (int32_t p = 1; p <= n; ++p) lugar[size_t(p)] = toma[size_t(p)] ? p : 0;
        return lugar;
    }
    const Arreglo<int32_t> en_x = Repetidos_Orden(t);
    const std::vector<int32_t> de = Repetidos_Busca(t, precision, en3d, en_x);
    // The place of a point is the point it repeats, or itself when it repeats none or is coded
    // BIM.
    const auto sitio = [&](int32_t p) { return de[size_t(p)] != 0 && !es_bim(t, p) ? de[size_t(p)] : p; };
    // Each place's point, in X order: the first that takes part, passed over for the first one
    // with a height when it has none.
    const auto ox = en_x.Datos();
    const auto z = t.PtoZ.Datos();
    // The spans are read directly below with indices up to n, so their sizes are checked once
    // here.
    if (ox.size() <= size_t(n) || z.size() <= size_t(n)) Lanza_Subindice();
    std::vector<int32_t> elegido(lugar.size(), 0);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t p = ox[size_t(i)];
        if (!toma[size_t(p)]) continue;
        int32_t& e = elegido[size_t(sitio(p))];
        // A height of 0 counts as no height. If 8 (Z=0), 3 (Z=12.5) and 5 (Z=12.7) share a place
        // and come in that X order, 8 is taken first, 3 replaces it and 5 changes nothing.
        if (e == 0 || (z[size_t(e)] == 0 && z[size_t(p)] != 0)) e = p;
    }
    // Done in a second pass because the choice for a place can change until its last point is
    // seen. Points that take no part also get the one chosen at their place.
    for (int32_t p = 1; p <= n; ++p) lugar[size_t(p)] = elegido[size_t(sitio(p))];
    if (orden) *orden = en_x;
    return lugar;
}

QString Nota_Puntos_Fuera(std::vector<std::pair<int32_t, int32_t>> fuera, double distancia) {
    if (fuera.empty()) return {};
    const Trabajo& t = W;
    const size_t n = fuera.size(), nombrados = std::min(n, Fuera_Nombrados);
    // Pairs are (point left out, point taken). Only the ones to be named need sorting, so the
    // report lists the lowest point numbers.
    std::partial_sort(fuera.begin(), fuera.begin() + ptrdiff_t(nombrados), fuera.end());
    QString texto;
    // Up to 0.001 the points are reported as repeated; above that the text gives the distance.
    if (distancia <= 0.001)
        texto = n == 1 ? QStringLiteral("Un punto repetido en planta queda fuera del MDT y sigue en el dibujo:")
                       : QString::number(n) + QStringLiteral(" puntos repetidos en planta quedan fuera del MDT y siguen en el dibujo:");
    else
        texto = n == 1 ? QStringLiteral("Un punto a ") + Formato_Num(distancia, 3) +
                             QStringLiteral(" m o menos de otro queda fuera del MDT y sigue en el dibujo:")
                       : QString::number(n) + QStringLiteral(" puntos a ") + Formato_Num(distancia, 3) +
                             QStringLiteral(" m o menos de otros quedan fuera del MDT y siguen en el dibujo:");
    const auto num = [](double v) { return Formato_Num(v, 3); };
    for (size_t k = 0; k < nombrados; ++k) {
        const auto [p, q] = fuera[k];
        // A pair with a number out of range gets no line, though it still counts in the total.
        if (p < 1 || q < 1 || p > t.NPuntos || q > t.NPuntos) continue;
        const double d = plano(t, p, q);
        // The distance between the two is added from 0.0005 up, half of the last decimal asked
        // for: points 0.0003 apart get none, points 0.012 apart do.
        texto += QStringLiteral("\r\n   Punto ") + nombre(t, p) + QStringLiteral(" en X=") + num(t.PtoX[p]) + QStringLiteral(" Y=") +
                 num(t.PtoY[p]) + QStringLiteral(" Z=") + num(t.PtoZ[p]) + QStringLiteral(": el MDT toma el punto ") + nombre(t, q) +
                 (d >= 0.0005 ? QStringLiteral(" a ") + num(d) + QStringLiteral(" m") : QString()) + QStringLiteral(", Z=") +
                 num(t.PtoZ[q]);
    }
    if (n > nombrados) texto += QStringLiteral("\r\n   y ") + QString::number(n - nombrados) + QStringLiteral(" más.");
    return texto;
}

namespace {

// A note on breakline vertices, after a blank line: `una` for one, or the count `n` and `varias`,
// then a line for each of the first few `vertices` (point, polylines and `resto` of its position
// in the list; none when `resto` gives a null text), and how many more.
QString nota_vertices(size_t n, const std::vector<int32_t>& vertices, const QString& una, const QString& varias,
                      const std::function<QString(size_t)>& resto) {
    const Trabajo& t = W;
    // Looked up once for the whole list, since it goes through the polylines of the drawing.
    const std::vector<QString> de = sus_polilineas(t, vertices);
    QString texto = QStringLiteral("\r\n\r\n") + (n == 1 ? una : QString::number(n) + varias);
    for (size_t k = 0; k < vertices.size(); ++k) {
        const int32_t p = vertices[k];
        // `resto` is called just for valid points, so it may read their coordinates freely. A null
        // text drops the line, whereas an empty but non-null one would keep it.
        const QString r = p < 1 || p > t.NPuntos ? QString() : resto(k);
        if (!r.isNull()) texto += QStringLiteral("\r\n   Punto ") + nombre(t, p) + de[k] + r;
    }
    // n is the full count and `vertices` just the part to name: 8 and 5 give "y 3 más.".
    if (n > vertices.size()) texto += QStringLiteral("\r\n   y ") + QString::number(n - vertices.size()) + QStringLiteral(" más.");
    return texto;
}

} // namespace

QString Nota_Vertices_Llevados(std::vector<std::pair<int32_t, int32_t>> llevados) {
    // A vertex shared by several breaklines can be reported more than once; sorting brings equal
    // pairs together so that they count once.
    std::sort(llevados.begin(), llevados.end());
    llevados.erase(std::unique(llevados.begin(), llevados.end()), llevados.end());
    if (llevados.empty()) return {};
    const Trabajo& t = W;
    std::vector<int32_t> vertices;
    for (size_t k = 0; k < std::min(llevados.size(), Fuera_Nombrados); ++k) vertices.push_back(llevados[k].first);
    return nota_vertices(llevados.size(), vertices,
                         QStringLiteral("Un vértice de línea de rotura está en un punto que queda fuera del MDT; "
                                        "la línea pasa por el punto que el MDT toma en su lugar:"),
                         QStringLiteral(" vértices de líneas de rotura están en puntos que quedan fuera del MDT; "
                                        "las líneas pasan por los puntos que el MDT toma en su lugar:"),
                         [&](size_t k) {
                             // The vertices were copied from the front of the sorted list, so
                             // position k means the same pair in both.
                             const int32_t q = llevados[k].second;
                             return q < 1 || q > t.NPuntos ? QString() : QStringLiteral(": pasa por el punto ") + nombre(t, q);
                         });
}

QString Nota_Vertices_Sin_Cota(std::vector<int32_t> vertices) {
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    if (vertices.empty()) return {};
    const Trabajo& t = W;
    // Taken after duplicates are gone and before the list is cut, so the note gives the real
    // total.
    const size_t n = vertices.size();
    vertices.resize(std::min(n, Fuera_Nombrados));
    return nota_vertices(n, vertices,
                         QStringLiteral("Un vértice de línea de rotura no tiene cota (Z=0) y queda fuera del MDT, que deja fuera "
                                        "los puntos de cota cero; la línea sigue entre los vértices que quedan:"),
                         QStringLiteral(" vértices de líneas de rotura no tienen cota (Z=0) y quedan fuera del MDT, que deja "
                                        "fuera los puntos de cota cero; las líneas siguen entre los vértices que quedan:"),
                         [&](size_t k) {
                             const int32_t p = vertices[k];
                             return QStringLiteral(" en X=") + Formato_Num(t.PtoX[p], 3) + QStringLiteral(" Y=") +
                                    Formato_Num(t.PtoY[p], 3);
                         });
}

// Gives p back unchanged when it is out of range, when there are no triangles, when it is itself a
// corner, or when no corner lies within 0.0015 in plan. Each call may go through the whole model.
int32_t Vertice_En_Su_Lugar(int32_t p) {
    const Trabajo& t = W;
    if (p < 1 || p > t.NPuntos || !Hay_Triangulos(t)) return p;
    const int32_t nt = std::min({t.NTri, t.Tri1.Limite_Superior(), t.Tri2.Limite_Superior(), t.Tri3.Limite_Superior()});
    int32_t mejor = p;
    // Starts as the limit and shrinks to the best distance so far: corners at 0.0012 and then
    // 0.0004 are both accepted and the second one stays. On equal distances the later corner wins.
    double cerca = 0.0015;
    for (int32_t i = 0; i <= nt; ++i)
        for (const int32_t v : {t.Tri1[i], t.Tri2[i], t.Tri3[i]}) {
            // Being a corner outranks any near one already found, so the search ends here.
            if (v == p) return p;
            if (v < 1 || v > t.NPuntos) continue;
            const double d = plano(t, p, v);
            if (d <= cerca) cerca = d, mejor = v;
        }
    return mejor;
}

} // namespace qlm
