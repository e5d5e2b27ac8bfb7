/*
 * Edits picked polylines in plan. Polylines hold point numbers, 1-based, while the geometry
 * helpers work on plain coordinate lists, so the code copies coordinates out, lets a helper find
 * the crossing, and writes back into the shared drawing W. Alargar, Rayo and Prolongar_Segmento
 * overwrite the X and Y of an existing point. Recortar instead creates points, rewrites vertex
 * lists and finally deletes orphaned points through the shared selection. Rayo and Intersec_CreaP
 * take their guide line from Poli_Edicion, whose two points must be set beforehand.
 */
#include "model/poli_recortar.h"

#include "view/sel_elimina.h"
#include "work/sel_indices.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "model/poli_cortes.h"
#include "view/poli_edicion_estado.h"
#include "platform/picture.h"
#include "view/pinta_rayo.h"

#include <vector>

namespace qlm {

namespace {

// Coordinates of a polyline's vertices, 0-based.
void recortar_coordenadas(int32_t p, std::vector<double>& x, std::vector<double>& y) {
    // Vertex i of the polyline lands at index i - 1 of both lists. Clamping the count at 0 keeps a
    // negative one from turning into a huge size_t in reserve.
    const Trabajo& w = W;
    const auto& pol = w.Poli_Datos[p];
    x.clear(), y.clear();
    x.reserve(size_t(std::max(pol.NVertices, 0))), y.reserve(size_t(std::max(pol.NVertices, 0)));
    for (int32_t i = 1; i <= pol.NVertices; ++i) {
        const int32_t v = pol.Vertices[i];
        x.push_back(w.PtoX[v]);
        y.push_back(w.PtoY[v]);
    }
}

// Replaces the vertex list from slot 1 on. Slot 0 holds the polyline's kind code and is not
// written here, so a caller that wants a plain polyline must reset it.
void recortar_pon_vertices(int32_t p, const std::vector<int32_t>& v) {
    auto& pol = W.Poli_Datos[p];
    const int32_t n = int32_t(v.size());
    pol.Vertices.Redim_Preserve(n);
    for (int32_t i = 1; i <= n; ++i) pol.Vertices[i] = v[size_t(i - 1)];
    pol.NVertices = n;
}

} // namespace

void Alargar(int32_t borde, int32_t movido, int32_t otro) {
    Guarda_Procedimiento(QStringLiteral("Alargar"), [&] {
        if (borde < 1 || borde > W.NPol) return;
        std::vector<double> bx, by;
        recortar_coordenadas(borde, bx, by);
        const Trabajo& w = W;
        const Alargue r = Alargar_Calcula(bx, by, w.PtoX[movido], w.PtoY[movido], w.PtoX[otro], w.PtoY[otro]);
        // The marks are drawn before the result is tested, so they show even when no crossing
        // qualifies and the point stays put.
        for (const auto& m : r.marcas) Marca_Circulo(m.X, m.Y, 15);
        if (!r.hallado) return;
        W.PtoX[movido] = r.x;
        W.PtoY[movido] = r.y;
    });
}

void Rayo(int32_t movido, int32_t otro) {
    Guarda_Procedimiento(QStringLiteral("Rayo"), [&] {
        const Trabajo& w = W;
        const int32_t a = Poli_Edicion.Rayo_Pto1, b = Poli_Edicion.Rayo_Pto2;
        double x = 0, y = 0;
        // Both segments count as endless lines here, so the crossing may lie outside either of
        // them. Without a crossing nothing is marked or moved.
        if (!Cruce_Rectas(w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], w.PtoX[movido], w.PtoY[movido], w.PtoX[otro],
                          w.PtoY[otro], x, y))
            return;
        Marca_Circulo(x, y, 15);
        W.PtoX[movido] = x;
        W.PtoY[movido] = y;
    });
}

