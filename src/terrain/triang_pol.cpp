/*
 * Sorts the model's triangles by whether a polyline encloses them. The polyline is copied once
 * into a polygon of integer millimetres, each triangle is reduced to one test point in the same
 * units, and the winding count decides. The deletion gathers the survivors in separate lists and
 * rewrites the triangle arrays only after the whole pass; the query uses the same test but stops
 * at the first triangle inside.
 */
#include "terrain/triang_pol.h"
#include "work/orden_servicios.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/cede.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/mdt_estado.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

struct Punto_Mm {
    int64_t x, y;
};

// The polyline as a polygon of whole millimetres from its first vertex (rounded down).
struct Poligono {
    std::vector<Punto_Mm> p;
    double x0 = 0, y0 = 0;
    // The box of the vertices: a point outside it is wound around by none of them.
    int64_t bx0 = 0, by0 = 0, bx1 = -1, by1 = -1;

    // Vertices and test points must both pass through here, after x0 and y0 are set, to be
    // comparable. With x0 = 1000, 1000.0125 gives 12 and 999.9995 gives -1.
    Punto_Mm a_mm(double x, double y) const {
        return {int64_t(std::floor((x - x0) * 1000)), int64_t(std::floor((y - y0) * 1000))};
    }

    // Winding fill: inside when the polygon winds around the point.
    bool Contiene(Punto_Mm q) const {
        // The starting box has its maximum below its minimum, so a polygon without vertices
        // contains nothing.
        if (q.x < bx0 || q.x > bx1 || q.y < by0 || q.y > by1) return false;
        int vueltas = 0;
        const size_t n = p.size();
        for (size_t i = 0; i < n; ++i) {
            const Punto_Mm& a = p[i];
            // The last vertex is joined to the first. If the polyline already repeats its first
            // point, this side has no length and counts nothing.
            const Punto_Mm& b = p[(i + 1) % n];
            const __int128 lado = __int128(b.x - a.x) * (q.y - a.y) - __int128(q.x - a.x) * (b.y - a.y);
            // One end of each side is included and the other is not, so a vertex level with q is
            // not counted twice and horizontal sides count nothing. In the square (0,0), (1000,0),
            // (1000,1000), (0,1000), the point (500,500) has only the rising right side counted:
            // one turn, inside.
            if (a.y <= q.y) {
                if (b.y > q.y && lado > 0) ++vueltas;
            } else if (b.y <= q.y && lado < 0) {
                --vueltas;
            }
        }
        // Either drawing direction works, and a part wound around twice is still inside; turns in
        // opposite directions cancel out.
        return vueltas != 0;
    }
};

Poligono poligono_de(int32_t indice) {
    const Trabajo& w = W;
    const qlm::Poli_Datos& pd = w.Poli_Datos[indice];
    Poligono g;
    // Vertices are read from slot 1, and never past the end of the array even if NVertices is
    // larger.
    const int32_t n = std::min(pd.NVertices, pd.Vertices.Limite_Superior());
    if (n < 1) return g;
    g.x0 = w.PtoX[pd.Vertices[1]];
    g.y0 = w.PtoY[pd.Vertices[1]];
    for (int32_t k = 1; k <= n; ++k) g.p.push_back(g.a_mm(w.PtoX[pd.Vertices[k]], w.PtoY[pd.Vertices[k]]));
    for (size_t k = 0; k < g.p.size(); ++k) {
        g.bx0 = k == 0 ? g.p[k].x : std::min(g.bx0, g.p[k].x), g.bx1 = k == 0 ? g.p[k].x : std::max(g.bx1, g.p[k].x);
        g.by0 = k == 0 ? g.p[k].y : std::min(g.by0, g.p[k].y), g.by1 = k == 0 ? g.p[k].y : std::max(g.by1, g.p[k].y);
    }
    return g;
}

// Weighs the first corner by a half and the others by a quarter: (0,0), (4,0), (0,4) give (1,1). A
// triangle that straddles the polyline is therefore kept or deleted whole, according to this
// point.
Punto_Mm punto_de_prueba(const Poligono& g, int32_t t) {
    const Trabajo& w = W;
    const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
    const double x = ((w.PtoX[c] + w.PtoX[b]) / 2 + w.PtoX[a]) / 2;
    const double y = ((w.PtoY[c] + w.PtoY[b]) / 2 + w.PtoY[a]) / 2;
    return g.a_mm(x, y);
}

} // namespace

