#include "view/hoja_ventana.h"

#include "core/registros.h"

#include <algorithm>
#include <cmath>

namespace qlm {

double Hoja_Ventana_Pie(const Conjunto_Aux& formato, double izq, double der, double pie, double techo) {
    if (izq > der) std::swap(izq, der);
    const double alto = techo - pie;
    // Lines drawn from the frame's own corners meet them to rounding; a hair's breadth of the
    // frame's size takes that in.
    const double tol = 1e-5 * std::max(der - izq, std::fabs(alto));
    if (!(tol > 0) || !std::isfinite(tol)) return pie;
    const auto& px = formato.Puntos.PtoX;
    const auto& py = formato.Puntos.PtoY;
    const auto& capas = formato.Capas;
    const auto& pol = formato.Polilineas;
    const int32_t np = std::min({formato.Puntos.NPuntos, px.Limite_Superior(), py.Limite_Superior()});
    double mejor = pie;
    // A run of level pieces at one height, as drawn one after another: its height and extent.
    const auto mira = [&](double y, double xa, double xb) {
        if (xa > izq + tol || xb < der - tol) return;
        // Off the frame's own foot line, within the half next to it.
        const double d = (y - pie) / alto;
        if (d * std::fabs(alto) > tol && d <= 0.5 && std::fabs(y - pie) > std::fabs(mejor - pie)) mejor = y;
    };
    for (int32_t i = 1; i <= std::min(pol.NPol, pol.Poli_Datos.Limite_Superior()); ++i) {
        const Poli_Datos& p = pol.Poli_Datos[i];
        if (p.Capa < 1 || p.Capa > std::min(capas.NCapas, capas.Capa_Datos.Limite_Superior()) || capas.Capa_Datos[p.Capa].Activa == 0)
            continue;
        const int32_t nv = std::min(p.NVertices, p.Vertices.Limite_Superior());
        if (nv < 2) continue;
        // Arcs, circles and fillets are no straight line.
        const int tipo = p.Vertices[0];
        if (tipo == 2 || tipo == 3 || tipo == -1) continue;
        bool en_tramo = false;
        double y = 0, xa = 0, xb = 0;
        for (int32_t j = 2; j <= nv; ++j) {
            const int32_t a = p.Vertices[j - 1], b = p.Vertices[j];
            const bool nivel = a >= 1 && b >= 1 && a <= np && b <= np && std::fabs(py[b] - py[a]) <= tol;
            if (nivel && en_tramo && std::fabs(py[a] - y) <= tol) {
                xa = std::min({xa, px[a], px[b]}), xb = std::max({xb, px[a], px[b]});
                continue;
            }
            if (en_tramo) mira(y, xa, xb);
            en_tramo = nivel;
            if (nivel) y = py[a], xa = std::min(px[a], px[b]), xb = std::max(px[a], px[b]);
        }
        if (en_tramo) mira(y, xa, xb);
    }
    return mejor;
}

} // namespace qlm
