#include "terrain/mdt_triangulo.h"
#include "view/triangulos_indice.h"

#include "work/sel_indices.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/z_interpola.h"
#include "view/puntos_en_paso.h"
#include "platform/dialogos.h"
#include "view/mdt_tocado.h"
#include "view/redibujo_ligero.h"

#include <vector>

namespace qlm {

void MDT_Tri_Anade() {
    Trabajo& w = W;
    // Without any triangle the first one takes slot 0, as the model's clean-up would leave it;
    // a blank slot below it would be compacted away later and make that a change of its own.
    const bool vacio = w.NTri < 0 || w.Tri1.Limite_Superior() < 0 || w.Tri2.Limite_Superior() < 0 ||
                       w.Tri3.Limite_Superior() < 0 || (w.NTri == 0 && (w.Tri1[0] < 1 || w.Tri2[0] < 1 || w.Tri3[0] < 1));
    w.NTri = vacio ? 0 : w.NTri + 1;
    w.Tri1.Redim_Preserve(w.NTri);
    w.Tri2.Redim_Preserve(w.NTri);
    w.Tri3.Redim_Preserve(w.NTri);
    w.Tri1[w.NTri] = w.Tri2[w.NTri] = w.Tri3[w.NTri] = 0;
}

void MDT_Crea_Triangulo(int32_t a, int32_t b, int32_t c, int16_t sin_redibujo) {
    Guarda_Procedimiento(QStringLiteral("MDT:crear triangulo "), [&] {
        const QString titulo = QStringLiteral("Crear triángulo");
        const int32_t v[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            if (v[k] >= 1 && v[k] <= W.NPuntos) continue;
            MsgBox(QStringLiteral("El vertice") + QString::number(k + 1) + QStringLiteral("= ") + QString::number(v[k]) +
                       QStringLiteral(" no es válido tiene que ser un nº entero entre 1 y") + QString::number(W.NPuntos),
                   msg::Critico, titulo);
            return;
        }
        if (a == b || b == c || a == c) {
            MsgBox(QStringLiteral("No puede haber puntos repetidos"), msg::Critico, titulo);
            return;
        }
        MDT_Tri_Anade();
        Trabajo& w = W;
        w.Tri1[w.NTri] = a;
        w.Tri2[w.NTri] = b;
        w.Tri3[w.NTri] = c;
        w.Ver_Flags.Terreno.Curvas_Metodo = 1;
        w.Ver_Flags.Terreno.MDT_Ver = 1;
        if (sin_redibujo == 0) Dibuja_1(0);
    });
}

namespace {

// The model's height at (x, y) on triangle t.
double cota_en(int32_t t, double x, double y) {
    const Trabajo& w = W;
    const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
    return Z_Interpola_Tramo(w.PtoX[a], w.PtoY[a], w.PtoZ[a], w.PtoX[b], w.PtoY[b], w.PtoZ[b], w.PtoX[c], w.PtoY[c],
                             w.PtoZ[c], x, y);
}

} // namespace

void MDT_pto_inserta(int32_t& p, double x, double y) {
    Guarda_Procedimiento(QStringLiteral("MDT_pto_inserta"), [&] {
        // A model counts from one slot above 0.
        if (!Hay_Triangulos(W)) return;
        const bool nuevo = p < 1 || p > W.NPuntos;
        // Reads go through a constant reference: a read through a writable one would copy arrays
        // shared with the grids.
        const Trabajo& cw = W;
        if (!nuevo) {
            x = cw.PtoX[p];
            y = cw.PtoY[p];
        }
        // Nothing is made off the model.
        const int32_t t = MDT_tocado(x, y, 0);
        if (t < 0) return;
        Trabajo& w = W;
        const int32_t v[3] = {cw.Tri1[t], cw.Tri2[t], cw.Tri3[t]};
        // The triangle grids, up to date after the search, follow this edit of a few triangles
        // instead of being built again over the whole model for the next point.
        const bool indice = Triangulos_Indice_Al_Dia();
        std::vector<int32_t> cambiados;
        auto avisa = [&] {
            if (indice) Triangulos_Indice_Cambia(cambiados);
        };
        // A corner of the triangle is in the model already.
        for (int32_t c : v)
            if (c == p || (cw.PtoX[c] == x && cw.PtoY[c] == y)) return;
        const double z = cota_en(t, x, y);
        // The point and the triangles it splits are a step of the undo ring (the points of one
        // command as one), written where the arrays are.
        Edicion_En_Paso paso;
        if (nuevo) {
            // Index 0 is the scratch point: a click that found no point makes a new one.
            Punto_crea(QString(), x, y, 0, QStringLiteral("I"), 0);
            p = W.NPuntos;
        }
        if (cw.PtoZ[p] != z) paso.Punto(p), w.PtoZ[p] = z;
        // On a side: both triangles of that side are split in two, so no triangle is left with a
        // corner in the middle of its side.
        auto orienta = [&](int32_t a, int32_t b) {
            return (cw.PtoX[b] - cw.PtoX[a]) * (y - cw.PtoY[a]) - (cw.PtoY[b] - cw.PtoY[a]) * (x - cw.PtoX[a]);
        };
        for (int k = 0; k < 3; ++k) {
            const int32_t u = v[k], s = v[(k + 1) % 3];
            if (orienta(u, s) != 0) continue;
            auto parte = [&](int32_t tri) {
                Arreglo<int32_t>* T[3] = {&w.Tri1, &w.Tri2, &w.Tri3};
                int iu = -1, is = -1;
                for (int j = 0; j < 3; ++j) {
                    if ((*T[j])[tri] == u) iu = j;
                    if ((*T[j])[tri] == s) is = j;
                }
                paso.Triangulo(tri);
                w.NTri += 1;
                w.Tri1.Redim_Preserve(w.NTri), w.Tri2.Redim_Preserve(w.NTri), w.Tri3.Redim_Preserve(w.NTri);
                for (int j = 0; j < 3; ++j) (*T[j])[w.NTri] = j == iu ? p : (*T[j])[tri];
                (*T[is])[tri] = p;
                cambiados.push_back(tri);
                cambiados.push_back(w.NTri);
            };
            int32_t vecino = -1;
            for (int32_t desde = 0;;) {
                const int32_t q = MDT_tocado(x, y, desde);
                if (q < 0) break;
                desde = q + 1;
                if (q == t) continue;
                const int32_t c[3] = {cw.Tri1[q], cw.Tri2[q], cw.Tri3[q]};
                if ((c[0] == u || c[1] == u || c[2] == u) && (c[0] == s || c[1] == s || c[2] == s)) {
                    vecino = q;
                    break;
                }
            }
            if (indice) Triangulos_Indice_Suelta();
            parte(t);
            if (vecino >= 0) parte(vecino);
            avisa();
            return;
        }
        const int32_t a = v[0], b = v[1], c = v[2];
        if (indice) Triangulos_Indice_Suelta();
        paso.Triangulo(t);
        w.NTri += 2;
        w.Tri1.Redim_Preserve(w.NTri);
        w.Tri2.Redim_Preserve(w.NTri);
        w.Tri3.Redim_Preserve(w.NTri);
        const int32_t n = w.NTri;
        w.Tri1[n - 1] = a, w.Tri2[n - 1] = c, w.Tri3[n - 1] = p;
        w.Tri1[n] = b, w.Tri2[n] = c, w.Tri3[n] = p;
        w.Tri1[t] = a, w.Tri2[t] = b, w.Tri3[t] = p;
        cambiados = {t, n - 1, n};
        avisa();
    });
}

void MDT_Pol_Proyecta(int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("MDT_Pol_Proyecta"), [&] {
        if (!Hay_Triangulos(W) || pol < 1 || pol > W.NPol) return;
        Trabajo& w = W;
        const Poli_Datos& d = w.Poli_Datos[pol];
        for (int32_t i = 1; i <= d.NVertices; ++i) {
            const int32_t k = d.Vertices[i];
            int16_t fuera = 0;
            const double z = MDT_Cota_Punto(w.PtoX[k], w.PtoY[k], fuera);
            if (fuera == 0) w.PtoZ[k] = z;
        }
    });
}

} // namespace qlm
