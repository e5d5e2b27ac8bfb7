/*
 * Walks a line's segments once, adding up plan length and signed area, and writes the vertex table
 * on the way when asked. Curva_superficie_perimetro looks the contour up in W, hands its vertices
 * to Curva_Mide and copies the result to its output parameters.
 */
#include "terrain/curvas_medida.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {
const QString tab = QStringLiteral("\t");
const QString fin = QStringLiteral("\r\n");
} // namespace

Medida_Curva Curva_Mide(std::span<const Vertice_3D> v, int32_t n, bool listado) {
    Medida_Curva r;
    // n is a last index, not a count; an empty span gives -1 and returns the zeroed result.
    n = std::min<int32_t>(n, int32_t(v.size()) - 1);
    if (n < 0) return r;
    if (listado) {
        r.Listado = QStringLiteral("   Nº ") + tab + QStringLiteral("       X      ") + tab +
                    QStringLiteral("       Y      ") + tab + fin + QStringLiteral(" _____") + tab +
                    QStringLiteral(" _____________") + tab + QStringLiteral(" _____________") + tab + fin +
                    Formato_Num(1, 0, 6) + tab + Formato_Num(v[0].X, 3, 10) + tab + Formato_Num(v[0].Y, 3, 10) + fin;
    }
    double a = 0, l = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Vertice_3D& p = v[size_t(i - 1)];
        const Vertice_3D& q = v[size_t(i)];
        // Signed trapezoid between the segment and the X axis. The square (0,0) (1,0) (1,1) (0,1)
        // (0,0) adds 0, 0, 1, 0; walked backwards it gives -1, hence the abs below.
        a += (p.X - q.X) * 0.5 * (p.Y + q.Y);
        l += std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y));
        if (listado)
            r.Listado += Formato_Num(i + 1, 0, 6) + tab + Formato_Num(q.X, 3, 10) + tab + Formato_Num(q.Y, 3, 10) + tab + fin;
    }
    r.Superficie = std::abs(a);
    r.Longitud = l;
    // Written as a negated test so that a NaN coordinate also counts as open.
    if (!(std::abs(v[size_t(n)].X - v[0].X) < 0.03 && std::abs(v[size_t(n)].Y - v[0].Y) < 0.03)) r.Superficie = 0;
    return r;
}

void Curva_superficie_perimetro(int32_t indice, double& superficie, double& longitud, QString& listado,
                                int16_t listar) {
    superficie = 0;
    longitud = 0;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("curva superficie y perímetro  - Error nº "); }, [&] {
        const auto& cd = W.Curvado_Datos;
        if (indice < 1 || indice > cd.NCurvas) return;
        const Curva_Nivel& c = cd.Curvas[indice];
        const Medida_Curva m = Curva_Mide(c.Vertices.Datos(), c.NVertices, listar == -1);
        superficie = m.Superficie;
        longitud = m.Longitud;
        if (listar == -1) listado = m.Listado;
    });
}

} // namespace qlm
