/*
 * Removes a point from a drawing and closes the gap it leaves in the numbering, in three separate
 * kernels for triangles, polylines and point arrays, with guarded wrappers that run them on the
 * active drawing W. None of the kernels calls the others, so a caller must run all three for the
 * numbering to stay consistent. The height-zero command takes another path: it fills the shared
 * Seleccion and hands the deletion to Sel_elimina.
 */
#include "model/puntos_renumera.h"
#include "work/orden_servicios.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "work/limpieza.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/redibujo_ligero.h"
#include "work/vista.h"

#include <vector>

namespace qlm {

namespace {

// On is stored as -1; a layer number outside the array counts as off.
bool capa_activa(const Trabajo& t, int32_t capa) {
    return capa >= 0 && capa <= t.Capa_Datos.Limite_Superior() && t.Capa_Datos[capa].Activa == -1;
}

} // namespace

void Triangulos_Quita_Punto(Trabajo& t, int32_t p) {
    if (!Hay_Triangulos(t.NTri, t.Tri1, t.Tri2, t.Tri3)) return;
    Arreglo<int32_t> a, b, c;
    a.Redim(t.NTri), b.Redim(t.NTri), c.Redim(t.NTri);
    int32_t k = -1;
    // Taking out p = 5 turns triangle 4, 6, 9 into 4, 5, 8.
    const auto baja = [p](int32_t v) { return v > p ? v - 1 : v; };
    for (int32_t j = 0; j <= t.NTri; ++j) {
        const int32_t v1 = t.Tri1[j], v2 = t.Tri2[j], v3 = t.Tri3[j];
        if (v1 == p || v2 == p || v3 == p) continue;
        ++k;
        a[k] = baja(v1), b[k] = baja(v2), c[k] = baja(v3);
    }
    if (k >= 0) {
        a.Redim_Preserve(k), b.Redim_Preserve(k), c.Redim_Preserve(k);
    } else {
        a.Erase(), b.Erase(), c.Erase();
    }
    t.Tri1 = a, t.Tri2 = b, t.Tri3 = c;
    t.NTri = k;
}

void Polilineas_Quita_Punto(Trabajo& t, int32_t p, bool renumera, bool solo_activas) {
    if (t.NPol < 1) return;
    for (int32_t i = 1; i <= t.NPol; ++i) {
        auto& pol = t.Poli_Datos[i];
        const int32_t n = pol.NVertices;
        // A polyline skipped here keeps its vertices; the second loop still drops it if it has
        // fewer than 2.
        if (solo_activas && (!capa_activa(t, pol.Capa) || n < 2)) continue;
        Arreglo<int32_t> v;
        v.Redim(std::max(n, 0));
        if (n > 0) v[0] = pol.Vertices[0];
        int32_t m = 0;
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t x = pol.Vertices[k];
            if (x == p) continue;
            // With p = 5 the vertices 3, 5, 8 become 3, 7 when renumera is set and 3, 8 when it is
            // not.
            v[++m] = (renumera && x > p) ? x - 1 : x;
        }
        if (m < 2) m = 0;
        v.Redim_Preserve(m);
        pol.Vertices = v;
        pol.NVertices = m;
    }
    Arreglo<qlm::Poli_Datos> quedan;
    quedan.Redim(t.NPol);
    int32_t k = 0;
    for (int32_t i = 1; i <= t.NPol; ++i)
        if (t.Poli_Datos[i].NVertices > 1) quedan[++k] = t.Poli_Datos[i];
    quedan.Redim_Preserve(k);
    t.Poli_Datos = quedan;
    t.NPol = k;
}

void Puntos_Quita_Punto(Trabajo& t, int32_t p) {
    if (p < 1 || p > t.NPuntos) return;
    // The second texts may be shorter than the other arrays.
    t.PtoTxt.Redim_Preserve(t.NPuntos);
    // Moves the values above p down one slot. It uses NPuntos as the old count, so the count is
    // lowered only after all seven arrays are done.
    const auto corre = [&](auto& a) {
        for (int32_t d = p; d < t.NPuntos; ++d) a[d] = a[d + 1];
        a.Redim_Preserve(t.NPuntos - 1);
    };
    corre(t.PtoX), corre(t.PtoY), corre(t.PtoZ), corre(t.PtoNum), corre(t.PtoCod), corre(t.PtoTxt), corre(t.PtoCapa);
    --t.NPuntos;
}

void MDT_elimina_con_pto(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("MDT elimina con pto"), [&] { Triangulos_Quita_Punto(W, p); });
}

void Elimina_pto_de_Pol(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Elimina pto de Pol"), [&] { Polilineas_Quita_Punto(W, p, true, false); });
}

void Elimina_Punto_solo(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Elimina_Punto_solo"), [&] { Puntos_Quita_Punto(W, p); });
}

// The point stays in the drawing, so indices above it are not lowered.
void Quita_pto_de_Pol(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Quita pto de Pol"), [&] { Polilineas_Quita_Punto(W, p, false, true); });
}

void Quita_ptos_con_Z0(int16_t& hecho) {
    Guarda_Procedimiento(QStringLiteral("Quita ptos con Z=0"), [&] {
        std::vector<int32_t> lista;
        // If points go one at a time in this order, a deletion does not shift the indices still
        // waiting.
        for (int32_t j = W.NPuntos; j >= 1; --j)
            if (W.PtoZ[j] == 0.0 && capa_activa(W, W.PtoCapa[j])) lista.push_back(j);
        if (lista.empty()) {
            MsgBox(QStringLiteral("No hay puntos en 2D o con cota = 0.000"), msg::Ok | msg::Informacion,
                   QStringLiteral("Eliminar puntos en 2D"));
            return;
        }
        const int r = MsgBox(QStringLiteral("Se eliminran ") + QString::number(lista.size()) +
                                 QStringLiteral(" puntos en capas activas \n¿Quieres continuar?"),
                             msg::SiNoCancelar | msg::Critico, QStringLiteral("Eliminar puntos a cota 0:"));
        if (r != msg::RespSi) return;
        // Set only after the user agrees, so with no points found or a refusal hecho keeps the
        // caller's value.
        hecho = -1;
        Ventana().Progreso_Rango(0, W.NPuntos);
        Ventana().Progreso_Ver(true);
        Ventana().Puntero_Espera(true);
        // This replaces whatever points were selected before; SelPto counts from 1, the list from
        // 0.
        auto& s = Seleccion;
        s.SelPto.Redim(int32_t(lista.size()));
        for (size_t i = 0; i < lista.size(); ++i) s.SelPto[int32_t(i) + 1] = lista[i];
        s.NSelPto = int32_t(lista.size());
        int32_t tri = 0;
        int16_t redibuja = 0;
        Sel_elimina(1, 0, 0, tri, redibuja);
        Vista.Capas_Recontar = -1;
        Dibuja_1(0);
        Orden_Servicios().Orden_Termina(0);
        Ventana().Puntero_Espera(false);
        Ventana().Progreso_Ver(false);
    });
}

void Orden_Quita_ptos_con_Z0() {
    Ventana().Estado_Texto_Pon(QStringLiteral("Eliminando puntos Z=0..."));
    int16_t hecho = 0;
    Quita_ptos_con_Z0(hecho);
    if (hecho == -1) Borra_Curvado();
}

} // namespace qlm
