// Point edits that keep the pickers' grids in step (see Edicion_Puntos in sel_indices.h).
#include "commands/busca_polilinea.h"
#include "commands/busca_triangulo.h"
#include "work/sel_indices.h"

#include <algorithm>

namespace qlm {

namespace {

// A grid follows the arrays when its copies hold what they hold (see Copia_Vigente: shared
// storage, or equal contents, after which the copy shares again).
bool sigue(Cache_Puntos& c) {
    // Cheap tests come first: an empty grid or a changed count settles it before Copia_Vigente may
    // have to compare whole arrays.
    const Trabajo& w = W;
    return !c.rejilla.Vacia() && c.n == w.NPuntos && c.ncapas == w.NCapas && Copia_Vigente(c.X, w.PtoX) &&
           Copia_Vigente(c.Y, w.PtoY) && Copia_Vigente(c.Capa, w.PtoCapa);
}

bool sigue(Cache_Polilineas& c) {
    const Trabajo& w = W;
    // The vertex lists are compared along with the coordinates, since an edited list moves a
    // polyline's boxes even when no point has moved.
    return c.sana && !c.rejilla.Vacia() && c.npol == w.NPol && c.npuntos == w.NPuntos && Copia_Vigente(c.X, w.PtoX) &&
           Copia_Vigente(c.Y, w.PtoY) && Copia_Vigente(c.Pol, w.Poli_Datos);
}

bool sigue(Cache_Triangulos& c) {
    const Trabajo& w = W;
    return !c.cajas.Vacia() && c.ntri == w.NTri && c.npuntos == w.NPuntos && Copia_Vigente(c.X, w.PtoX) &&
           Copia_Vigente(c.Y, w.PtoY) && Copia_Vigente(c.T1, w.Tri1) && Copia_Vigente(c.T2, w.Tri2) &&
           Copia_Vigente(c.T3, w.Tri3);
}

// Drops a grid (rebuilt at its next use); the count of builds goes on.
template <class Cache>
void suelta(Cache& c) {
    // Taken before the reset, because assigning an empty Cache would set the count back as well.
    const int32_t hechas = c.construcciones;
    c = Cache{};
    c.construcciones = hechas;
}

bool tiene_vertice(const Poli_Datos& pol, int32_t i) {
    const auto v = pol.Vertices.Datos();
    // Entry 0 holds the polyline's type, not a point, so the search starts at 1. It ends at
    // NVertices or at the end of the stored list, whichever comes first.
    for (int32_t j = 1; j <= pol.NVertices && size_t(j) < v.size(); ++j)
        if (v[j] == i) return true;
    return false;
}

} // namespace

// Opens a point edit: call it before writing to the arrays, then Movido, Anadidos or Renumerados
// for what changed, then Termina. Builds running aside are waited for first, so none is under way
// while the grids are changed. The flags returned say which grids still followed; the later calls
// skip or drop the others.
Edicion_Puntos Edicion_Puntos_Empieza() {
    Edicion_Puntos e;
    auto& I = Indices;
    Puntos_Indice_Espera_Aparte();
    Triangulos_Indice_Espera_Aparte();
    e.puntos = sigue(I.Puntos);
    e.polilineas = sigue(I.Polilineas);
    e.triangulos = sigue(I.Triangulos);
    // Letting go of the copies of the point arrays lets the edit write in place; a grid that
    // does not follow would be rebuilt anyway.
    if (e.puntos) I.Puntos.X = {}, I.Puntos.Y = {}, I.Puntos.Capa = {};
    else suelta(I.Puntos);
    // The copy of the polyline list is kept, since moving a point changes coordinates and not
    // vertex lists.
    if (e.polilineas) I.Polilineas.X = {}, I.Polilineas.Y = {};
    else suelta(I.Polilineas);
    if (e.triangulos) I.Triangulos.X = {}, I.Triangulos.Y = {};
    else suelta(I.Triangulos);
    return e;
}

// Expects the new coordinates already in the arrays; (x0, y0) is the old place, where the grids
// still hold the boxes to be replaced.
void Edicion_Puntos_Movido(Edicion_Puntos& e, int32_t i, double x0, double y0) {
    const Trabajo& w = W;
    auto& I = Indices;
    if (e.puntos) {
        const Rejilla_Cajas::Caja c{i, w.PtoX[i], w.PtoY[i], w.PtoX[i], w.PtoY[i]};
        I.Puntos.rejilla.Cambia(i, {&c, 1});
    }
    // The polylines and triangles that use the point have a box holding its old place.
    if (e.polilineas) {
        auto& c = I.Polilineas;
        std::vector<int32_t> candidatos;
        // A failed query clears the flag, and Edicion_Puntos_Termina then drops the grid instead
        // of keeping one that is partly updated.
        e.polilineas = c.rejilla.Consulta(x0, y0, x0, y0, candidatos);
        std::vector<Rejilla_Cajas::Caja> cajas;
        for (int32_t p : candidatos) {
            if (!e.polilineas) break;
            // The query returns whatever has a box over the old place; only polylines that really
            // have the point as a vertex are boxed again.
            if (p < 1 || p > w.NPol || !tiene_vertice(w.Poli_Datos[p], i)) continue;
            cajas.clear();
            e.polilineas = Polilinea_Cajas(w, p, cajas);
            c.rejilla.Cambia(p, cajas);
        }
    }
    if (e.triangulos) {
        auto& c = I.Triangulos;
        std::vector<int32_t> candidatos;
        e.triangulos = c.cajas.Consulta(x0, y0, x0, y0, candidatos);
        for (int32_t t : candidatos) {
            if (!e.triangulos) break;
            // Triangle numbers run from 0 to NTri, unlike points and polylines, which start at 1.
            if (t < 0 || t > w.NTri || (w.Tri1[t] != i && w.Tri2[t] != i && w.Tri3[t] != i)) continue;
            Rejilla_Cajas::Caja caja, centro;
            const bool vale = Triangulo_Cajas(t, caja, centro);
            // A triangle that yields no box is given an empty list, which takes its old boxes out.
            // Both grids change together so that they keep describing the same triangles.
            c.cajas.Cambia(t, {&caja, vale ? 1u : 0u});
            c.centros.Cambia(t, {&centro, vale ? 1u : 0u});
        }
    }
}

void Edicion_Puntos_Anadidos(Edicion_Puntos& e, int32_t desde) {
    const Trabajo& w = W;
    if (!e.puntos) return;
    auto& c = Indices.Puntos;
    // Point 0 is not indexed. Once the grid is saturated the rest is skipped, because
    // Edicion_Puntos_Termina will drop it anyway.
    for (int32_t k = std::max(desde, 1); k <= w.NPuntos && !c.rejilla.Saturada(); ++k) {
        const Rejilla_Cajas::Caja b{k, w.PtoX[k], w.PtoY[k], w.PtoX[k], w.PtoY[k]};
        c.rejilla.Cambia(k, {&b, 1});
        if (w.PtoCapa[k] > w.NCapas) c.malos.push_back(k);
    }
}

void Edicion_Puntos_Renumerados(Edicion_Puntos& e, std::span<const int32_t> nuevo_punto,
                                std::span<const int32_t> nuevo_triangulo) {
    auto& I = Indices;
    if (e.puntos) {
        I.Puntos.rejilla.Renumera(nuevo_punto, 0);
        auto& m = I.Puntos.malos;
        // The table goes from old number to new, with 0 for a point that is gone; a number past
        // its end counts as gone too. The zeros are then erased from the list.
        for (int32_t& k : m) k = size_t(k) < nuevo_punto.size() ? nuevo_punto[size_t(k)] : 0;
        std::erase(m, 0);
    }
    // The polyline grid is not renumbered: it is dropped at the end and rebuilt at its next use.
    e.polilineas = false;
    if (e.triangulos && !nuevo_triangulo.empty()) {
        // Here -1 means removed, since 0 is a valid triangle number.
        I.Triangulos.cajas.Renumera(nuevo_triangulo, -1);
        I.Triangulos.centros.Renumera(nuevo_triangulo, -1);
    } else {
        e.triangulos = false;
    }
}

// Closes the edit: each grid that still follows takes fresh copies of the arrays and counts, so
// the next sigue accepts it. A grid that lost step or became saturated is dropped.
void Edicion_Puntos_Termina(const Edicion_Puntos& e) {
    const Trabajo& w = W;
    auto& I = Indices;
    if (e.puntos && !I.Puntos.rejilla.Saturada()) {
        auto& c = I.Puntos;
        c.X = w.PtoX, c.Y = w.PtoY, c.Capa = w.PtoCapa;
        c.n = w.NPuntos, c.ncapas = w.NCapas;
    } else {
        suelta(I.Puntos);
    }
    if (e.polilineas && !I.Polilineas.rejilla.Saturada()) {
        auto& c = I.Polilineas;
        c.X = w.PtoX, c.Y = w.PtoY, c.Pol = w.Poli_Datos;
        c.npol = w.NPol, c.npuntos = w.NPuntos;
    } else {
        suelta(I.Polilineas);
    }
    if (e.triangulos && !I.Triangulos.cajas.Saturada() && !I.Triangulos.centros.Saturada()) {
        auto& c = I.Triangulos;
        c.X = w.PtoX, c.Y = w.PtoY, c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
        c.ntri = w.NTri, c.npuntos = w.NPuntos;
    } else {
        suelta(I.Triangulos);
    }
}

bool Edicion_Triangulos_Empieza() {
    Triangulos_Indice_Espera_Aparte();
    auto& c = Indices.Triangulos;
    const bool seguia = sigue(c);
    // Only the corner arrays are let go: this edit changes triangles, so the coordinate copies
    // stay shared.
    if (seguia) c.T1 = {}, c.T2 = {}, c.T3 = {};
    else suelta(c);
    return seguia;
}

void Edicion_Triangulos_Termina(bool seguia, std::span<const int32_t> cambiados) {
    const Trabajo& w = W;
    auto& c = Indices.Triangulos;
    if (!seguia) return;
    for (int32_t t : cambiados) {
        if (c.cajas.Saturada() || c.centros.Saturada()) break;
        Rejilla_Cajas::Caja caja, centro;
        // A number past NTri, as after a removal, gets no boxes: with NTri down from 10 to 9,
        // entry 10 is emptied.
        const bool vale = t >= 0 && t <= w.NTri && Triangulo_Cajas(t, caja, centro);
        c.cajas.Cambia(t, {&caja, vale ? 1u : 0u});
        c.centros.Cambia(t, {&centro, vale ? 1u : 0u});
    }
    if (c.cajas.Saturada() || c.centros.Saturada()) {
        suelta(c);
        return;
    }
    c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.ntri = w.NTri;
}

void Punto_Coloca(int32_t i, double x, double y) {
    Trabajo& w = W;
    // The grids hold points 1 to NPuntos, so an entry outside that range is written without
    // touching them.
    if (i < 1 || i > w.NPuntos) {
        w.PtoX[i] = x;
        w.PtoY[i] = y;
        return;
    }
    Edicion_Puntos e = Edicion_Puntos_Empieza();
    const double x0 = w.PtoX[i], y0 = w.PtoY[i];
    w.PtoX[i] = x;
    w.PtoY[i] = y;
    Edicion_Puntos_Movido(e, i, x0, y0);
    Edicion_Puntos_Termina(e);
}

} // namespace qlm
