/*
 * Answers two geometric questions about a polyline of the work W, its outer side and its double
 * diagonal, and reduces W to a finished platform. The questions share vertices_xy, which hands
 * plain coordinates to the kernels and leaves the drawing unchanged. Plataforma_guarda_datos
 * instead empties W and rebuilds it from a copy, so point, polyline and layer numbers held from
 * before it are no longer valid.
 */
#include "road/plataforma_aislada.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "platform/dialogos.h"
#include "road/plataforma_nucleo.h"

#include <vector>

namespace qlm {

namespace {

struct Vertices_XY {
    std::vector<double> x, y;
};

// A polyline number out of range gives empty lists, but a vertex that points to no point raises
// the subscript error.
Vertices_XY vertices_xy(int32_t poli) {
    Vertices_XY r;
    if (poli < 1 || poli > std::min(W.NPol, W.Poli_Datos.Limite_Superior())) return r;
    const auto& p = W.Poli_Datos[poli];
    for (int32_t i = 1; i <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++i) {
        const int32_t v = p.Vertices[i];
        if (v < 1 || v > W.NPuntos) Lanza_Subindice();
        r.x.push_back(W.PtoX[v]);
        r.y.push_back(W.PtoY[v]);
    }
    return r;
}

} // namespace

// A polyline without area shows the message and gives 0; otherwise the result is the sign from
// Sentido_Plataforma.
int Pol_Invertir(int32_t poli) {
    int r = 0;
    Guarda_Procedimiento(QStringLiteral("Pol_Invertir"), [&] {
        // The side of the outside, from the sign of the enclosed area: a parallel and its
        // perimeter tell the same without adding anything to the drawing.
        const Vertices_XY v = vertices_xy(poli);
        const int s = Sentido_Plataforma(v.x, v.y);
        if (s == -1) {
            MsgBox(QStringLiteral("La polilínea no tiene superficie"), msg::Exclamacion, QStringLiteral("Plataforma"));
            return;
        }
        r = s;
    });
    return r;
}

double Pol_Diagonal_Doble(int32_t poli) {
    const Vertices_XY v = vertices_xy(poli);
    return Diagonal_Doble(v.x, v.y);
}

// Keeps polylines m0 + 1 to the last; the last must be the contact line. With m0 = 4 and 7
// polylines, 5 and 6 go to layer 1 and 7 to layer 2.
bool Plataforma_guarda_datos(int32_t m0, const QString& capa_plataforma, const QString& capa_contacto,
                             int32_t color_plataforma, int32_t color_contacto) {
    bool hecho = false;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Plataforma_guarda_datos en - Error nº "); }, [&] {
        const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
        const int32_t c = n - m0;
        if (c < 1 || m0 < 0) throw ErrorVB(9, Error_Descripcion(9));
        // The points the kept polylines use, numbered in their old order.
        std::vector<int32_t> nuevo(size_t(W.NPuntos) + 1, 0);
        for (int32_t k = m0 + 1; k <= n; ++k) {
            const auto& p = W.Poli_Datos[k];
            for (int32_t i = 1; i <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++i) {
                const int32_t v = p.Vertices[i];
                // Checked before Borra_Todo, so a bad vertex stops the work while the drawing is
                // still whole.
                if (v < 1 || v > W.NPuntos) Lanza_Subindice();
                nuevo[size_t(v)] = 1;
            }
        }
        Trabajo viejo = W;
        // The marks turn into new numbers: if points 3, 7 and 8 are used they become 1, 2 and 3,
        // and the rest stay 0.
        int32_t cuenta = 0;
        for (size_t v = 1; v < nuevo.size(); ++v)
            if (nuevo[v]) nuevo[v] = ++cuenta;
        Borra_Todo();
        // The order of these two calls matters, since the layers are used below by number, 1 and
        // 2.
        Capa_Anade(capa_plataforma, -1, color_plataforma, 0);
        Capa_Anade(capa_contacto, -1, color_contacto, 0);
        // Points are created in rising old order so that their numbers match those in nuevo;
        // another point created in between would shift the vertices.
        for (size_t v = 1; v < nuevo.size(); ++v)
            if (nuevo[v]) Punto_crea(QString(), viejo.PtoX[int32_t(v)], viejo.PtoY[int32_t(v)], viejo.PtoZ[int32_t(v)],
                                     viejo.PtoCod[int32_t(v)], 1);
        for (int32_t k = m0 + 1; k <= n; ++k) {
            const auto& p = viejo.Poli_Datos[k];
            Arreglo<int32_t> vs;
            vs.Redim(p.NVertices);
            // Element 0 is no vertex, so it is carried over without renumbering.
            vs[0] = p.Vertices[0];
            for (int32_t i = 1; i <= p.NVertices; ++i) vs[i] = nuevo[size_t(p.Vertices[i])];
            const bool contacto = k == n;
            if (contacto) vs[0] = -200;
            Pol_crea_de_Ptos(p.NVertices, vs, contacto ? 2 : 1);
            // Points were created on layer 1; those of the contact line move to layer 2, including
            // any it shares with the platform.
            if (contacto)
                for (int32_t i = 1; i <= p.NVertices; ++i) W.PtoCapa[vs[i]] = 2;
        }
        hecho = true;
    });
    return hecho;
}

} // namespace qlm
