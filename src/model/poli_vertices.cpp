/*
 * Edits the vertex lists of polylines in the drawing W, with the vertices at 1..NVertices.
 * Pol_Toma stores the picked polyline in Inter.Pol_Edita, and Pol_Inserta_Punto reads it back from
 * there together with Medida.Extremo_Inicial_Cercano, so both must be set before an end insertion;
 * Pol_Inserta_Punto2 gets its polyline and segment as arguments instead. An insertion grows the
 * array by one, shifts the later vertices and raises NVertices last.
 */
#include "model/poli_vertices.h"

#include "model/captura_punto.h"
#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "model/vista_servicios.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "model/poli_barra.h"
#include "view/poli_edicion_estado.h"
#include "model/rototraslacion.h"
#include "model/puntos_renumera.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"

namespace qlm {

void Poli_Edicion_Termina() {
    Poli_Edicion.Rayo_Visible = 0;
    Medida.Pol_Actual_Indice = 0;
    Barra_Poli_Termina();
    Captura_Datos.Activa = false;
}

// With n = 5, segment k = 3 gives 2 >= 2 and so the start (-1), while k = 4 gives 1 >= 3, false,
// and so the end (0).
int16_t Pol_Extremo_Regla(int32_t n, int32_t k) { return n - k >= k - 1 ? -1 : 0; }

void Pol_Toma(int32_t pol) {
    Inter.Pol_Edita = pol;
    Medida.Pol_Actual_Indice = pol;
}

int16_t Pol_Extremo_Elegido(int32_t pol, int32_t k, double x, double y) {
    const Trabajo& w = W;
    const auto& p = w.Poli_Datos[pol];
    // On two vertices the only segment is k = 2 and the rule would answer 0 wherever the click
    // fell, so that case is decided by distance.
    if (p.NVertices != 2) return Pol_Extremo_Regla(p.NVertices, k);
    // The click lies in the picture: the ends are compared where they are drawn (in the 3D view,
    // their projections).
    const int32_t a = p.Vertices[1], b = p.Vertices[2];
    const auto& X = PtoX_Vista();
    const auto& Y = PtoY_Vista();
    const double d1 = Distancia_Puntos(x, y, X[a], Y[a]);
    const double d2 = Distancia_Puntos(x, y, X[b], Y[b]);
    return d1 < d2 ? -1 : 0;
}

void Pol_Inserta_Punto(int32_t punto, double x, double y) {
    Guarda_Procedimiento(QStringLiteral("inserta punto en Polilinea"), [&] {
        const int32_t pol = Inter.Pol_Edita;
        // Tested before a point is made, so an invalid pick leaves no stray point behind.
        if (pol < 1 || pol > W.NPol) return;
        if (punto == 0) {
            Punto_crea(QString(), x, y, 0, QStringLiteral("Pol_i"), std::as_const(W).Poli_Datos[pol].Capa);
            // Punto_crea appends, so the new point's index is the count after the call.
            punto = W.NPuntos;
        }
        auto& p = W.Poli_Datos[pol];
        const int32_t n = p.NVertices;
        p.Vertices.Redim_Preserve(n + 1);
        if (Medida.Extremo_Inicial_Cercano == -1) {
            // Runs from the top down so that no vertex is overwritten before it is moved: 7, 8, 9
            // with new point 4 becomes 4, 7, 8, 9.
            for (int32_t i = n; i >= 1; --i) p.Vertices[i + 1] = p.Vertices[i];
            p.Vertices[1] = punto;
        } else {
            p.Vertices[n + 1] = punto;
        }
        p.NVertices = n + 1;
        Vista_Dibuja_Polilineas();
    });
}

void Pol_Inserta_Punto2(int32_t punto, double x, double y, int32_t pol, int32_t a, int32_t b) {
    Guarda_Procedimiento(QStringLiteral("inserta punto en Polilinea"), [&] {
        if (pol < 1 || pol > W.NPol) return;
        // Here an index outside 1..NPuntos counts as no point too, not just 0.
        if (punto < 1 || punto > W.NPuntos) {
            Punto_crea(QString(), x, y, 0, QStringLiteral("Pol_i"), std::as_const(W).Poli_Datos[pol].Capa);
            punto = W.NPuntos;
        }
        const auto& p = std::as_const(W).Poli_Datos[pol];
        const int32_t n = p.NVertices;
        int32_t j = 0;
        // The pair is matched in stored order: a segment held as b, a is not found, so a and b
        // must follow the polyline's direction.
        for (int32_t i = 1; i < n; ++i)
            if (p.Vertices[i] == a && p.Vertices[i + 1] == b) {
                j = i;
                break;
            }
        if (j > 0) {
            auto& q = W.Poli_Datos[pol];
            q.Vertices.Redim_Preserve(n + 1);
            // Only the vertices after j move up. In 4, 7, 9 with the pair (4, 7), j is 1, 9 and 7
            // move to 4 and 3, and the new point takes 2.
            for (int32_t i = n; i > j; --i) q.Vertices[i + 1] = q.Vertices[i];
            q.Vertices[j + 1] = punto;
            q.NVertices = n + 1;
        }
        Vista_Dibuja_Polilineas();
    });
}

void Pol_Quita_Vertice_Dibuja(int32_t p) {
    Quita_pto_de_Pol(p);
    Dibuja_1(0);
}

void Pol_Quita_punto(double x, double y) {
    QString lista;
    const int32_t k = Pto_Cercano(x, y, lista, 0);
    if (k >= 1) Pol_Quita_Vertice_Dibuja(k);
}

void Marca_Pol(int32_t pol, int16_t redibuja) {
    auto& s = Seleccion;
    s.SelPol.Redim(1);
    s.SelPol[1] = pol;
    s.NSelPol = 1;
    if (redibuja == -1) Dibuja();
}

void Recorta_Vertice_Nuevo(int32_t& cuenta, const QString& numero, double x, double y, double z,
                           const QString& codigo, const QString& texto, int32_t capa) {
    Punto_crea(numero, x, y, z, codigo, capa);
    // The text is not among Punto_crea's arguments, so it is set afterwards on the point just
    // appended.
    W.PtoTxt[W.NPuntos] = texto;
    cuenta = W.NPuntos;
}

} // namespace qlm
