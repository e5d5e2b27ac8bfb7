// The road and terrain kinds of the polyline painter: what the painter itself draws for grade
// lines, typical-section grades and axes, and the 3D face colour of solids.
#include "core/estado.h"
#include "road/perfil_rasante.h"
#include "view/en3d_estado.h"
#include "view/pinta_geometria.h"
#include "view/pinta_polilineas_pasos.h"

#include <cmath>

namespace qlm {

using namespace pinta;

bool Clo_Kv_Hay(int32_t i) {
    const auto& pol = W.Poli_Datos[i];
    if (pol.NVertices < 2) return false;
    for (int k = 1; k <= pol.NVertices; ++k) {
        int32_t p = pol.Vertices[k];
        if (p >= 1 && p <= W.NPuntos && W.PtoCod[p].toUpper().contains(QLatin1String("KV="))) return true;
    }
    return false;
}

int32_t Color_Cara_3D(int32_t i, int32_t color, double factor) {
    const auto& pol = W.Poli_Datos[i];
    if (pol.NVertices < 3) return color;
    if (factor < 1) factor = 1;
    const auto& e = En3D_Estado;
    const bool en3d = e.Activa == -1;
    auto punto = [&](int k, double& x, double& y, double& z) {
        int32_t p = pol.Vertices[k];
        x = en3d && p <= e.Xs.Limite_Superior() ? e.Xs[p] : W.PtoX[p];
        y = en3d && p <= e.Ys.Limite_Superior() ? e.Ys[p] : W.PtoY[p];
        z = (en3d && p <= e.Zs.Limite_Superior() ? e.Zs[p] : W.PtoZ[p]) * factor;
    };
    double x1, y1, z1, x2, y2, z2, x3, y3, z3;
    punto(1, x1, y1, z1);
    punto(2, x2, y2, z2);
    punto(3, x3, y3, z3);
    double ux = x2 - x1, uy = y2 - y1, uz = z2 - z1, vx = x3 - x1, vy = y3 - y1, vz = z3 - z1;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    double m = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (m == 0) return color;
    double f = std::abs(nz / m);
    auto canal = [&](int s) { return int(std::lround(((color >> s) & 255) * f)) & 255; };
    return canal(0) | (canal(8) << 8) | (canal(16) << 16);
}

// Grade lines: the stroke is drawn by the dispatch; the vertical curves, the projection to the
// cross sections and the band table belong to the profile subsystems, which draw them when
// they exist. The painter adds the grade labels and the singular points.
void Pintor_Pol::Rasante_Marcas() {
    Rasante_Vertices();
    Rasante_Pendientes();
    if (Perfil_Estado.Ver_Guitarra == -1) Guitarra_Secciones();
    Puntos_Singulares();
}

// Rings at the ends and at the tangent points (codes "TE", "TS", "T.E.", "T.S.", or names that
// contain "TE"/"TS") of grades, axes and platforms: red radius 6, contrast radius 3.
void Pintor_Pol::Puntos_Singulares() {
    Paso = QStringLiteral("38");
    const auto& pol = W.Poli_Datos[I];
    const int n = pol.NVertices;
    for (int k = 1; k <= n; ++k) {
        int32_t p = pol.Vertices[k];
        if (p < 1 || p > W.NPuntos) Lanza_Subindice();
        const QString& cod = W.PtoCod[p];
        const QString& nom = W.PtoNum[p];
        bool singular = cod == QLatin1String("TE") || cod == QLatin1String("TS") || cod == QLatin1String("T.E.") ||
                        cod == QLatin1String("T.S.") || nom.contains(QLatin1String("TE")) ||
                        nom.contains(QLatin1String("TS"));
        if (k != 1 && k != n && !singular) continue;
        int x = C.X_Sin(W.PtoX[p]), y = C.Y_Sin(W.PtoY[p]);
        Img.DrawWidth = 2;
        Img.ForeColor = 255;
        L.Pluma();
        L.P().drawEllipse(QPoint(x, y), 6, 6);
        Img.ForeColor = Color_Contrario(Img.BackColor, 16777215);
        L.Pluma();
        L.P().drawEllipse(QPoint(x, y), 3, 3);
    }
}

} // namespace qlm
