/*
 * Empties the inside of a closed polyline, and also selects the points inside one or makes points
 * at its crossings with others. The emptying marks the inner points on a whole-number lattice,
 * trims the polylines one by one, adds the crossing points to the boundary, appends the pending
 * polylines and last deletes the marked points through the selection. The boundary therefore keeps
 * its vertices until the trimming is over. Poli_Recorta and Poli_Vacia add the breakline and the
 * triangle deletion around it, in different orders. Drawing data is in the shared W, the selection
 * in Seleccion.
 */
#include "terrain/poli_vaciar.h"
#include "work/orden_servicios.h"

#include "view/sel_elimina.h"
#include "kernels/sel_impacto.h"
#include "work/sel_indices.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/poli_cortes.h"
#include "model/polilineas_crea.h"
#include "model/recorte_contorno.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/mdt_estado.h"
#include "terrain/rotura.h"
#include "terrain/triang_pol.h"
#include "view/pinta_rayo.h"
#include "view/redibujo.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The range is tested before the layer is read, so a point or polyline with a layer number out of
// bounds counts as being on a layer that is off.
bool vaciar_capa_encendida(int32_t c) {
    const Trabajo& w = W;
    return c >= 0 && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1;
}

// A polygon on a whole-number lattice relative to its first vertex (floor of the scaled
// offsets), with the winding rule.
struct Region_Reticula {
    // Offsets from the first vertex keep the whole numbers small even with large map coordinates.
    // With f = 100 and x0 = 1000, x = 1002.347 becomes floor(234.7) = 234.
    double x0 = 0, y0 = 0, f = 1;
    std::vector<int64_t> xs, ys;
    // The lattice box of the vertices: a point well outside it is outside the polygon.
    double bx0 = 0, by0 = 0, bx1 = -1, by1 = -1;
    Region_Reticula(int32_t p, double factor) : f(factor) {
        const Trabajo& w = W;
        const auto& pol = w.Poli_Datos[p];
        for (int32_t i = 1; i <= pol.NVertices; ++i) {
            const int32_t k = pol.Vertices[i];
            if (i == 1) x0 = w.PtoX[k], y0 = w.PtoY[k];
            xs.push_back(int64_t(std::floor((w.PtoX[k] - x0) * f)));
            ys.push_back(int64_t(std::floor((w.PtoY[k] - y0) * f)));
        }
        if (!xs.empty()) {
            // Two lattice cells of margin on each side keep the box a coarse filter: points on or
            // next to the outline still go to the exact test.
            bx0 = double(*std::min_element(xs.begin(), xs.end())) - 2, bx1 = double(*std::max_element(xs.begin(), xs.end())) + 2;
            by0 = double(*std::min_element(ys.begin(), ys.end())) - 2, by1 = double(*std::max_element(ys.begin(), ys.end())) + 2;
        }
    }
    bool Contiene(double x, double y) const {
        // The point must be rounded exactly as the vertices were, with the same origin and factor,
        // or the two would sit on different lattices.
        const double qx = std::floor((x - x0) * f), qy = std::floor((y - y0) * f);
        // Written as a negation so that a coordinate that is not a number also counts as outside.
        // It also bounds the values before they are converted to whole numbers.
        if (!(qx >= bx0 && qx <= bx1 && qy >= by0 && qy <= by1)) return false;
        return Region_Contiene(xs, ys, int64_t(qx), int64_t(qy));
    }
};

QString no_cerrada(int32_t p) {
    return QStringLiteral("La polilinea nº") + Numero_Con_Blanco(p) + QStringLiteral(" no está cerrada ");
}

} // namespace

