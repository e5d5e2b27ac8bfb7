/*
 * Finds the polyline under the pointer by testing its segments and, when it is an axis, its
 * computed curve. One scan, recorre_impactos, serves both the single pick and the candidate list;
 * its visitor decides whether to stop at a hit or go on. The results live in Captura: the list and
 * the chosen position, the highlighted polyline and the ends of the segment hit. A pick in a small
 * drawing refreshes the list, F5 moves the position through it, and the next pick honours that
 * position.
 */
#include "commands/busca_polilinea.h"

#include "view/busqueda.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "kernels/sel_impacto.h"
#include "work/sel_indices.h"
#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "model/elimina_polilinea.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/limpieza.h"
#include "view/transformaciones.h"
#include "work/en3d_estado.h"
#include "view/pinta_eje.h"
#include "road/clo_pinta.h"
#include "view/eje_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace qlm {

namespace {

// The projection is clamped to the segment, so past an end the distance is taken to that end: for
// (5, 3) and the segment (0, 0)-(4, 0), u is 20/16, cut to 1, giving hypot(1, 3). A segment of no
// length counts as its first point.
double distancia_a_segmento(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double u = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (ax + u * dx), y - (ay + u * dy));
}

// Checks just the upper end of the layer table; callers must have turned away layers below 1
// first.
bool capa_de_polilinea_encendida(int32_t capa) {
    const Trabajo& w = W;
    return capa <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[capa].Activa != 0;
}

// An axis is drawn through its computed stations, whose curves cut inside the corners of its
// tangent polygon: a click on a curve takes the axis too, with the tangent segment nearest to the
// click. Only the kept computation is looked at (what the screen shows); nothing is computed here.
bool impacto_en_curva_de_eje(const Poli_Datos& pol, int32_t p, std::span<const double> X, std::span<const double> Y,
                             double x, double y, double T, int32_t& seg) {
    // Slot 0 of the vertex array tells whether this is an axis; the vertices themselves start at
    // slot 1.
    if (pol.Vertices.Limite_Superior() < 0 || !Es_Eje_Calculable(pol.Vertices.Datos()[0])) return false;
    auto& c = Ejes_Pintura.Contexto;
    if (!c) c = Eje_Contexto_Vigente();
    Eje_Entrada e;
    if (!Eje_Entrada_Poli(p, 0, *c, e)) return false;
    const Eje_Cache_Entrada* k = Eje_Cache_Busca(e);
    if (!k || !k->Resultado || !k->Resultado->Valido) return false;
    const auto& t = k->Resultado->Estaciones;
    const auto f = t.Fila.Datos();
    bool toca = false;
    for (int32_t i = 2; i <= t.N && !toca; ++i)
        toca = Punto_en_Segmento(x, y, f[size_t(i - 1)].X, f[size_t(i - 1)].Y, f[size_t(i)].X, f[size_t(i)].Y, T) == -1;
    if (!toca) return false;
    const auto v = pol.Vertices.Datos();
    double mejor = std::numeric_limits<double>::infinity();
    seg = 1;
    // Picks the tangent segment nearest to the click; on a tie the earlier one stays. seg is the
    // position of its first vertex, so v[seg] and v[seg + 1] are its ends, as for a straight hit.
    for (int32_t i = 2; i <= pol.NVertices; ++i) {
        const int32_t a = v[size_t(i - 1)], b = v[size_t(i)];
        const double d = distancia_a_segmento(x, y, X[size_t(a)], Y[size_t(a)], X[size_t(b)], Y[size_t(b)]);
        if (d < mejor) mejor = d, seg = i - 1;
    }
    return true;
}