void Recortar(int32_t corte, int32_t pol, int32_t lo, double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Recortar"), [&] {
        if (pol == corte || corte < 1 || corte > W.NPol || pol < 1 || pol > W.NPol) return;
        const Trabajo& w = W;
        std::vector<double> cx, cy;
        recortar_coordenadas(corte, cx, cy);
        const auto& p = w.Poli_Datos[pol];
        const int32_t n = p.NVertices;
        // These copies are 1-based like the polyline itself, with index 0 unused. V also keeps the
        // old vertex numbers available after the polyline has been rewritten below.
        std::vector<int32_t> V(size_t(n) + 1, 0);
        std::vector<double> tx(size_t(n) + 1, 0), ty(size_t(n) + 1, 0), tz(size_t(n) + 1, 0);
        for (int32_t i = 1; i <= n; ++i) {
            V[size_t(i)] = p.Vertices[i];
            tx[size_t(i)] = w.PtoX[V[size_t(i)]];
            ty[size_t(i)] = w.PtoY[V[size_t(i)]];
            tz[size_t(i)] = w.PtoZ[V[size_t(i)]];
        }
        // Long cutters are looked up through a grid of their segments.
        Rejilla_Cajas rejilla;
        // The grid is built only from 65 cutter vertices up; shorter cutters pass a null pointer
        // instead.
        const bool con_rejilla = cx.size() > 64;
        if (con_rejilla) Rejilla_De_Tramos(rejilla, cx, cy);
        const Recorte r = Recortar_Calcula(cx, cy, tx, ty, tz, n, lo, x, y, con_rejilla ? &rejilla : nullptr);
        if (!r.antes.hay && !r.despues.hay) return;

        // Copied out now because Crea_Pol extends Poli_Datos later, and p is a reference into that
        // array.
        const int32_t capa = p.Capa, color = p.Color;
        int32_t P1 = 0, P2 = 0;
        if (r.antes.hay) {
            Punto_crea(QString(), r.antes.x, r.antes.y, r.antes.z, QString(), capa);
            // Punto_crea appends, so the new point is the last one. Its number has to be read
            // before the next point is created.
            P1 = W.NPuntos;
            Marca_Circulo(r.antes.x, r.antes.y, r.antes.en_tramo ? 15 : 13, RGB(255, 255, 255));
        }
        if (r.despues.hay) {
            Punto_crea(QString(), r.despues.x, r.despues.y, r.despues.z, QString(), capa);
            P2 = W.NPuntos;
            Marca_Circulo(r.despues.x, r.despues.y, r.despues.en_tramo ? 10 : 7, RGB(255, 255, 0));
        }
        // b is the last vertex kept before the cut and a the first one kept after it. With n = 6,
        // b = 2 and a = 5, queda becomes V1, V2, P1, nueva becomes P2, V5, V6, and V3 and V4 are
        // removed.
        const int32_t b = r.antes.pos, a = r.despues.pos;
        std::vector<int32_t> queda, nueva, quitados;
        if (r.antes.hay) {
            for (int32_t i = 1; i <= b; ++i) queda.push_back(V[size_t(i)]);
            queda.push_back(P1);
        }
        if (r.despues.hay) {
            nueva.push_back(P2);
            for (int32_t i = a; i <= n; ++i) nueva.push_back(V[size_t(i)]);
        }
        // A side without a crossing loses everything up to that end: with only b = 2 of 6,
        // vertices 3 to 6 go. When both cuts fall on one segment, b = 2 and a = 3, the range runs
        // from 3 to 2 and is empty.
        const int32_t desde = r.antes.hay ? b + 1 : 1, hasta = r.despues.hay ? a - 1 : n;
        for (int32_t i = desde; i <= hasta; ++i) quitados.push_back(V[size_t(i)]);
        // The original polyline keeps the part before the cut if there is one, and a second
        // polyline is made only when both sides remain. With a crossing only after the click, the
        // original takes over the later part.
        if (r.antes.hay) {
            recortar_pon_vertices(pol, queda);
            if (r.despues.hay) {
                Crea_Pol(int32_t(nueva.size()));
                auto& q = W.Poli_Datos[W.NPol];
                q.Capa = capa;
                q.Color = color;
                recortar_pon_vertices(W.NPol, nueva);
                // The second part starts as kind 0, while the first keeps the code in its own slot
                // 0.
                W.Poli_Datos[W.NPol].Vertices[0] = 0;
            }
        } else {
            recortar_pon_vertices(pol, nueva);
        }

        // The points of the removed vertices that no polyline uses any more go.
        if (quitados.empty()) return;
        // The usage scan must follow the rewriting of the vertex lists, otherwise the removed
        // stretch would still count as used. A removed vertex that also occurs in a kept part or
        // in another polyline is marked and stays.
        std::vector<char> usado(size_t(W.NPuntos) + 1, 0);
        for (int32_t k = 1; k <= W.NPol; ++k) {
            const auto& q = std::as_const(W).Poli_Datos[k];
            for (int32_t i = 1; i <= q.NVertices; ++i) {
                const int32_t v = q.Vertices[i];
                if (v >= 1 && v <= W.NPuntos) usado[size_t(v)] = 1;
            }
        }
        auto& s = Seleccion;
        s.NSelPto = 0;
        s.SelPto.Redim(int32_t(quitados.size()));
        for (int32_t v : quitados)
            if (v >= 1 && v <= W.NPuntos && !usado[size_t(v)]) {
                // Marking the point as used once it is selected keeps a vertex that occurs twice
                // in the removed stretch from being selected twice.
                usado[size_t(v)] = 1;
                s.SelPto[++s.NSelPto] = v;
            }
        if (s.NSelPto == 0) return;
        s.NSelPol = s.NSelTex = s.NSelTri = 0;
        int32_t tri = 0;
        int16_t redibuja = 0;
        // Deletion renumbers the remaining points, so it comes last: V, P1 and P2 are not usable
        // afterwards. The user's earlier selection has been replaced by then.
        Sel_elimina(1, 0, 0, tri, redibuja);
    });
}