void Pol_insertar_Pun(int32_t p, int32_t k, int16_t en3d) {
    Guarda_Procedimiento(QStringLiteral("Pol_insertar_Pun"), [&] {
        const Trabajo& w = W;
        const auto& pol = w.Poli_Datos[p];
        const int32_t n = pol.NVertices;
        const double x = w.PtoX[k], y = w.PtoY[k];
        // Segments are tried in order and the first one near enough takes the point, so there is
        // one insertion at most. A point near none of them leaves the polyline unchanged.
        for (int32_t i = 2; i <= n; ++i) {
            const int32_t a = pol.Vertices[i - 1], b = pol.Vertices[i];
            if (Dist_Punto_Recta(x, y, w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b]) >= 0.003) continue;
            auto& q = W.Poli_Datos[p];
            q.Vertices.Redim_Preserve(n + 1);
            // Moving from the end down keeps entries from being overwritten before they are
            // copied. With n = 4 and i = 3, vertex 4 goes to 5 and vertex 3 to 4, then k takes
            // place 3.
            for (int32_t j = n; j >= i; --j) q.Vertices[j + 1] = q.Vertices[j];
            q.Vertices[i] = k;
            q.NVertices = n + 1;
            // a and b were read before the shift, so they are still the ends of the segment that
            // was split. In 3D the point keeps the height it came with.
            if (en3d == 0)
                W.PtoZ[k] = Distancia_Punto_Segmento(w.PtoX[a], w.PtoY[a], w.PtoZ[a], w.PtoX[b], w.PtoY[b], w.PtoZ[b], x, y);
            return;
        }
    });
}

bool Pol_recorta_y_Elimina_Interior_de_Polilinea_3(int32_t borde, int16_t en3d) {
    if (borde < 1 || borde > W.NPol) return false;
    if (!Pol_Cerrada_XY(borde)) {
        MsgBox(no_cerrada(borde), msg::Critico, QStringLiteral("Eliminar interior polilínea:"));
        return false;
    }
    const QString nombre = QStringLiteral("Pol_recorta_y_Elimina_Interior_de_Polilinea_3");
    const Trabajo copia = W;               // put back when the user stops the operation
    bool terminado = false;
    // Number of the stage under way. The title is built by a lambda that reads it when called, so
    // an error report can name the stage reached.
    int paso = 1;
    Guarda_Procedimiento([&] { return QStringLiteral("Recortar y eliminar Polilineas interior a Pol en ") + QString::number(paso); },
                         [&] {
        Proceso_En_Curso proceso(QStringLiteral("Recortando interior Polilínea..."));
        // Counts from before the trimming. The loops stop at them, so points and polylines added
        // on the way are not visited.
        const int32_t S = W.NPuntos, P = W.NPol;
        // The points inside, marked apart: their codes and texts are the survey's.
        paso = 3;
        std::vector<char> borrar(size_t(S) + 1, 0);
        if (std::as_const(W).Poli_Datos[borde].NVertices >= 3) {
            const Region_Reticula region(borde, 100);
            // Vertices of the boundary are never marked for deletion, whatever the lattice test
            // would say about them; numbers outside 1..S are ignored.
            std::vector<char> del_borde(size_t(S) + 1, 0);
            const auto& pb = std::as_const(W).Poli_Datos[borde];
            for (int32_t i = 1; i <= pb.NVertices; ++i)
                if (pb.Vertices[i] >= 1 && pb.Vertices[i] <= S) del_borde[size_t(pb.Vertices[i])] = 1;
            int16_t partes = 100;
            const int32_t s = Progreso_Paso(S, partes, 0);
            const Trabajo& w = W;
            for (int32_t i = 1; i <= S; ++i) {
                if (i % s == 0) {
                    Barra_Progreso_Valor(i / s);
                    Cede_si_Entrada();
                }
                if (del_borde[size_t(i)] || !vaciar_capa_encendida(w.PtoCapa[i])) continue;
                if (region.Contiene(w.PtoX[i], w.PtoY[i])) borrar[size_t(i)] = 1;
            }
        }
        paso = 4;
        Recorte_Contorno r;
        // Prepared once from the boundary and then shared by the trimming of the other polylines,
        // gathering in r the new points and the polylines still to add.
        r.Prepara(borde, en3d != 0);
        paso = 8;
        int16_t partes = 100;
        const int32_t s = Progreso_Paso(P, partes, 0);
        for (int32_t i = 1; i <= P; ++i) {
            if (i % s == 0) {
                Barra_Progreso_Valor(i / s);
                // Leaving here keeps terminado false, so the copy of W is put back below. The
                // selection has not been touched yet at this point.
                if (Proceso_Pausa(nombre, i, P, -1) == -1) return;
                Cede_si_Entrada();
            }
            if (i == borde || !vaciar_capa_encendida(std::as_const(W).Poli_Datos[i].Capa)) continue;
            Recorta_Pol(r, i);
        }
        paso = 9;
        // The crossings enter the boundary after the last trimming, so that the outline stays as r
        // was prepared with it.
        for (int32_t k : r.nuevos) Pol_insertar_Pun(borde, k, en3d);
        paso = 10;
        // Appended after the loop, which goes through polylines by number up to P.
        for (const auto& d : r.pendientes) {
            W.NPol += 1;
            W.Poli_Datos.Redim_Preserve(W.NPol);
            W.Poli_Datos[W.NPol] = d;
        }
        paso = 11;
        auto& sel = Seleccion;
        // The deletion works from the selection, so the user's own selection is replaced by the
        // marked points. SelPto is sized for S, enough even if they were all inside.
        sel.NSelPol = sel.NSelTex = sel.NSelTri = 0;
        sel.NSelPto = 0;
        sel.SelPto.Redim(S);
        for (int32_t i = 1; i <= S; ++i)
            if (borrar[size_t(i)]) sel.SelPto[++sel.NSelPto] = i;
        paso = 13;
        // Comes last because borrar and r.nuevos refer to points by number, and both have been
        // used by now.
        if (sel.NSelPto > 0) {
            int32_t tri = 0;
            int16_t redibuja = 0;
            Sel_elimina(1, 0, 0, tri, redibuja);
        }
        terminado = true;
    });
    // terminado is set by the last statement of the guarded block, so leaving it earlier in any
    // way brings the copy back.
    if (!terminado) W = copia;
    return terminado;
}