// Visits, in index order, every polyline that the hit test takes at (x, y), with the segment hit;
// the visitor returns true to stop. Damaged polylines are passed over and marked for the polyline
// check at the end of the command; nothing is renumbered here. False when a stop request cut the
// scan short.
bool recorre_impactos(double x, double y, double T, const std::function<bool(int32_t, int32_t)>& visita) {
    const Trabajo& w = W;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const bool en3d = En3D_Estado.Activa == -1;
    // Two signals are kept apart: a false result means a stop request cut the scan, while parar
    // means the visitor has what it wanted.
    const auto prueba = [&](int32_t p, bool& parar) {
        const auto& pol = w.Poli_Datos[p];
        if (Busqueda_Parada(uint32_t(std::max(pol.NVertices, 1)))) return false;
        if (pol.NVertices < 2) {
            Limpieza_Marca(limpieza::Polilineas);
            return true;
        }
        // The range test has to come before the look at the layer's state, which indexes the layer
        // table with this number.
        if (pol.Capa < 1 || pol.Capa > w.NCapas) {
            Limpieza_Marca(limpieza::Polilineas);
            return true;
        }
        if (!capa_de_polilinea_encendida(pol.Capa)) return true;
        const Impacto_Pol r = Impacto_Polilinea(pol, X, Y, w.NPuntos, x, y, T, en3d);
        int32_t seg = 0;
        if (r.estado == Impacto_Pol::Danada) Limpieza_Marca(limpieza::Polilineas);
        else if (r.estado == Impacto_Pol::Impacto) parar = visita(p, r.seg);
        else if (!en3d && impacto_en_curva_de_eje(pol, p, X, Y, x, y, T, seg)) parar = visita(p, seg);
        return true;
    };
    bool parar = false;
    // The grid narrows the scan to the polylines around a square of side 2T centred on the point.
    // Without an index, or when the query declines, the full loop below gives the answer.
    if (Cache_Polilineas* c = Polilineas_Indice_Vigente(Busqueda_Para_Raton())) {
        if (c->rejilla.Consulta(x - T, y - T, x + T, y + T, c->candidatos)) {
            // Works on a copy, because a further query through the same cache would overwrite the
            // shared buffer.
            const std::vector<int32_t> cand = c->candidatos;
            for (int32_t p : cand) {
                if (!prueba(p, parar)) return false;
                if (parar) break;
            }
            return true;
        }
    }
    for (int32_t p = 1; p <= w.NPol; ++p) {
        if (!prueba(p, parar)) return false;
        if (parar) break;
    }
    return true;
}

// Added up in 64 bits and capped, so a huge drawing cannot wrap round to a small total and pass
// the size limit in Polilinea_cercana.
int32_t vertices_total() {
    const Trabajo& w = W;
    int64_t t = 0;
    for (int32_t p = 1; p <= w.NPol && p <= w.Poli_Datos.Limite_Superior(); ++p) t += w.Poli_Datos[p].NVertices;
    return int32_t(std::min<int64_t>(t, INT32_MAX));
}

} // namespace

int32_t Polilinea_juntas(double x, double y) {
    int32_t resultado = 0;
    Guarda_Procedimiento(QStringLiteral("Polilinea_juntas +"), [&] {
        const Trabajo& w = W;
        if (w.Ver_Flags.Polilineas_Ver == 0) return;
        auto& lista = Captura.Pol_Juntas;
        lista.clear();
        const double T = Tolerancia_Pol_Px * w.Vista_Estado.Escala;
        const bool completo = recorre_impactos(x, y, T, [&](int32_t p, int32_t) {
            lista.push_back(p);
            return false;
        });
        // A list cut short would offer F5 an incomplete choice, so it is dropped whole.
        if (!completo) {
            lista.clear();
            Captura.Pol_Juntas_N = 0;
            return;
        }
        const int32_t n = int32_t(lista.size());
        Captura.Pol_Juntas_N = n;
        // The position chosen with F5 survives while it still fits: position 3 over two candidates
        // goes back to 1, position 2 stays.
        if (n == 0 || n < Captura.Pol_Juntas_Pos) Captura.Pol_Juntas_Pos = 1;
        resultado = n > 1 ? n : 0;
    });
    return resultado;
}

