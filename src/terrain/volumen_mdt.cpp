#include "terrain/volumen_mdt.h"

#include <cmath>

namespace qlm {

double Area_Plana(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Relative to the first corner, so survey coordinates keep their digits.
    return std::abs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
}

void Volumen_Prismas(Volumen_Malla& v) {
    const Malla_Rejilla& g = v.Malla;
    const size_t nt = g.Triangulos.size();
    v.H.resize(nt), v.A.resize(nt);
    Volumen_Totales s;
    for (size_t t = 0; t < nt; ++t) {
        const auto& [a, b, c] = g.Triangulos[t];
        const double h = -(v.D[size_t(a)] + v.D[size_t(b)] + v.D[size_t(c)]) / 3;
        const double area = Area_Plana(g.X[size_t(a)], g.Y[size_t(a)], g.X[size_t(b)], g.Y[size_t(b)], g.X[size_t(c)],
                                       g.Y[size_t(c)]);
        v.H[t] = h, v.A[t] = area;
        if (h < 0) {
            s.Superficie_Terraplen += area;
            s.Volumen_Terraplen += -h * area;
        } else if (h > 0) {
            s.Superficie_Desmonte += area;
            s.Volumen_Desmonte += h * area;
        }
    }
    v.Totales = s;
}

Volumen_Malla Volumen_Entre_Modelos(const Modelo_Tri& final, const Modelo_Tri& inicial, double celda) {
    Volumen_Malla v;
    v.Malla = Malla_Nodos(final, celda);
    Malla_Triangulos(v.Malla);
    const Malla_Rejilla& g = v.Malla;
    const int32_t n = g.Nodos();
    v.Zf.assign(size_t(n) + 1, 0);
    v.D.assign(size_t(n) + 1, 0);
    // The initial model is looked up only at the nodes.
    std::vector<char> nodo(size_t(g.R.Total()), 0);
    for (int32_t i = 1; i <= g.R.K; ++i)
        for (int32_t j = 1; j <= g.R.L; ++j)
            if (g.Nodo(i, j) > 0) nodo[size_t(i - 1) * size_t(g.R.L) + size_t(j - 1)] = 1;
    const std::vector<int32_t> bajo = Rejilla_Localiza(inicial, g.R, nodo);
    for (int32_t i = 1; i <= g.R.K; ++i)
        for (int32_t j = 1; j <= g.R.L; ++j) {
            const int32_t k = g.Nodo(i, j);
            if (k < 1) continue;
            const int32_t t = bajo[size_t(i - 1) * size_t(g.R.L) + size_t(j - 1)];
            if (t < 0) continue;           // off the initial model: both stay 0
            v.Zf[size_t(k)] = g.Z[size_t(k)];
            v.D[size_t(k)] = g.Z[size_t(k)] - Modelo_Cota(inicial, t, g.X[size_t(k)], g.Y[size_t(k)]);
        }
    Volumen_Prismas(v);
    return v;
}

} // namespace qlm