void Poli_Recorta(int32_t borde) {
    Guarda_Procedimiento(QStringLiteral("Poli Recorta"), [&] {
        if (borde < 1 || borde > W.NPol) return;
        // Checked here as well as in the emptying, because the breakline goes into the model
        // before that function is called.
        if (!Pol_Cerrada_XY(borde)) {
            MsgBox(no_cerrada(borde), msg::Critico, QStringLiteral("Eliminar interior polilínea:"));
            return;
        }
        MDT_inserta_pol(borde, -1);
        Quiloma_Haz1();
        MDT_Estado.Tri_Borra_Interior = -1;
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Vaciado pol..."));
        // The copy restored on a stop is taken inside this call, after the breakline was inserted.
        // The triangles are left alone, but the order is still ended and the view redrawn.
        if (!Pol_recorta_y_Elimina_Interior_de_Polilinea_3(borde, 0)) {
            Orden_Servicios().Orden_Termina(0);
            Dibuja();
            return;
        }
        // Set again right before the triangle deletion, so it holds whatever the emptying did in
        // between.
        MDT_Estado.Tri_Borra_Interior = -1;
        Triang_Elim_Ext_pol(borde, 0, 0);
        Orden_Servicios().Orden_Termina(0);
        Dibuja();
    });
}

void Poli_Vacia(int32_t borde, int16_t redibujo) {
    Guarda_Procedimiento(QStringLiteral("Poli Recorta"), [&] {
        if (borde < 1 || borde > W.NPol) return;
        if (!Pol_Cerrada_XY(borde)) {
            MsgBox(no_cerrada(borde), msg::Critico, QStringLiteral("Eliminar interior polilínea:"));
            return;
        }
        MDT_inserta_pol(borde, 0);
        MDT_Estado.Tri_Borra_Interior = -1;
        // Here the triangles go before the trimming, the reverse of Poli_Recorta. The breakline
        // still comes first in both, so that the triangles can be parted along the boundary.
        Triang_Elim_Ext_pol(borde, -1, redibujo);
        Pol_recorta_y_Elimina_Interior_de_Polilinea_3(borde, -1);
    });
}

