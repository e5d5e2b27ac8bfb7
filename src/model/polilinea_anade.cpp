/*
 * Builds a polyline from successive clicks. Polilinea_Clic_Sigue settles the number of the
 * polyline in progress, lets Polilinea_Haz append the segment between the two point indices held
 * in Inter, and then makes the second point the first of the next pair. Polilinea_Haz chooses
 * between a single segment and a run of consecutive point indices.
 */
#include "model/polilinea_anade.h"
#include "model/poli_barra.h"

#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/vista_servicios.h"

#include <cstdlib>

namespace qlm {

namespace {

// Polyline n exists afterwards (the table is grown, never shortened); false for n <= 0.
bool pol_asegura(int32_t n) {
    if (n <= 0) return false;
    if (n > W.NPol) W.NPol = n;
    // The array may already be longer than the count, so the two are checked separately.
    if (W.Poli_Datos.Limite_Superior() < n) W.Poli_Datos.Redim_Preserve(n);
    return true;
}

// Vertex array with room for count vertices after element 0 (the kind).
void vertices_para(Poli_Datos& p, int32_t cuenta) {
    if (p.Vertices.Limite_Superior() < cuenta) p.Vertices.Redim_Preserve(cuenta);
}

} // namespace

void Anade_puntos(int32_t n, int32_t a, int32_t b, int16_t capa) {
    Guarda_Procedimiento(QStringLiteral("Añade_puntos"), [&] {
        if (!pol_asegura(n)) return;
        Poli_Datos& p = W.Poli_Datos[n];
        if (p.NVertices <= 0) {
            vertices_para(p, 2);
            p.NVertices = 2;
            p.Vertices[1] = a;
            p.Vertices[2] = b;
        } else {
            if (a == b) return;
            const int32_t k = p.NVertices + 1;
            vertices_para(p, k);
            p.NVertices = k;
            // Slot k - 1 is the present last vertex and is overwritten, so a should equal it, as
            // it does in a chain of clicks. With 3 vertices, k is 4: a goes to 3 and b to 4.
            p.Vertices[k - 1] = a;
            p.Vertices[k] = b;
        }
        p.Capa = capa;
    });
}

void Anade_puntos_Secuencial(int32_t n, int32_t a, int32_t b, int16_t capa) {
    Guarda_Procedimiento(QStringLiteral("Añade_puntos Secuencial"), [&] {
        if (!pol_asegura(n)) return;
        const int32_t d = std::abs(b - a);
        if (d == 0) return;
        Poli_Datos& p = W.Poli_Datos[n];
        int32_t k = p.NVertices;
        if (k <= 0) {
            vertices_para(p, 1);
            p.Vertices[1] = a;
            k = 1;
        }
        vertices_para(p, k + d);
        const int32_t s = a < b ? 1 : -1;
        // From a = 5 to b = 8, d is 3 and 6, 7, 8 are added; from 8 to 5, s is -1 and 7, 6, 5 are
        // added.
        for (int32_t i = 1; i <= d; ++i) p.Vertices[k + i] = a + i * s;
        p.NVertices = k + d;
        p.Capa = capa;
    });
}

void Polilinea_Haz() {
    const int32_t n = Inter.Pol_Vertice_Nuevo;
    if (n == 0) return;
    if (W.CapaActual == 0) W.CapaActual = 1;
    if (Inter.Pol_Secuencial == -1)
        Anade_puntos_Secuencial(n, Inter.Pto1_Indice, Inter.Pto2_Indice, W.CapaActual);
    else
        Anade_puntos(n, Inter.Pto1_Indice, Inter.Pto2_Indice, W.CapaActual);
    Vista_Dibuja_Polilineas(n);
}

void Polilinea_Clic_Sigue() {
    auto& I = Inter;
    // The number is taken once, one past the count, and later clicks reuse it while it stays
    // nonzero.
    if (I.Pol_Vertice_Nuevo == 0) I.Pol_Vertice_Nuevo = W.NPol + 1;
    BPol().CargaBarra();
    Polilinea_Haz();
    // Must follow Polilinea_Haz, which still needs the old first point.
    I.Pto1_X = I.Pto2_X;
    I.Pto1_Y = I.Pto2_Y;
    I.Pto1_Indice = I.Pto2_Indice;
    I.Pto1_Pendiente = -1;
}

} // namespace qlm