void Prolongar_Segmento(int32_t movido, int32_t otro) {
    Guarda_Procedimiento(QStringLiteral("Prolongar_Segmento"), [&] {
        const Trabajo& w = W;
        double az = 0, d = 0;
        // The azimuth runs from otro to movido, so the new position continues the segment
        // outwards.
        Azimut_Distancia0(w.PtoX[otro], w.PtoY[otro], w.PtoX[movido], w.PtoY[movido], az, d);
        Marca_Circulo(w.PtoX[movido], w.PtoY[movido], 15);
        // The present length is offered as the default, yet the reply is the length to add.
        // Accepting 12.500 for a segment of 12.5 makes it 25 long. An empty reply cancels the
        // move.
        const QString r = Ext_Pide_Texto(Formato_Num(d, 3), QStringLiteral("Distancia a Prolongar"));
        if (r.isEmpty()) return;
        d = Val_Punto(r);
        double x = 0, y = 0;
        Punto_Polar(w.PtoX[movido], w.PtoY[movido], az, d, x, y);
        Marca_Circulo(x, y, 15);
        W.PtoX[movido] = x;
        W.PtoY[movido] = y;
    });
}

void Intersec_CreaP(int32_t a, int32_t b) {
    Guarda_Procedimiento(QStringLiteral("Intersec_CreaP"), [&] {
        const Trabajo& w = W;
        const int32_t r1 = Poli_Edicion.Rayo_Pto1, r2 = Poli_Edicion.Rayo_Pto2;
        double x = 0, y = 0;
        // The guide and the line a-b are both extended without limit, and no existing point moves.
        // If there is no crossing, no point is created.
        if (!Cruce_Rectas(w.PtoX[r1], w.PtoY[r1], w.PtoX[r2], w.PtoY[r2], w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], x,
                          y))
            return;
        Punto_crea(QString(), x, y, 0, QStringLiteral("Inters"), 0);
        Marca_Circulo(x, y, 15);
    });
}

} // namespace qlm