void Triang_Elim_Ext_pol(int32_t indice, int16_t forzar, int16_t sin_dibujo) {
    Trabajo& w = W;
    if (w.NTri < 0) return;
    if (indice == 0 || !Hay_Triangulos(w)) {
        Orden_Servicios().Orden_Termina(0);
        Ventana().Puntero_Pon(0);
        return;
    }
    bool abierto = false;
    try {
        if (indice < 1 || indice > w.NPol) return;
        const qlm::Poli_Datos& pd = w.Poli_Datos[indice];
        const int32_t nv = pd.NVertices;
        // Compares point indices, not coordinates: two different points at the same place do not
        // close the polyline. An open one with three or more vertices is still accepted below.
        const bool cerrada = nv >= 1 && pd.Vertices[1] == pd.Vertices[nv];
        if (forzar == 0 && !(cerrada || nv >= 3)) return;
        Ventana().Puntero_Pon(11);
        const bool interior = MDT_Estado.Tri_Borra_Interior == -1;
        const Poligono g = poligono_de(indice);
        Inicia(QStringLiteral("Eliminando triángulos ") + (interior ? QStringLiteral("interiores") : QStringLiteral("exteriores")) +
                   QStringLiteral(" a Pol"),
               0);
        abierto = true;
        int16_t partes = 100;
        const int32_t paso = Progreso_Paso(w.NTri, partes, 0);
        std::vector<int32_t> k1, k2, k3;
        int32_t borrados = 0;
        Picture* pic = sin_dibujo == 0 ? Ventana().Dibujo_Picture() : nullptr;
        for (int32_t t = 0; t <= w.NTri; ++t) {
            if (t % paso == 0) {
                Ventana().Progreso_Valor(t / paso);
                Ventana().Etiqueta_XYZ_Pon(1, u' ' + QString::number(t) + QStringLiteral(" de ") + QString::number(w.NTri));
                Cede();
            }
            // Fewer than three vertices enclose nothing, so when deleting the outside every
            // triangle then counts as outside.
            const bool dentro = g.p.size() >= 3 && g.Contiene(punto_de_prueba(g, t));
            // One comparison serves both modes: it deletes what is inside when interior is true,
            // and what is outside when it is false.
            if (dentro == interior) {
                ++borrados;
                if (pic) {
                    const int32_t v[4] = {w.Tri1[t], w.Tri2[t], w.Tri3[t], w.Tri1[t]};
                    for (int s = 0; s < 3; ++s)
                        pic->Line(Pantalla_Xd(w.PtoX[v[s]]), Pantalla_Yd(w.PtoY[v[s]]), Pantalla_Xd(w.PtoX[v[s + 1]]),
                                  Pantalla_Yd(w.PtoY[v[s + 1]]), 8388608);
                }
                continue;
            }
            k1.push_back(w.Tri1[t]);
            k2.push_back(w.Tri2[t]);
            k3.push_back(w.Tri3[t]);
        }
        Termina();
        abierto = false;
        if (borrados > 0) {
            // The last slot, not the count: five survivors give 4. With none left it is held at 0,
            // so NTri does not become -1 here.
            const int32_t n = std::max(int32_t(k1.size()) - 1, 0);
            w.NTri = n;
            // The old contents need not be preserved, as the survivors are already in k1, k2 and
            // k3.
            w.Tri1.Redim(n);
            w.Tri2.Redim(n);
            w.Tri3.Redim(n);
            for (size_t i = 0; i < k1.size(); ++i) {
                w.Tri1[int32_t(i)] = k1[i];
                w.Tri2[int32_t(i)] = k2[i];
                w.Tri3[int32_t(i)] = k3[i];
            }
        }
        Orden_Servicios().Orden_Termina(0);
        if (sin_dibujo == 0) Dibuja_1(0);
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Triang_Elim_Ext_pol "), e.numero, e.descripcion), e.fuente);
        if (abierto) Termina();
    }
}

int16_t Tri_en_Pol(int32_t indice) {
    const Trabajo& w = W;
    if (!Hay_Triangulos(w)) return 0;
    try {
        if (indice < 1 || indice > w.Poli_Datos.Limite_Superior()) return 0;
        const Poligono g = poligono_de(indice);
        if (g.p.size() < 3) return 0;
        for (int32_t t = 0; t <= w.NTri; ++t)
            if (g.Contiene(punto_de_prueba(g, t))) return -1;
    } catch (const ErrorVB& e) {
        // After an error the answer falls through to 0, the same as when no triangle is inside.
        Error_Informe(Error_Mensaje(QStringLiteral("Tri en Pol "), e.numero, e.descripcion), e.fuente);
    }
    return 0;
}

} // namespace qlm
