/*
 * Joins, closes and opens polylines by editing their lists of point numbers, and merges points.
 * Ends count as the same when they hold the same point number, not merely equal coordinates.
 * Pol_Esquina_Une moves two ends to a corner and may call Puntos_Fusiona, which redirects every
 * reference before deleting the surplus point. Anade_Pol_a_Pol finds its first polyline and the
 * picked ends in shared interaction state, which must be set before the call.
 */
#include "model/poli_unir.h"

#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/poli_cortes.h"
#include "view/poli_edicion_estado.h"
#include "model/poli_suprime.h"

#include <cmath>
#include <vector>

namespace qlm {

void Anade_Pol_a_Pol(int32_t b) {
    Guarda_Procedimiento(QStringLiteral("Añade_Pol_a_Pol en "), [&] {
        const int32_t a = Inter.Paralela_Pol;
        if (Inter.Pol_Edita < 0 || a < 0 || a > W.NPol || b < 1 || b > W.NPol || a == b) return;
        const Trabajo& w = W;
        const auto& pa = w.Poli_Datos[a];
        const auto& pb = w.Poli_Datos[b];
        std::vector<int32_t> lista;
        // The picked end of the first polyline has to come last in lista. If 1, 2, 3 was picked at
        // its start, it is taken as 3, 2, 1.
        if (Poli_Edicion.Extremo_Primera == -1)
            for (int32_t i = pa.NVertices; i >= 1; --i) lista.push_back(pa.Vertices[i]);
        else
            for (int32_t i = 1; i <= pa.NVertices; ++i) lista.push_back(pa.Vertices[i]);
        std::vector<int32_t> otra;
        // The picked end of b has to come first. Adding 1, 8, 9 from its start to 3, 2, 1 gives 3,
        // 2, 1, 8, 9, with the shared point 1 kept once.
        if (Medida.Extremo_Inicial_Cercano == -1)
            for (int32_t i = 1; i <= pb.NVertices; ++i) otra.push_back(pb.Vertices[i]);
        else
            for (int32_t i = pb.NVertices; i >= 1; --i) otra.push_back(pb.Vertices[i]);
        for (size_t i = 0; i < otra.size(); ++i)
            if (i > 0 || lista.empty() || otra[i] != lista.back()) lista.push_back(otra[i]);
        auto& q = W.Poli_Datos[a];
        const int32_t n = int32_t(lista.size());
        q.Vertices.Redim_Preserve(n);
        for (int32_t i = 1; i <= n; ++i) q.Vertices[i] = lista[size_t(i - 1)];
        q.NVertices = n;
        const int16_t capa = int16_t(q.Capa);
        // The layer is stored per point, so a point shared with further polylines changes layer as
        // well.
        for (int32_t v : lista)
            if (v >= 1 && v <= W.NPuntos) W.PtoCapa[v] = capa;
        // Comes last because removing b shifts the later polylines down, and a would no longer be
        // the right index if it lay above b.
        Polilinea_Suprime(b, 0);
    });
}

void Pol_Cierra(int32_t p) {
    if (p < 1 || p > W.NPol) return;
    auto& pol = W.Poli_Datos[p];
    const int32_t n = pol.NVertices;
    // A single vertex is equal to itself and so counts as closed. The points 4, 7, 9 become 4, 7,
    // 9, 4.
    if (n < 1 || pol.Vertices[1] == pol.Vertices[n]) return;
    pol.Vertices.Redim_Preserve(n + 1);
    pol.Vertices[n + 1] = pol.Vertices[1];
    pol.NVertices = n + 1;
}

void Pol_Abrir_Cerrar(int32_t p, int16_t cerrar) {
    Guarda_Procedimiento(QStringLiteral("Polilínea Abrir Cerrar"), [&] {
        if (p < 1 || p > W.NPol) return;
        const auto& pol = std::as_const(W).Poli_Datos[p];
        const int32_t n = pol.NVertices;
        // Opening 4, 7, 9, 4 gives 4, 7, 9; with at least 3 vertices required, opening leaves no
        // fewer than 2.
        if (n < 3) return;
        const bool cerrada = pol.Vertices[1] == pol.Vertices[n];
        if (cerrar == -1) {
            if (!cerrada) Pol_Cierra(p);
        } else if (cerrada) {
            auto& q = W.Poli_Datos[p];
            q.NVertices = n - 1;
            q.Vertices.Redim_Preserve(n - 1);
        }
    });
}

void Puntos_Fusiona(int32_t queda, int32_t quita) {
    if (queda == quita || queda < 1 || quita < 1 || queda > W.NPuntos || quita > W.NPuntos) return;
    // All polyline vertices and triangle corners are redirected before the deletion, because
    // Sel_elimina removes a point together with the triangles that use it.
    for (int32_t p = 1; p <= W.NPol; ++p) {
        const auto& pol = std::as_const(W).Poli_Datos[p];
        for (int32_t i = 1; i <= pol.NVertices; ++i)
            if (pol.Vertices[i] == quita) W.Poli_Datos[p].Vertices[i] = queda;
    }
    for (int32_t t = 0; t <= W.NTri && t <= W.Tri1.Limite_Superior(); ++t) {
        if (std::as_const(W).Tri1[t] == quita) W.Tri1[t] = queda;
        if (std::as_const(W).Tri2[t] == quita) W.Tri2[t] = queda;
        if (std::as_const(W).Tri3[t] == quita) W.Tri3[t] = queda;
    }
    auto& s = Seleccion;
    // The user's selection is replaced by the single point to delete.
    s.NSelPol = s.NSelTex = s.NSelTri = 0;
    s.SelPto.Redim(1);
    s.SelPto[1] = quita;
    s.NSelPto = 1;
    Sel_elimina(1, 0, 0, 0);
}

bool Pol_Esquina_Une(int32_t d1, int32_t e1, int32_t d2, int32_t e2) {
    const Trabajo& w = W;
    double x = 0, y = 0;
    if (!Cruce_Rectas(w.PtoX[d1], w.PtoY[d1], w.PtoX[e1], w.PtoY[e1], w.PtoX[d2], w.PtoY[d2], w.PtoX[e2],
                      w.PtoY[e2], x, y))
        return false;
    W.PtoX[e1] = x, W.PtoY[e1] = y;
    W.PtoX[e2] = x, W.PtoY[e2] = y;
    // The two ends become one point when they meet in space too; nothing else is merged.
    if (e1 != e2 && std::fabs(w.PtoZ[e1] - w.PtoZ[e2]) <= 0.0001) Puntos_Fusiona(std::min(e1, e2), std::max(e1, e2));
    return true;
}

} // namespace qlm