void Polilinea_cercana(double x, double y, int32_t& pol, int32_t& seg) {
    Guarda_Procedimiento(QStringLiteral("Polilinea_cercana en "), [&] {
        const Busqueda_Guarda busqueda;
        Trabajo& w = W;
        if (w.Ver_Flags.Polilineas_Ver == 0) return;
        if (w.NPol < 1) {
            pol = 0;
            return;
        }
        const double T = Tolerancia_Pol_Px * w.Vista_Estado.Escala;
        if (w.Poli_Datos.Limite_Superior() < w.NPol) {
            Limpieza_Marca(limpieza::Polilineas);
            return;
        }
        Captura.Pol_Juntas_N = 0;
        // Candidates are gathered just below 500 polylines and 2000 vertices, as this adds a scan
        // that does not stop at the first hit. In larger drawings the count stays 0 and the first
        // hit wins.
        if (w.NPol < 500 && vertices_total() < 2000) Captura.Pol_Juntas_N = Polilinea_juntas(x, y);
        if (w.CapaActual > w.NCapas || w.CapaActual < 0) w.CapaActual = int16_t(w.NCapas);
        if (Captura.Pol_Ultima_Cercana > w.NPol) Captura.Pol_Cercana_Indice = 1;

        int32_t h = 0, tomada = 0, s = 0;
        const bool completo = recorre_impactos(x, y, T, [&](int32_t p, int32_t sg) {
            ++h;
            // Skips hits until the chosen position: with three candidates and position 2, the
            // first hit is passed over and the second taken.
            if (h < Captura.Pol_Juntas_Pos && Captura.Pol_Juntas_N > 1) return false;
            tomada = p, s = sg;
            return true;
        });
        // After an interrupted scan pol, seg and the highlight keep their earlier values.
        if (!completo) return;
        if (tomada == 0) {
            if (Captura.Pol_Senalada > 0) Polilinea_Senala(Captura.Pol_Senalada, 0, 0);
            Captura.Pol_Senalada = 0;
            pol = 0;
            Captura.Pol_Juntas_Pos = 1;
            Captura.Pol_Fallo_X = x, Captura.Pol_Fallo_Y = y;
            return;
        }
        const auto& v = std::as_const(w).Poli_Datos[tomada].Vertices;
        Captura.Seg_Punto_1 = v[s];
        Captura.Seg_Punto_2 = v[s + 1];
        Captura.Seg_Cercano_1 = s;
        Captura.Seg_Cercano_2 = s + 1;
        // Polilinea_Senala both puts the highlight on and takes it off, so it is not called while
        // the same polyline stays picked.
        if (Captura.Pol_Senalada != tomada) {
            if (Captura.Pol_Senalada > 0) Polilinea_Senala(Captura.Pol_Senalada, 0, 0);
            Polilinea_Senala(tomada, 0, 0);
        }
        Captura.Pol_Senalada = tomada;
        pol = tomada;
        seg = s;
        Captura.Pol_Ultima_Cercana = tomada;
    });
}

QString Polilinea_Por_Que_No(double x, double y) {
    const Trabajo& w = W;
    if (w.NPol < 1) return QStringLiteral("El dibujo no tiene polilíneas");
    if (w.Ver_Flags.Polilineas_Ver == 0) return QStringLiteral("Las polilíneas están ocultas: muéstralas para señalar una");
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const double T = Tolerancia_Pol_Px * w.Vista_Estado.Escala;
    const bool en3d = En3D_Estado.Activa == -1;
    const int32_t n = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
    for (int32_t p = 1; p <= n; ++p) {
        const auto& pol = std::as_const(w).Poli_Datos[p];
        if (pol.NVertices < 2 || pol.Capa < 1 || pol.Capa > std::min<int32_t>(w.NCapas, w.Capa_Datos.Limite_Superior()))
            continue;
        if (Impacto_Polilinea(pol, X, Y, w.NPuntos, x, y, T, en3d).estado != Impacto_Pol::Impacto) continue;
        // Polylines on lit layers are passed over here: the question is why the picker took none,
        // and a dark layer is one answer.
        if (!capa_de_polilinea_encendida(pol.Capa))
            return QStringLiteral("La polilínea señalada está en la capa apagada \"") +
                   std::as_const(w).Capa_Datos[pol.Capa].Nombre + QStringLiteral("\": enciéndela para señalarla");
    }
    return QStringLiteral("No hay ninguna polilínea en el punto señalado");
}

void Pol_Elimina_Orden(int32_t p) {
    Elimina_Polilinea(p);
    Sel_Redibuja();
}

void Pol_Juntas_Permuta() {
    auto& c = Captura;
    if (c.Pol_Juntas_N < 2 || c.Pol_Juntas.size() < size_t(c.Pol_Juntas_N)) return;
    // Wraps from the last candidate to the first: with three, position 3 goes to 1. Positions
    // count from 1, the list from 0.
    c.Pol_Juntas_Pos = c.Pol_Juntas_Pos + 1 > c.Pol_Juntas_N ? 1 : c.Pol_Juntas_Pos + 1;
    const int32_t nueva = c.Pol_Juntas[size_t(c.Pol_Juntas_Pos - 1)];
    if (nueva != c.Pol_Senalada) {
        if (c.Pol_Senalada > 0) Polilinea_Senala(c.Pol_Senalada, 0, 0);
        Polilinea_Senala(nueva, 0, 0);
        c.Pol_Senalada = nueva;
    }
    c.Pol_Permutada = c.Pol_Senalada;
}

} // namespace qlm
