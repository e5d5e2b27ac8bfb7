/*
 * Gathers the vertices of a polyline that name existing points, reads a radius from each one's
 * code and has Acuerdo_Vertices turn them into line points and arc markers in world coordinates.
 * One painter strokes that line through the global screen transform; the other draws only the
 * markers, through a given converter, and hands the line's points back to its caller.
 */
#include "view/pinta_acuerdos.h"

#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "view/pinta_lienzo.h"
#include "view/transformaciones.h"

namespace qlm {

double Radio_Codigo(const QString& codigo) {
    if (!codigo.startsWith(QLatin1String("R="))) return 0;
    const double r = Val_Punto(QStringView(codigo).mid(2));
    // Zero stands for "no radius given", so "R=0", "R=-3" and a plain code all end up with the
    // automatic radius.
    return r > 0 ? r : 0;
}

Linea_Acuerdo Pol_Acuerdo_Linea_De(const Poli_Datos& pol, int32_t npuntos, const Arreglo<double>& PX,
                                   const Arreglo<double>& PY, const Arreglo<QString>& codigos) {
    const auto v = pol.Vertices.Datos();
    // Vertices count from 1, slot 0 being skipped; an empty array gives n = -1 and the loop never
    // runs.
    const int64_t n = std::min<int64_t>(pol.NVertices, int64_t(v.size()) - 1);
    std::vector<double> X, Y, R;
    std::vector<int32_t> ids;
    for (int64_t i = 1; i <= n; ++i) {
        const int32_t p = v[size_t(i)];
        if (p < 1 || p > npuntos || p > PX.Limite_Superior() || p > PY.Limite_Superior()) continue;
        ids.push_back(p);
        X.push_back(PX[p]);
        Y.push_back(PY[p]);
        // The four lists grow together, so a skipped vertex leaves them aligned.
        R.push_back(p <= codigos.Limite_Superior() ? Radio_Codigo(codigos[p]) : 0.0);
    }
    if (ids.empty()) return {};
    // A single vertex would match itself, hence the size test.
    const bool cerrada = ids.size() > 1 && (ids.front() == ids.back() || (X.front() == X.back() && Y.front() == Y.back()));
    return Acuerdo_Vertices(X, Y, R, cerrada);
}

Linea_Acuerdo Pol_Acuerdo_Linea(int32_t indice) {
    const auto& w = std::as_const(W);
    if (indice < 1 || indice > w.NPol) return {};
    return Pol_Acuerdo_Linea_De(w.Poli_Datos[indice], w.NPuntos, w.PtoX, w.PtoY, w.PtoCod);
}

void Pol_Arcos_Vertices(int32_t indice, Picture& img) {
    const Linea_Acuerdo L = Pol_Acuerdo_Linea(indice);
    for (const auto& m : L.Marcas) img.Circle(Pantalla_X(m.X), Pantalla_Y(m.Y), 2);
    if (L.Puntos.size() < 2) return;
    std::vector<QPointF> p;
    p.reserve(L.Puntos.size());
    for (const auto& q : L.Puntos) p.emplace_back(Pantalla_X(q.X), Pantalla_Y(q.Y));
    img.Polilinea(p.data(), int(p.size()), img.ForeColor, img.DrawWidth);
}

void Pol_Acuerdo_Trazo(int32_t indice, const pinta::Conversor& c, Picture& img, std::vector<QPointF>& pts) {
    const Linea_Acuerdo L = Pol_Acuerdo_Linea(indice);
    // Emptied before the converter is tested, so a refusal leaves no points of an earlier
    // polyline.
    pts.clear();
    if (!c.Valido()) return;
    for (const auto& m : L.Marcas) img.Circle(c.Xr(m.X), c.Yr(m.Y), 2);
    pts.reserve(L.Puntos.size());
    for (const auto& q : L.Puntos) pts.emplace_back(c.Xr(q.X), c.Yr(q.Y));
}

} // namespace qlm
