#include "view/redibujo_zona_curvas.h"

#include "core/estado.h"
#include "view/pinta_curvado.h"
#include "view/redibujo_zona.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace qlm {

namespace {

// The stored lines found by place: each line's box, and a grid over them all of the lines each
// cell's box meets. Made again when the set is no longer the one it was made for.
struct Indice_Curvas {
    Arreglo<Curva_Nivel> Curvas;           // the set it was made for (shared, at no cost)
    int32_t N = -1;
    std::vector<Caja_Mundo> Cajas;         // by line; empty for a line not drawn
    std::vector<int32_t> Sin_Lugar;        // lines with a vertex that is no place
    Caja_Mundo Todo;
    int Lado = 1;
    std::vector<std::vector<int32_t>> Celdas;

    int celda(double v, double a, double b) const {
        const double f = b > a ? (v - a) / (b - a) * Lado : 0;
        return std::clamp(std::isfinite(f) ? int(f) : 0, 0, Lado - 1);
    }
    bool Para(const Curvado_Datos& cd) const {
        return N == cd.NCurvas && (N == 0 || Curvas.Comparte_Con(cd.Curvas));
    }
    void Haz(const Curvado_Datos& cd) {
        Curvas = cd.Curvas, N = cd.NCurvas;
        Cajas.assign(size_t(std::max(N, 0)) + 1, Caja_Mundo{});
        Sin_Lugar.clear(), Celdas.clear(), Todo = Caja_Mundo{};
        const auto ls = cd.Curvas.Datos();
        for (int32_t c = 1; c <= N && size_t(c) < ls.size(); ++c) {
            const Curva_Nivel& l = ls[size_t(c)];
            const auto vs = l.Vertices.Datos();
            const int32_t nv = std::min<int32_t>(l.NVertices, int32_t(vs.size()) - 1);
            if (l.NVertices < 2 || nv < 2) continue;
            Caja_Mundo& k = Cajas[size_t(c)];
            for (int32_t j = 0; j <= nv; ++j) k.Pon(vs[size_t(j)].X, vs[size_t(j)].Y);
            if (!std::isfinite(k.x0 + k.x1 + k.y0 + k.y1)) {
                Sin_Lugar.push_back(c);
                k = Caja_Mundo{};
            } else {
                Todo.Pon(k);
            }
        }
        if (Todo.Vacia()) return;
        const int64_t n = std::max<int64_t>(N, 1);
        Lado = int(std::clamp<int64_t>(int64_t(std::sqrt(double(n))), 1, 512));
        Celdas.assign(size_t(Lado) * size_t(Lado), {});
        for (int32_t c = 1; c < int32_t(Cajas.size()); ++c) {
            const Caja_Mundo& k = Cajas[size_t(c)];
            if (k.Vacia()) continue;
            const int a = celda(k.x0, Todo.x0, Todo.x1), b = celda(k.y0, Todo.y0, Todo.y1);
            const int e = celda(k.x1, Todo.x0, Todo.x1), d = celda(k.y1, Todo.y0, Todo.y1);
            for (int y = b; y <= d; ++y)
                for (int x = a; x <= e; ++x) Celdas[size_t(y) * size_t(Lado) + size_t(x)].push_back(c);
        }
    }
    // The lines whose box meets one of the boxes, ascending.
    std::vector<int32_t> En(const std::vector<Caja_Mundo>& cajas) const {
        std::vector<int32_t> r = Sin_Lugar;
        if (!Todo.Vacia())
            for (const Caja_Mundo& k : cajas) {
                if (!Cajas_Tocan(k, Todo)) continue;
                const int a = celda(k.x0, Todo.x0, Todo.x1), b = celda(k.y0, Todo.y0, Todo.y1);
                const int e = celda(k.x1, Todo.x0, Todo.x1), d = celda(k.y1, Todo.y0, Todo.y1);
                for (int y = b; y <= d; ++y)
                    for (int x = a; x <= e; ++x)
                        for (const int32_t c : Celdas[size_t(y) * size_t(Lado) + size_t(x)])
                            if (Cajas_Tocan(k, Cajas[size_t(c)])) r.push_back(c);
            }
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
};

struct Curvas_Zona {
    Indice_Curvas Indice;
    // The set the last whole redraw painted.
    Arreglo<Curva_Nivel> Pintadas;
    int32_t NPintadas = -1;
    // The set brought up to date from it since, whose changes were marked for the areas' repaint
    // (none while Cambiadas is false).
    bool Cambiadas = false;
    Arreglo<Curva_Nivel> Ahora;
    int32_t NAhora = -1;
    // The height range the whole redraw coloured lines by height with, when known.
    bool Con_Rango = false;
    Curvado_Rango Rango;
};

Curvas_Zona& estado() {
    static Curvas_Zona e;
    return e;
}

const Reinicio_Registrado reinicio{[] { estado() = Curvas_Zona{}; }};

// Whether sets a, b (of na, nb lines) are one set: the same lines in the same storage.
bool mismas(const Arreglo<Curva_Nivel>& a, int32_t na, const Arreglo<Curva_Nivel>& b, int32_t nb) {
    return na == nb && (na == 0 || a.Comparte_Con(b));
}

int metodo() {
    const auto& t = W.Ver_Flags.Terreno;
    return t.Curvas_Ver == 1 && (t.Curvas_Metodo == 1 || t.Curvas_Metodo == 2) ? t.Curvas_Metodo : 0;
}

} // namespace

bool Zona_Curvas_Visibles() { return metodo() != 0; }

int Zona_Curvas_Estorba() {
    if (metodo() != 2) return 0;
    const auto& cd = W.Curvado_Datos;
    // Lines coloured by the terrain's height range: an edit that changes the range changes every
    // line's colour with it.
    if (W.Ver_Flags.Terreno.MDT_Coloreado == 0 && cd.NCurvas > 0) {
        const auto& e = estado();
        const Curvado_Rango r = Curvado_Rango_Lineas();
        if (!e.Con_Rango || !(r.ZMin == e.Rango.ZMin && r.ZMax == e.Rango.ZMax)) return 91;
    }
    // A set other than the one the whole picture shows, or one brought up to date from it (an
    // undo brought back another, the set was worked out anew).
    const auto& e = estado();
    if (!mismas(e.Pintadas, e.NPintadas, cd.Curvas, cd.NCurvas) && !(e.Cambiadas && mismas(e.Ahora, e.NAhora, cd.Curvas, cd.NCurvas)))
        return 92;
    // The areas' repaint keeps the count of the set shown as the redraw found it: the count the
    // whole set's painter leaves for the set as it is now.
    Curvado_Cuenta_Lineas(cd.Curvas, cd.NCurvas);
    return 0;
}

void Zona_Curvas_Anota() {
    auto& e = estado();
    const auto& cd = W.Curvado_Datos;
    e.Pintadas = cd.Curvas, e.NPintadas = cd.NCurvas;
    e.Cambiadas = false, e.Ahora = {}, e.NAhora = -1;
    // The range the lines were coloured with, when the last pass over them was for this model.
    const Trabajo& w = W;
    e.Rango = Curvado_Rango_Pintado();
    e.Con_Rango = e.Rango.NTri == w.NTri && e.Rango.Z == w.PtoZ.Datos().data() && e.Rango.T1 == w.Tri1.Datos().data();
}

void Zona_Curvas_Cambia(const Arreglo<Curva_Nivel>& antes, int32_t nantes, const Arreglo<Curva_Nivel>& ahora,
                        int32_t nahora, const Caja_Mundo& donde) {
    auto& e = estado();
    const bool sigue = e.Cambiadas ? mismas(e.Ahora, e.NAhora, antes, nantes) : mismas(e.Pintadas, e.NPintadas, antes, nantes);
    if (!sigue) {
        // Brought up to date from a set the picture does not show: nothing follows from it.
        e.Cambiadas = false, e.Ahora = {}, e.NAhora = -1;
        return;
    }
    // Lines lie the same beyond the places traced again: those places are repainted with the
    // lines of the set as it is now, every other pixel of the picture stays as it was drawn.
    if (!donde.Vacia()) Redibujo_Zona_Marca(donde.x0, donde.y0, donde.x1, donde.y1);
    e.Cambiadas = true, e.Ahora = ahora, e.NAhora = nahora;
}

void Zona_Curvas_Pinta(Picture& b, const std::vector<Caja_Mundo>& cajas) {
    switch (metodo()) {
    case 1:
        Curvado_Directo_Dibuja(b, 1);
        break;
    case 2: {
        const auto& cd = W.Curvado_Datos;
        auto& i = estado().Indice;
        if (!i.Para(cd)) i.Haz(cd);
        const std::vector<int32_t> lineas = i.En(cajas);
        const auto& e = estado();
        Curvado_Dibuja_Lineas_De(b, lineas, e.Con_Rango ? &e.Rango : nullptr);
        break;
    }
    default:
        break;
    }
}

} // namespace qlm
