#include "model/solidos_quita.h"

#include "model/solidos.h"

#include <algorithm>
#include <set>

namespace qlm {

namespace {

bool capa_encendida_quita(const Trabajo& w, int32_t capa) {
    return capa >= 0 && capa <= w.NCapas && capa <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[capa].Activa == -1;
}

bool punto_valido_quita(const Trabajo& w, int32_t p) { return p >= 1 && p <= w.NPuntos; }

bool es_bim_quita(const Trabajo& w, int32_t p) {
    return punto_valido_quita(w, p) && p <= w.PtoCod.Limite_Superior() && w.PtoCod[p] == Codigo_BIM;
}

bool punto_encendido_quita(const Trabajo& w, int32_t p) {
    return punto_valido_quita(w, p) && p <= w.PtoCapa.Limite_Superior() && capa_encendida_quita(w, w.PtoCapa[p]);
}

// The vertices 1..n of polyline i that its vertex array holds.
template <class F>
void vertices_quita(const Trabajo& w, int32_t i, F&& f) {
    const Poli_Datos& p = w.Poli_Datos[i];
    const auto v = p.Vertices.Datos();
    for (int32_t k = 1; k <= p.NVertices && size_t(k) < v.size(); ++k) f(v[size_t(k)]);
}

int32_t tipo_quita(const Trabajo& w, int32_t i) {
    const auto v = w.Poli_Datos[i].Vertices.Datos();
    return v.empty() ? 0 : v[0];
}

// A face of a solid on a layer that is on.
bool cara_visible_quita(const Trabajo& w, int32_t i) {
    return tipo_quita(w, i) == Tipo_Cara_Solido && capa_encendida_quita(w, w.Poli_Datos[i].Capa);
}

int32_t polilineas_quita(const Trabajo& w) { return std::min(w.NPol, w.Poli_Datos.Limite_Superior()); }

} // namespace

bool Punto_BIM_Visible(const Trabajo& w, int32_t p) { return es_bim_quita(w, p) && punto_encendido_quita(w, p); }

Objetos_3D Objetos_3D_Todos(const Trabajo& w) {
    Objetos_3D r;
    for (int32_t i = 1; i <= w.NPuntos; ++i)
        if (Punto_BIM_Visible(w, i)) r.puntos.push_back(i);
    if (r.puntos.empty()) return r;
    const int32_t np = polilineas_quita(w);
    for (int32_t i = 1; i <= np; ++i) {
        if (!capa_encendida_quita(w, w.Poli_Datos[i].Capa)) continue;
        bool usa = false;
        vertices_quita(w, i, [&](int32_t v) { usa = usa || es_bim_quita(w, v); });
        if (usa) r.polilineas.push_back(i);
    }
    return r;
}

Objeto_3D Objeto_3D_Reune(const Trabajo& w, int32_t pol, int32_t a, int32_t b) {
    Objeto_3D r;
    const int32_t np = polilineas_quita(w);
    if (pol < 1 || pol > np) return r;
    std::vector<char> punto(size_t(std::max(w.NPuntos, 0)) + 1, 0), cara(size_t(np) + 1, 0);
    std::vector<int32_t> cola;
    auto marca_bim = [&](int32_t i) {
        vertices_quita(w, i, [&](int32_t v) {
            if (es_bim_quita(w, v) && !punto[size_t(v)]) punto[size_t(v)] = 1, cola.push_back(v);
        });
    };
    // The start: the picked polyline, or the faces through the picked segment in turn. Each
    // candidate is tried once, so two faces without "BIM" points that share an end cannot send
    // the search round between them.
    std::set<int32_t> probadas{pol};
    int32_t p = pol;
    for (;;) {
        marca_bim(p);
        if (!cola.empty()) break;
        int32_t otra = 0;
        for (int32_t i = 1; i <= np && otra == 0; ++i) {
            if (i == p || !cara_visible_quita(w, i)) continue;
            vertices_quita(w, i, [&](int32_t v) {
                if (v != 0 && (v == a || v == b)) otra = i;
            });
        }
        if (otra == 0 || !probadas.insert(otra).second) return r;
        p = otra;
    }
    r.inicio = p;
    // The faces on layers that are on, by the points they use.
    std::vector<int32_t> desde(size_t(std::max(w.NPuntos, 0)) + 2, 0), lista;
    for (int32_t i = 1; i <= np; ++i)
        if (cara_visible_quita(w, i))
            vertices_quita(w, i, [&](int32_t v) {
                if (punto_valido_quita(w, v)) ++desde[size_t(v) + 1];
            });
    for (size_t k = 1; k < desde.size(); ++k) desde[k] += desde[k - 1];
    lista.resize(size_t(desde.back()));
    std::vector<int32_t> lleno(desde.begin(), desde.end() - 1);
    for (int32_t i = 1; i <= np; ++i)
        if (cara_visible_quita(w, i))
            vertices_quita(w, i, [&](int32_t v) {
                if (punto_valido_quita(w, v)) lista[size_t(lleno[size_t(v)]++)] = i;
            });
    // A reached point whose layer is on takes every face through it; a face taken brings its
    // "BIM" vertices, whatever their layers.
    for (size_t k = 0; k < cola.size(); ++k) {
        const int32_t v = cola[k];
        if (!punto_encendido_quita(w, v)) continue;
        for (int32_t j = desde[size_t(v)]; j < desde[size_t(v) + 1]; ++j) {
            const int32_t f = lista[size_t(j)];
            if (cara[size_t(f)]) continue;
            cara[size_t(f)] = 1;
            marca_bim(f);
        }
    }
    for (int32_t i = 1; i <= np; ++i)
        if (cara[size_t(i)]) r.caras.push_back(i);
    for (int32_t i = 1; i <= w.NPuntos; ++i)
        if (punto[size_t(i)]) r.puntos.push_back(i);
    return r;
}

} // namespace qlm