void Sel_Ptos_Interior_Pol(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Señala interior Pol"), [&] {
        if (p < 1 || p > W.NPol) return;
        if (!Pol_Cerrada_XY(p)) {
            MsgBox(no_cerrada(p), msg::Critico, QStringLiteral("Selecionar puntos interior polilínea:"));
            return;
        }
        Proceso_En_Curso proceso(QStringLiteral("Selección puntos interior Pol"));
        const Region_Reticula region(p, 1000);
        const Trabajo& w = W;
        auto& s = Seleccion;
        // One flag per point, filled from the current selection, makes the duplicate test a single
        // lookup. The list is read up to the smaller of its count and its real size.
        std::vector<char> ya(size_t(std::max(w.NPuntos, 0)) + 1, 0);
        for (int32_t i = 1; i <= s.NSelPto && i <= s.SelPto.Limite_Superior(); ++i)
            if (s.SelPto[i] >= 1 && s.SelPto[i] <= w.NPuntos) ya[size_t(s.SelPto[i])] = 1;
        // Room for the worst case, cut back at the end. With 5 points selected out of 100 the list
        // grows to 105, and if 12 more are found it ends at 17.
        s.SelPto.Redim_Preserve(s.NSelPto + w.NPuntos);
        int16_t partes = 100;
        const int32_t paso = Progreso_Paso(w.NPuntos, partes, 0);
        for (int32_t i = 1; i <= w.NPuntos; ++i) {
            if (i % paso == 0) {
                Barra_Progreso_Valor(i / paso);
                Cede_si_Entrada();
            }
            if (ya[size_t(i)] || !vaciar_capa_encendida(w.PtoCapa[i])) continue;
            if (region.Contiene(w.PtoX[i], w.PtoY[i])) s.SelPto[++s.NSelPto] = i;
        }
        s.SelPto.Redim_Preserve(s.NSelPto);
    });
}

void Intersecciones_a_Pol(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Intersecciones a Pol"), [&] {
        if (p < 1 || p > W.NPol) return;
        // The segments of the other visible polylines, in the order they are met: polyline, then
        // segment; a grid of them visits only those near each segment of p, in that same order.
        struct Tramo {
            int32_t a, b;
        };
        std::vector<Tramo> tramos;
        std::vector<Rejilla_Cajas::Caja> cajas;
        {
            const Trabajo& w = W;
            for (int32_t q = 1; q <= w.NPol; ++q) {
                const auto& pol = w.Poli_Datos[q];
                if (q == p || !vaciar_capa_encendida(pol.Capa)) continue;
                for (int32_t j = 1; j < pol.NVertices; ++j) {
                    const int32_t a = pol.Vertices[j], b = pol.Vertices[j + 1];
                    // The box carries the index its segment is about to get in tramos, so it must
                    // be added before the segment is.
                    cajas.push_back({int32_t(tramos.size()), std::min(w.PtoX[a], w.PtoX[b]), std::min(w.PtoY[a], w.PtoY[b]),
                                     std::max(w.PtoX[a], w.PtoX[b]), std::max(w.PtoY[a], w.PtoY[b])});
                    tramos.push_back({a, b});
                }
            }
        }
        Rejilla_Cajas rejilla;
        rejilla.Construye(cajas);
        std::vector<int32_t> candidatos;
        const auto v = std::as_const(W).Poli_Datos[p].Vertices;
        const int32_t n = std::as_const(W).Poli_Datos[p].NVertices;
        for (int32_t i = 1; i < n; ++i) {
            const Trabajo& w = W;
            const int32_t a = v[i], b = v[i + 1];
            // Taken as values, since the inner loop creates points in the same arrays these come
            // from.
            const double x1 = w.PtoX[a], y1 = w.PtoY[a], z1 = w.PtoZ[a], x2 = w.PtoX[b], y2 = w.PtoY[b], z2 = w.PtoZ[b];
            // A little margin: crossings snap to segment ends within 0.01.
            if (!rejilla.Consulta(std::min(x1, x2) - 0.01, std::min(y1, y2) - 0.01, std::max(x1, x2) + 0.01,
                                  std::max(y1, y2) + 0.01, candidatos)) {
                // When the grid gives no answer, the segments are all tried in their stored order,
                // which gives the same crossings in the same order, only more slowly.
                candidatos.resize(tramos.size());
                for (size_t k = 0; k < tramos.size(); ++k) candidatos[k] = int32_t(k);
            }
            for (int32_t k : candidatos) {
                const Tramo t = tramos[size_t(k)];
                double x = 0, y = 0;
                const Trabajo& ww = W;
                if (Interseccion_Segmentos(ww.PtoX[t.a], ww.PtoY[t.a], ww.PtoX[t.b], ww.PtoY[t.b], x1, y1, x2, y2, x, y) != -1)
                    continue;
                // The height is interpolated along p's segment; the height of the line it crosses
                // plays no part.
                const double z = Distancia_Punto_Segmento(x1, y1, z1, x2, y2, z2, x, y);
                Ptos_crea_uno_NXYZC(QString(), x, y, z, QStringLiteral("X"), 0);
                Marca_Circulo(x, y, 5, RGB(255, 255, 255));
            }
        }
        Dibuja();
    });
}

} // namespace qlm
