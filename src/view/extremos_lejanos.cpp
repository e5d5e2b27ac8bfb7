/*
 * Picks out the visible points that lie far from the bulk of the drawing and words them for
 * messages. Lejanos_Busca narrows in steps: a coarse frame from a sample, the extent of the points
 * inside it, that extent widened by a margin, then a count of what falls outside. Lejanos_Fuera
 * repeats the search and compares the outcome with the choice kept in Lejanos_Estado. The text
 * functions work from a result of that search with at least one far point.
 */
#include "view/extremos_lejanos.h"

#include "core/estado.h"
#include "core/numeros_texto.h"
#include "core/texto_corto.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The far points named in a message; the rest are counted.
constexpr size_t Nombrados = 3;

// Per axis, the gap to the nearer side, or 0 between the sides. For a frame from 0 to 10 both
// ways, the point (13, 14) gives gaps of 3 and 4, so 5.
double distancia(const Marco& m, double x, double y) {
    const double dx = std::max({m.x0 - x, 0.0, x - m.x1}), dy = std::max({m.y0 - y, 0.0, y - m.y1});
    return std::hypot(dx, dy);
}

} // namespace

Puntos_Lejanos Lejanos_Busca(const Trabajo& w) {
    Puntos_Lejanos l;
    // The lowest of the upper bounds, because the loops below index the raw data of all three
    // arrays with one i.
    const int32_t np = std::min({w.NPuntos, w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(), w.PtoCapa.Limite_Superior()});
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    const auto capa = w.PtoCapa.Datos();
    const int32_t ncapas = std::min<int32_t>(w.NCapas, w.Capa_Datos.Limite_Superior());
    std::vector<char> encendida(size_t(std::max(ncapas, 0)) + 1, 0);
    for (int32_t c = 1; c <= ncapas; ++c) encendida[size_t(c)] = w.Capa_Datos[c].Activa == -1;
    const auto visible = [&](int32_t i) {
        const int32_t c = capa[size_t(i)];
        // The range test must come first: it guards the index into encendida.
        return c >= 1 && c <= ncapas && encendida[size_t(c)] && std::isfinite(X[size_t(i)]) && std::isfinite(Y[size_t(i)]);
    };
    // The extent of the points within a frame.
    const auto extension = [&](const Marco& m, int32_t& cuantos) {
        Marco e = Marco::Nada();
        cuantos = 0;
        for (int32_t i = 1; i <= np; ++i)
            if (visible(i) && m.Contiene(X[size_t(i)], Y[size_t(i)], X[size_t(i)], Y[size_t(i)]))
                e.Abarca(X[size_t(i)], Y[size_t(i)], X[size_t(i)], Y[size_t(i)]), ++cuantos;
        return e;
    };
    int32_t todos = 0, dentro = 0;
    const Marco todo = extension({-INFINITY, -INFINITY, INFINITY, INFINITY}, todos);
    if (todos < 3) return l;
    // The bulk of the points, then the points within it and those not far from them.
    const size_t paso = std::max<size_t>(1, size_t(np) / 65536);
    // Sampling keeps these lists under 131072 entries: 200000 points give a step of 3 and at most
    // 66667 samples.
    std::vector<double> sx, sy;
    for (int32_t i = 1; i <= np; i += int32_t(paso))
        if (visible(i)) sx.push_back(X[size_t(i)]), sy.push_back(Y[size_t(i)]);
    const Marco grueso = Marco_Del_Grueso(std::move(sx), std::move(sy), todo);
    if (grueso.Contiene(todo.x0, todo.y0, todo.x1, todo.y1)) return l;
    const Marco f = extension(grueso, dentro);
    if (dentro == 0) return l;
    // With a larger side of 200 m the margin is 900 m on each side. The 1.0 keeps a margin of 4.5
    // when the points inside coincide.
    const double margen = 4.5 * std::max({f.x1 - f.x0, f.y1 - f.y0, 1.0});
    const Marco cerca{f.x0 - margen, f.y0 - margen, f.x1 + margen, f.y1 + margen};
    if (cerca.Contiene(todo.x0, todo.y0, todo.x1, todo.y1)) return l;
    l.hay = true;
    // Measured over the widened frame, so points outside the bulk but near it belong to the rest.
    // The distances below are taken from this extent.
    l.resto = extension(cerca, dentro);
    for (int32_t i = 1; i <= np; ++i) {
        if (!visible(i) || cerca.Contiene(X[size_t(i)], Y[size_t(i)], X[size_t(i)], Y[size_t(i)])) continue;
        if (l.primeros.size() < Nombrados) l.primeros.push_back(i);
        ++l.cuantos;
        l.distancia = std::max(l.distancia, distancia(l.resto, X[size_t(i)], Y[size_t(i)]));
    }
    return l;
}

Puntos_Lejanos Lejanos_Fuera(const Trabajo& w) {
    const auto& e = Lejanos_Estado;
    if (!e.Fuera) return {};
    Puntos_Lejanos l = Lejanos_Busca(w);
    // The search lists far points in ascending order, so the same set compares equal element by
    // element.
    if (l.cuantos != e.cuantos || l.primeros != e.primeros) return {};
    return l;
}

QString Lejanos_Nombres(const Puntos_Lejanos& l) {
    if (l.cuantos == 1) return QStringLiteral("el punto nº ") + QString::number(l.primeros[0]);
    QStringList nombrados;
    for (const int32_t p : l.primeros) nombrados << QString::number(p);
    return Mensaje_Lista(QStringLiteral("los puntos nº "), nombrados, l.cuantos);
}

QString Lejanos_Distancia(const Puntos_Lejanos& l) {
    const double d = l.distancia;
    // The unit is chosen before rounding: 999.6 reads "1000 m" and 1500 reads "2 km".
    return d >= 1000 ? QString::number(std::round(d / 1000), 'f', 0) + QStringLiteral(" km")
                     : QString::number(std::round(d), 'f', 0) + QStringLiteral(" m");
}

QString Lejanos_Aviso(const Puntos_Lejanos& l) {
    return QStringLiteral("Fuera de la vista: ") + Lejanos_Nombres(l) + QStringLiteral(", a ") + Lejanos_Distancia(l);
}

} // namespace qlm
