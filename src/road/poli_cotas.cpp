#include "road/poli_cotas.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "terrain/mdt_rectas.h"
#include "view/mdt_tocado.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

struct Muestra_Cota {
    double d = 0, z = 0;
};

// The samples of one segment, from (x1, y1) to (x2, y2): its start (only for the first segment),
// its crossings with the edges of the model while every position looked up lay on the model, and
// its end. Distances from the start; ordered along the segment.
void muestrea_tramo(double x1, double y1, double x2, double y2, bool primero, bool ultimo, int16_t& fuera,
                    std::vector<Muestra_Cota>& m) {
    m.clear();
    const double z1 = MDT_Cota_Punto(x1, y1, fuera);
    if (primero && z1 != -0.0007) m.push_back({0, z1});
    const auto& r = MDT_Rectas;
    if (fuera == 0) {
        const double bx0 = std::min(x1, x2), bx1 = std::max(x1, x2), by0 = std::min(y1, y2), by1 = std::max(y1, y2);
        for (int32_t j = 1; j <= r.NRectas; ++j) {
            const int32_t a = r.Recta1[j], b = r.Recta2[j];
            const double xa = W.PtoX[a], ya = W.PtoY[a], xb = W.PtoX[b], yb = W.PtoY[b];
            // Edges whose box is clear of the segment's cannot cross it.
            if (std::max(xa, xb) < bx0 - 0.01 || std::min(xa, xb) > bx1 + 0.01 || std::max(ya, yb) < by0 - 0.01 ||
                std::min(ya, yb) > by1 + 0.01)
                continue;
            double x = 0, y = 0;
            if (Interseccion_Segmentos(x1, y1, x2, y2, xa, ya, xb, yb, x, y) != -1) continue;
            m.push_back({Distancia_Puntos(x1, y1, x, y), Cota_en_Segmento(xa, ya, W.PtoZ[a], xb, yb, W.PtoZ[b], x, y)});
        }
    }
    const double z2 = MDT_Cota_Punto(x2, y2, fuera);
    if (z2 == -0.0007) {
        if (!ultimo) m.push_back({Distancia_Puntos(x1, y1, x2, y2), 0});
    } else {
        m.push_back({Distancia_Puntos(x1, y1, x2, y2), z2});
    }
    std::stable_sort(m.begin(), m.end(), [](const Muestra_Cota& p, const Muestra_Cota& q) { return p.d < q.d; });
}

} // namespace

void Poli_MaxyMin_Z(int32_t indice, double& ZMin, double& ZMax, double& ZMedia) {
    Guarda_Procedimiento(QStringLiteral("Poli_MaxyMin_Z"), [&] {
        const Poli_Datos& p = W.Poli_Datos[indice];
        ZMin = ZMax = ZMedia = W.PtoZ[p.Vertices[1]];
        for (int32_t k = 2; k <= p.NVertices; ++k) {
            const double z = W.PtoZ[p.Vertices[k]];
            if (ZMax < z) ZMax = z;
            if (ZMin > z) ZMin = z;
            ZMedia += z;
        }
        ZMedia /= p.NVertices;
    });
}

void Perfil_Pol_cotas(int32_t indice, double& ZMax, double& ZMin, double& ZMedia) {
    if (indice == 0) return;
    Guarda_Procedimiento(QStringLiteral("Perfil_Pol_cotas"), [&] {
        const Poli_Datos& p = W.Poli_Datos[indice];
        int32_t n = p.NVertices;
        auto pto = [&](int32_t v) { return p.Vertices[v]; };
        if (n == 3 && W.PtoX[pto(3)] == W.PtoX[pto(1)] && W.PtoY[pto(3)] == W.PtoY[pto(1)]) n = 2;
        std::vector<Muestra_Cota> todas, tramo;
        double andado = 0;
        int16_t fuera = 0;
        for (int32_t i = 2; i <= n; ++i) {
            const int32_t a = pto(i - 1), b = pto(i);
            if (a == b) continue;
            double x1 = W.PtoX[a], y1 = W.PtoY[a];
            const double x2 = W.PtoX[b], y2 = W.PtoY[b];
            // A segment parallel to an axis is sampled from a start moved a tenth of a millimetre.
            if (x2 > x1 - 0.0001 && x2 < x1 + 0.0001) x1 += 0.0001;
            if (y2 > y1 - 0.0001 && y2 < y1 + 0.0001) y1 += 0.0001;
            muestrea_tramo(x1, y1, x2, y2, i == 2, i == n, fuera, tramo);
            for (const Muestra_Cota& m : tramo) todas.push_back({m.d + andado, m.z});
            if (!tramo.empty()) andado += tramo.back().d;
        }
        if (todas.empty()) Lanza_Subindice();
        ZMax = ZMin = todas.front().z;
        for (const Muestra_Cota& m : todas) {
            if (ZMax < m.z) ZMax = m.z;
            if (ZMin > m.z) ZMin = m.z;
            ZMedia += m.z;
        }
        ZMedia /= double(todas.size());
    });
}

} // namespace qlm
