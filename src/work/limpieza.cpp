/*
 * Repairs the working drawing W so that its counts, arrays, layer numbers and point indices agree,
 * and empties it when asked. Limpieza_Marca notes which repairs are wanted and Limpieza_Atiende
 * runs those, while Limpieza_Antes_De_Orden runs a fixed set. To avoid scanning large arrays
 * again, copies of those last found sound are kept, and a scan is skipped while W still shares
 * them under fitting counts. Limpieza_Sana and Limpieza_Sigue_Paso carry that knowledge over a
 * point edit by testing just the entries it touched. Limpia_Dibujos and Dibujos_Corrige_Error mend
 * the table of drawings in Doc instead.
 */
#include "work/limpieza.h"
#include "work/redibujo_servicios.h"
#include "work/arbol_servicios.h"
#include "work/orden_servicios.h"

#include "work/seleccion_estado.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "work/vista.h"
#include "work/deshacer_paso.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qlm {

namespace {

// Upper bound as the repairs read it: the highest index held, 0 when the array holds nothing.
template <class T>
int32_t ub(const Arreglo<T>& a) {
    // An array never dimensioned and one holding just element 0 both read as 0, which is why
    // Limpia_Puntos also asks Dimensionado.
    return std::max<int32_t>(0, a.Limite_Superior());
}

// Both limits are allowed values. With lo 1 and hi 0 every value is outside, so in a drawing
// without points any vertex index counts as bad.
bool fuera(int32_t v, int32_t lo, int32_t hi) { return v < lo || v > hi; }

// Layer numbers of points and texts are narrowed to 16 bits; a number too large is held at the
// limit instead of wrapping, so 40000 gives 32767.
int16_t a_capa(int32_t n) { return int16_t(std::clamp<int32_t>(n, -32768, 32767)); }

// The arrays the last checks found sound, with the counts they were checked against.
struct Sanas {
    // These share storage with the arrays of W. Once W's array has storage of its own,
    // Comparte_Con fails and the result no longer counts.
    Arreglo<int32_t> T1, T2, T3;
    // The starting value is -2 because -1 is a real state of NTri, the one meaning no triangles.
    int32_t ntri = -2, npuntos_tri = -1;
    Arreglo<int16_t> Capa;
    int32_t npuntos = -1, ncapas = -1;
};
Sanas sanas;
// The polylines found sound, with the counts they were checked against (vertices up to
// npuntos). Kept apart: the edits that let go of the copies above write no polyline. The last
// two arrays found sound are kept, so that an undo and a redo of an edit of the polylines (a point
// deleted renumbers them) find the arrays they bring back already checked.
struct Polis_Sanas {
    Arreglo<Poli_Datos> Pol;
    int32_t npol = -1, npuntos = -1;
    bool sostiene(const Trabajo& w) const {
        // The point count may have grown since the check: indices valid for 100 points are valid
        // for 120, but not for 90. The polyline count and the array's bound must match exactly, so
        // a hit also means that nothing needs trimming.
        return npol == w.NPol && npuntos <= w.NPuntos && ub(w.Poli_Datos) == w.NPol && Pol.Comparte_Con(w.Poli_Datos);
    }
};
std::array<Polis_Sanas, 2> polis_sanas;  // the last found sound first
const Reinicio_Registrado sanas_reinicio{[] { sanas = Sanas{}, polis_sanas = {}; }};

// Either kept result will do, so going back to the previous array costs no new scan.
bool polilineas_sanas(const Trabajo& w) { return polis_sanas[0].sostiene(w) || polis_sanas[1].sostiene(w); }

bool triangulos_sanos(const Trabajo& w) {
    const Sanas& c = sanas;
    // Here the point count must be the very one checked. The bounds of the three arrays must equal
    // NTri too, which lets Limpia_MDT skip the trimming as well as the scan.
    return c.ntri == w.NTri && c.npuntos_tri == w.NPuntos && c.T1.Comparte_Con(w.Tri1) && c.T2.Comparte_Con(w.Tri2) &&
           c.T3.Comparte_Con(w.Tri3) && ub(w.Tri1) == w.NTri && ub(w.Tri2) == w.NTri && ub(w.Tri3) == w.NTri;
}

} // namespace

// Lets go of the triangle and layer copies, so that an edit can write arrays no longer shared with
// them. Limpieza_Sana has to be asked before this call, because afterwards it answers false for
// both; the polyline results stay.
void Limpieza_Suelta_Copias() { sanas = Sanas{}; }

// Tells which arrays are known to be sound at this moment, without scanning. Taken before an edit,
// it is the first argument Limpieza_Sigue_Paso needs after it.
Limpieza_Estado Limpieza_Sana() {
    const Trabajo& w = W;
    const Sanas& k = sanas;
    Limpieza_Estado e;
    e.triangulos = triangulos_sanos(w);
    e.capas = k.npuntos == w.NPuntos && k.ncapas == w.NCapas && k.Capa.Comparte_Con(w.PtoCapa);
    e.polilineas = polilineas_sanas(w);
    return e;
}

// Renews the kept results after a step of point edits is applied or undone. What was sound before
// and was not touched is still sound, so only the touched entries are tested: a step that rewrites
// 6 triangles and appends 2 costs 8 tests, whatever the size of the model. When a test fails
// nothing is stored, and the next repair makes its full scan.
void Limpieza_Sigue_Paso(const Limpieza_Estado& antes, const Paso_Puntos& p, bool adelante) {
    const Trabajo& w = W;
    Sanas& k = sanas;
    // The counts the step leaves, applied forward or back.
    const int32_t np = w.NPuntos;
    // Counts that differ from what the step should leave mean W is not in the state the step
    // describes, so nothing can be concluded.
    if (np != (adelante ? p.NPuntos_Quedan() + int32_t(p.Anadidos.size()) : p.NPuntos_Antes)) return;
    const int32_t nt_tras = adelante ? p.NTri_Quedan() + int32_t(p.Tri_Anadidos.size()) : p.NTri_Antes;
    if (antes.triangulos && w.NTri == nt_tras && Hay_Triangulos(w) && ub(w.Tri1) == w.NTri && ub(w.Tri2) == w.NTri &&
        ub(w.Tri3) == w.NTri) {
        const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
        // A sound triangle has three different points, each from 1 to np. The slot is tested first
        // because the step's lists are used as indices; slot 0 is valid, as triangles are numbered
        // from 0.
        const auto buena = [&](int32_t t) {
            if (t < 0 || t > w.NTri) return false;
            const int32_t a = t1[size_t(t)], b = t2[size_t(t)], c = t3[size_t(t)];
            return !fuera(a, 1, np) && !fuera(b, 1, np) && !fuera(c, 1, np) && a != b && a != c && b != c;
        };
        // Rewritten slots, and those appended forward or put back by an undo.
        bool sana = std::all_of(p.Tri_Cambiados.begin(), p.Tri_Cambiados.end(), buena);
        // Going forward, the new triangles sit after the last one kept: if that is slot 9 and two
        // were appended, NTri is 11 and slots 10 and 11 are tested.
        if (adelante) {
            for (int32_t t = p.NTri_Quedan() + 1; t <= w.NTri && sana; ++t) sana = buena(t);
        } else {
            // Going back, the slots refilled by the undo are the ones the step lists as removed.
            sana = sana && std::all_of(p.Triangulos.begin(), p.Triangulos.end(), buena);
        }
        if (sana) k.T1 = w.Tri1, k.T2 = w.Tri2, k.T3 = w.Tri3, k.ntri = w.NTri, k.npuntos_tri = np;
    }
    if (antes.capas && ub(w.PtoCapa) >= np) {
        const auto capas = w.PtoCapa.Datos();
        // Unlike triangles, points start at 1, so element 0 is not a valid entry here.
        const auto buena = [&](int32_t i) { return i >= 1 && i <= np && !fuera(capas[size_t(i)], 1, w.NCapas); };
        bool sana = std::all_of(p.Cambiados.begin(), p.Cambiados.end(), buena);
        if (adelante) {
            for (int32_t i = p.NPuntos_Quedan() + 1; i <= np && sana; ++i) sana = buena(i);
        } else {
            sana = sana && std::all_of(p.Puntos.begin(), p.Puntos.end(), buena);
        }
        // The number of layers is kept as well, because a layer number is sound only against the
        // table it was checked with.
        if (sana) k.Capa = w.PtoCapa, k.npuntos = np, k.ncapas = w.NCapas;
    }
}

// Positions count from 1 and each is one character: marking position 3 in an empty string gives
// "00100000". The string grows if the position lies past its end.
void Limpieza_Marca(int posicion, bool pedida) {
    QString& s = Sesion.Limpieza_Pendiente;
    if (s.isEmpty()) s = QStringLiteral("00000000");
    while (s.size() < posicion) s.append(QLatin1Char('0'));
    s[posicion - 1] = pedida ? QLatin1Char('1') : QLatin1Char('0');
}

bool Limpieza_Pedida(int posicion) {
    const QString& s = Sesion.Limpieza_Pendiente;
    // A string too short to hold the position counts as not requested.
    return s.size() >= posicion && s[posicion - 1] == QLatin1Char('1');
}

void Limpia_Puntos() {
    if (W.NPuntos < 0) W.NPuntos = 0;
    if (W.NPuntos == 0) return;
    Guarda_Procedimiento(QStringLiteral("Limpia_Puntos "), [] {
        // PtoX decides how many points there are: the count drops to its upper bound if it was
        // higher, and is left alone if the array is longer.
        const int32_t b = ub(W.PtoX);
        if (b < W.NPuntos) W.NPuntos = b;
        // The six companion arrays follow PtoX: a shorter one is padded rather than losing points.
        auto iguala = [b](auto& a) {
            // If PtoX reaches 50 and PtoZ only 48, PtoZ is extended to 50 and both points are
            // kept. An array never dimensioned must be asked for apart, since ub reads it as 0.
            if (ub(a) < b || !a.Dimensionado()) a.Redim_Preserve(b);
        };
        iguala(W.PtoNum); iguala(W.PtoY); iguala(W.PtoZ);
        iguala(W.PtoCod); iguala(W.PtoTxt); iguala(W.PtoCapa);
        const int32_t nc = W.NCapas;
        Sanas& k = sanas;
        // This skips only the layer scan; the counts and array lengths above are put right on
        // every call that has points.
        if (k.npuntos == W.NPuntos && k.ncapas == nc && k.Capa.Comparte_Con(W.PtoCapa)) return;
        const auto capas = W.PtoCapa.Datos();
        bool mala = false;
        // Looks without writing first, so a sound array is not opened for writing and can go on
        // being shared.
        for (int32_t i = 1; i <= W.NPuntos && !mala; ++i) mala = fuera(capas[size_t(i)], 1, nc);
        if (mala) {
            auto c = W.PtoCapa.Datos_Escritura();
            // A point outside the layer table moves to the last layer: with 4 layers, both 0 and 9
            // become 4.
            for (int32_t i = 1; i <= W.NPuntos; ++i)
                if (fuera(c[size_t(i)], 1, nc)) c[size_t(i)] = a_capa(nc);
        }
        k.Capa = W.PtoCapa, k.npuntos = W.NPuntos, k.ncapas = nc;
    });
    if (W.NPuntos < 0) W.NPuntos = 0;
    Limpieza_Marca(limpieza::Puntos, false);
}

void Limpia_Polis() {
    // The number of the step reached goes into the procedure's name, which is passed as a function
    // so that it is built with the value current when asked for.
    QString paso = QStringLiteral("1");
    // Tells a real scan from the early return. Without it, each call on sound polylines would push
    // the same array into both kept slots and lose the older one.
    bool leidas = false;
    const bool bien = Guarda_Procedimiento([&] { return QStringLiteral("Limpia_Polis en ") + paso; }, [&] {
        const int32_t b = ub(W.Poli_Datos);
        if (b < W.NPol) W.NPol = b;
        if (polilineas_sanas(W)) return;
        leidas = true;
        const int32_t np = W.NPuntos;
        // A read-only pass first: in the usual case nothing is wrong and nothing is rewritten.
        auto sana = [np](const Poli_Datos& p) {
            // Needs two vertices at least, and an array that ends exactly at NVertices.
            if (p.NVertices < 2 || ub(p.Vertices) != p.NVertices) return false;
            const auto v = p.Vertices.Datos();
            int32_t ultimo = 0;
            for (int32_t k = 1; k <= p.NVertices; ++k) {
                const int32_t x = v[size_t(k)];
                // Only a vertex equal to the one just before it is a fault. A closed polyline such
                // as 1, 2, 3, 1 is sound.
                if (x == ultimo || x < 1 || x > np) return false;
                ultimo = x;
            }
            return true;
        };
        paso = QStringLiteral("2");
        int32_t primera_mala = -1;
        // Read through a const view, so that looking at the table does not open it for writing.
        const auto pols = std::as_const(W.Poli_Datos).Datos();
        for (int32_t i = 1; i <= W.NPol; ++i)
            if (!sana(pols[size_t(i)])) { primera_mala = i; break; }
        int32_t j = W.NPol;
        if (primera_mala > 0) {
            paso = QStringLiteral("3");
            // Polylines before the first bad one stay where they are; j is the last slot filled so
            // far.
            j = primera_mala - 1;
            for (int32_t i = primera_mala; i <= W.NPol; ++i) {
                paso = QStringLiteral("4");
                // Taken by value, because slot j, written below, can be this same slot.
                const Poli_Datos p = W.Poli_Datos[i];
                // When count and array disagree the whole polyline is dropped; only bad vertices
                // inside a consistent one are removed singly.
                if (p.NVertices < 2 || ub(p.Vertices) != p.NVertices) continue;
                paso = QStringLiteral("5");
                const auto v = p.Vertices.Datos();
                Arreglo<int32_t> lista;
                lista.Redim(p.NVertices);
                auto out = lista.Datos_Escritura();
                // Carries over the polyline's kind, which is not a vertex and must not go through
                // the filter.
                out[0] = v[0];
                int32_t n = 0, ultimo = 0;
                for (int32_t k = 1; k <= p.NVertices; ++k) {
                    const int32_t x = v[size_t(k)];
                    // Compares with the last vertex kept, not the last one read, so that removing
                    // a bad index cannot leave two equal neighbours. With 10 points, 3 3 12 3 5
                    // becomes 3 5: the second 3 repeats, 12 is out of range and the next 3 repeats
                    // again.
                    if (x != ultimo && x >= 1 && x <= np) {
                        out[size_t(++n)] = x;
                        ultimo = x;
                    }
                }
                // Fewer than two vertices left is no line: the polyline goes, and its slot is free
                // for the next one.
                if (n < 2) continue;
                paso = QStringLiteral("6");
                lista.Redim_Preserve(n);
                ++j;
                // As j never passes i, this cannot overwrite a polyline that is still to be read.
                Poli_Datos& q = W.Poli_Datos[j];
                q.NVertices = n;
                q.Vertices = lista;
                q.Color = p.Color;
                q.Capa = p.Capa;
            }
        }
        paso = QStringLiteral("7");
        W.NPol = j;
        Limpieza_Marca(limpieza::Polilineas, false);
        paso = QStringLiteral("8");
        if (W.Poli_Datos.Limite_Superior() != j) W.Poli_Datos.Redim_Preserve(j);
    });
    // Repeated here because the early return for polylines already known to be sound skips the one
    // inside.
    Limpieza_Marca(limpieza::Polilineas, false);
    // Found sound, or made so: kept until the array is written or the points fewer.
    if (bien && leidas) {
        const Trabajo& w = W;
        // The newest result takes the first slot and the previous one moves to the second; the
        // oldest is lost.
        polis_sanas[1] = std::move(polis_sanas[0]);
        polis_sanas[0] = {w.Poli_Datos, w.NPol, w.NPuntos};
    }
}

void Limpia_Textos() {
    if (W.NTex < 0) W.NTex = 0;
    if (W.NTex == 0) return;
    Guarda_Procedimiento(QStringLiteral("Limpia_Textos "), [] {
        const int32_t b = ub(W.Texto_Datos);
        if (b < W.NTex) W.NTex = b;
        const int32_t nc = W.NCapas;
        bool mal = false;
        for (int32_t i = 1; i <= W.NTex && !mal; ++i) {
            const Texto_Datos& t = W.Texto_Datos.Datos()[size_t(i)];
            // Two faults are looked for: a layer outside the table, which is corrected, and an
            // empty string, for which the text is dropped.
            mal = fuera(t.Capa, 1, nc) || t.Texto.isEmpty();
        }
        int32_t j = W.NTex;
        if (mal) {
            j = 0;
            for (int32_t i = 1; i <= W.NTex; ++i) {
                Texto_Datos t = W.Texto_Datos[i];
                if (fuera(t.Capa, 1, nc)) t.Capa = a_capa(nc);
                if (t.Texto.isEmpty()) continue;
                // Survivors close up in order: with texts 1 to 4 and the second one empty, 3 moves
                // to 2, 4 moves to 3 and NTex ends as 3.
                W.Texto_Datos[++j] = t;
            }
        }
        W.NTex = std::max(j, 0);
        // Runs even when no text was bad, so the array always ends at the count.
        if (W.Texto_Datos.Limite_Superior() != W.NTex) W.Texto_Datos.Redim_Preserve(W.NTex);
    });
    Limpieza_Marca(limpieza::Textos, false);
}

void Limpia_MDT() {
    if (!Hay_Triangulos(W)) return;
    // Turns false only if no triangle survives; then the mark is not cleared and no copies are
    // kept.
    bool queda = true;
    const bool bien = Guarda_Procedimiento(QStringLiteral("Limpia_MDT "), [&] {
        if (triangulos_sanos(W)) return;
        // The three corner arrays are read in step, so the shortest limits the count.
        const int32_t b = std::min({ub(W.Tri1), ub(W.Tri2), ub(W.Tri3)});
        if (b < W.NTri) W.NTri = b;
        const int32_t np = W.NPuntos;
        const auto t1 = W.Tri1.Datos(), t2 = W.Tri2.Datos(), t3 = W.Tri3.Datos();
        auto buena = [&](int32_t i) {
            const int32_t a = t1[size_t(i)], bb = t2[size_t(i)], c = t3[size_t(i)];
            return !fuera(a, 1, np) && !fuera(bb, 1, np) && !fuera(c, 1, np) && a != bb && a != c && bb != c;
        };
        // Starts at 0 because NTri is the index of the last triangle, not how many there are: an
        // NTri of 4 means five triangles.
        int32_t i0 = 0;
        while (i0 <= W.NTri && buena(i0)) ++i0;
        if (i0 > W.NTri) {
            if (ub(W.Tri1) != W.NTri) {
                W.Tri1.Redim_Preserve(W.NTri);
                W.Tri2.Redim_Preserve(W.NTri);
                W.Tri3.Redim_Preserve(W.NTri);
            }
            return;
        }
        // Asked for only once a bad triangle is known, so a sound model is never opened for
        // writing. The read views taken above are not used from here on, as the arrays may get new
        // storage.
        auto a = W.Tri1.Datos_Escritura(), bb = W.Tri2.Datos_Escritura(), c = W.Tri3.Datos_Escritura();
        // Triangles before the first bad one stay put. With NTri 4 and slots 1 and 3 bad, slot 2
        // moves to 1, slot 4 moves to 2 and NTri ends as 2, three triangles.
        int32_t j = i0 - 1;
        for (int32_t i = i0; i <= W.NTri; ++i) {
            const int32_t x = a[size_t(i)], y = bb[size_t(i)], z = c[size_t(i)];
            if (fuera(x, 1, np) || fuera(y, 1, np) || fuera(z, 1, np) || x == y || x == z || y == z) continue;
            ++j;
            a[size_t(j)] = x;
            bb[size_t(j)] = y;
            c[size_t(j)] = z;
        }
        // Losing a triangle also voids the curves, so Hay_Curvado_Suavizado refuses until there
        // are curves again.
        if (j < W.NTri) W.Curvado_Datos.NCurvas = 0;
        W.NTri = j;
        if (j >= 0) {
            W.Tri1.Redim_Preserve(j);
            W.Tri2.Redim_Preserve(j);
            W.Tri3.Redim_Preserve(j);
        } else {
            // Here j is -1, and so is NTri: no triangles at all.
            queda = false;
        }
    });
    if (queda) Limpieza_Marca(limpieza::Triangulos, false);
    // Found sound, or made so: kept until the arrays are written.
    if (bien && queda && Hay_Triangulos(W)) {
        const Trabajo& w = W;
        Sanas& k = sanas;
        // The counts are stored with the arrays because triangulos_sanos trusts the copies only
        // while both counts are unchanged.
        k.T1 = w.Tri1, k.T2 = w.Tri2, k.T3 = w.Tri3, k.ntri = w.NTri, k.npuntos_tri = w.NPuntos;
    }
}

void Limpia_Sel() {
    Guarda_Procedimiento(QStringLiteral("Limpia_Sel "), [] {
        // Entities outside the layer table go to the last layer, so there must be one.
        if (W.NCapas < 1) Arbol_Servicios().Capa_Crear_Dialogo();
        // Limits a selection count to the entities that exist and to the list's own length, never
        // below 0: a count of 5 with a list reaching 3 and 10 polylines becomes 3.
        auto cuenta = [](int32_t& n, const Arreglo<int32_t>& lista, int32_t maximo) {
            if (n > maximo) n = maximo;
            if (n > ub(lista)) n = ub(lista);
            if (n < 0) n = 0;
        };
        const int32_t nc = W.NCapas;
        cuenta(Seleccion.NSelPol, Seleccion.SelPol, W.NPol);
        for (int32_t k = 1; k <= Seleccion.NSelPol; ++k) {
            int32_t i = Seleccion.SelPol[k];
            // A selected index outside the table is read as the last polyline. Only the local copy
            // changes, not the selection list; the result is below 1 only when there are no
            // polylines.
            if (fuera(i, 1, W.NPol)) i = W.NPol;
            if (i < 1) continue;
            Poli_Datos& p = W.Poli_Datos[i];
            if (fuera(p.Capa, 1, nc)) p.Capa = nc;
        }
        cuenta(Seleccion.NSelPto, Seleccion.SelPto, W.NPuntos);
        for (int32_t k = 1; k <= Seleccion.NSelPto; ++k) {
            int32_t i = Seleccion.SelPto[k];
            if (fuera(i, 1, W.NPuntos)) i = W.NPuntos;
            if (i < 1) continue;
            if (fuera(W.PtoCapa[i], 1, nc)) W.PtoCapa[i] = a_capa(nc);
        }
        if (Seleccion.NSelTri > 0) {
            if (Seleccion.NSelTri > W.NTri) Seleccion.NSelTri = W.NTri;
            if (Seleccion.NSelTri > ub(Seleccion.SelTri)) Seleccion.NSelTri = ub(Seleccion.SelTri);
        }
        // NTri can be -1, and the limit above then passes that value on to the selection count.
        if (Seleccion.NSelTri < 0) Seleccion.NSelTri = 0;
        for (int32_t k = 1; k <= Seleccion.NSelTri; ++k) {
            int32_t i = Seleccion.SelTri[k];
            // Triangles start at 0, so 0 is a valid index here, unlike for the other entities; i
            // is negative only when the drawing has no triangles.
            if (fuera(i, 0, W.NTri)) i = W.NTri;
            if (i < 0) continue;
            for (Arreglo<int32_t>* t : {&W.Tri1, &W.Tri2, &W.Tri3}) {
                int32_t& v = (*t)[i];
                // A corner past the last point is set to that point. If this leaves two corners
                // equal, Limpia_MDT drops the triangle when it scans.
                if (v > W.NPuntos || v < 0) v = W.NPuntos;
            }
        }
        cuenta(Seleccion.NSelTex, Seleccion.SelTex, W.NTex);
        for (int32_t k = 1; k <= Seleccion.NSelTex; ++k) {
            int32_t i = Seleccion.SelTex[k];
            if (fuera(i, 1, W.NTex)) i = W.NTex;
            if (i < 1) continue;
            Texto_Datos& t = W.Texto_Datos[i];
            if (fuera(t.Capa, 1, nc)) t.Capa = a_capa(nc);
        }
    });
    Limpieza_Marca(limpieza::Seleccion, false);
}

void Limpia_Capas() {
    Guarda_Procedimiento(QStringLiteral("Limpia_Capas "), [] {
        // A drawing without layers asks for one.
        if (W.NCapas < 1) Arbol_Servicios().Capa_Crear_Dialogo();
        const int32_t b = ub(W.Capa_Datos);
        if (b < W.NCapas) W.NCapas = b;
        // A width of 0 becomes 1. The test reads through a const view, so the table is opened for
        // writing only when a layer needs the change.
        for (int32_t i = 1; i <= W.NCapas; ++i)
            if (std::as_const(W.Capa_Datos)[i].Grosor == 0.0f) W.Capa_Datos[i].Grosor = 1.0f;
    });
    Limpieza_Marca(limpieza::Capas, false);
}

// Runs whatever the marks say. Texts and the selection are not covered here, only by
// Limpieza_Atiende.
void Limpieza_Antes_De_Orden() {
    Limpia_Polis();
    Limpia_MDT();
    Limpia_Puntos();
    Limpia_Capas();
}

void Limpieza_Atiende() {
    if (Sesion.Limpieza_Pendiente.isEmpty()) Sesion.Limpieza_Pendiente = QStringLiteral("00000000");
    // Order counts: points and texts are checked against the number of layers, polylines and
    // triangles against the number of points, and the selection against the counts the others
    // leave, so it comes last.
    if (Limpieza_Pedida(limpieza::Capas)) Limpia_Capas();
    if (Limpieza_Pedida(limpieza::Puntos)) Limpia_Puntos();
    if (Limpieza_Pedida(limpieza::Polilineas)) Limpia_Polis();
    if (Limpieza_Pedida(limpieza::Textos)) Limpia_Textos();
    if (Limpieza_Pedida(limpieza::Triangulos)) Limpia_MDT();
    if (Limpieza_Pedida(limpieza::Seleccion)) Limpia_Sel();
}

void Dibujos_Corrige_Error() {
    const int32_t u = Doc.Dibujos.Limite_Superior();
    // Starts the table again with one blank drawing, number 1, as the active one; the records it
    // held are dropped.
    auto rehace = [] {
        Doc.Dibujos.Erase();
        Doc.Dibujos.Redim(1);
        Doc.Dibujo_Actual = 1;
        Doc.NDibujos = 1; // the count follows the recreated table
    };
    if (u < 0) {
        rehace();
        MsgBox(QStringLiteral("Error corregido en fichero"), msg::Informacion, QStringLiteral("Quiloma"));
    }
    // An active number past the end of the table, or a table holding just element 0, leaves no
    // drawing to work on.
    if (u < Doc.Dibujo_Actual || u == 0) {
        rehace();
        MsgBox(QStringLiteral("Error corregido en fichero_"), msg::Informacion, QStringLiteral("Quiloma"));
    }
}

void Limpia_Dibujos() {
    // A lone drawing is kept even when empty.
    if (Doc.NDibujos == 1) return;
    Guarda_Procedimiento(QStringLiteral("Limpia_Dibujos"), [] {
        const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
        std::vector<int32_t> quedan;
        bool datos1 = false;
        // Number of the last drawing with a kind other than Datos1. It becomes the active one if
        // the active drawing is removed; having a kind, it is never removed itself.
        int32_t recordado = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
            bool quita = false;
            if (d.Tipo == tipos::Datos1) {
                // The first data drawing stays and any later one goes.
                quita = datos1;
                datos1 = true;
            } else if (d.Tipo.isEmpty() && d.Nombre.isEmpty() && d.Puntos.NPuntos == 0 && d.Textos.NTex == 0) {
                // A drawing without kind, name, points or texts counts as blank.
                quita = true;
            }
            if (!d.Tipo.isEmpty() && d.Tipo != tipos::Datos1) recordado = i;
            if (!quita) quedan.push_back(i);
        }
        if (int32_t(quedan.size()) == n && n == Doc.NDibujos &&
            Doc.Dibujos.Limite_Superior() == n)
            return;
        const int32_t activo = Doc.Dibujo_Actual;
        // Assumed removed until the loop below finds it among those kept. An active number outside
        // 1 to n is not treated as removed and stays as it is.
        bool activo_quitado = activo >= 1 && activo <= n;
        int32_t nuevo_activo = activo;
        int32_t nuevo_recordado = 1;
        Arreglo<Dibujo> tabla;
        tabla.Redim(int32_t(quedan.size()));
        tabla[0] = Doc.Dibujos[0];
        for (size_t k = 0; k < quedan.size(); ++k) {
            const int32_t i = quedan[k];
            // Record 0 was copied apart, so kept drawings fill from 1. With drawing 2 of 4 removed
            // and 4 active, 4 becomes 3 and stays active.
            tabla[int32_t(k) + 1] = Doc.Dibujos[i];
            if (i == activo) {
                activo_quitado = false;
                nuevo_activo = int32_t(k) + 1;
            }
            if (i == recordado) nuevo_recordado = int32_t(k) + 1;
        }
        // The table keeps exactly NDibujos+1 records, so the count and the array never drift.
        Doc.Dibujos = tabla;
        Doc.NDibujos = int32_t(quedan.size());
        if (activo_quitado) {
            Doc.Dibujo_Actual = recordado ? nuevo_recordado : 1;
            int16_t q = 0;
            // Needed only in this branch: when the active drawing survives, its data is already in
            // W and just its number changes.
            Quiloma_Lee1(q);
            Redibujo_Servicios().Dibuja_1(0);
        } else {
            Doc.Dibujo_Actual = nuevo_activo;
        }
    });
}

void Borra_Todo() {
    Guarda_Procedimiento(QStringLiteral("Borra_Todo en "), [] {
        // The 3D view is not closed here: the unpack that follows decides (vista_3d.cpp).
        W.Vista_Estado.K = 1.0;
        // The selection holds indices into the arrays emptied below, so it goes before them.
        Sel_Anula();
        Borra_Curvado();
        Borra_MDT();
        W.NPuntos = 0;
        Fichero_Estado.Texto_Documento.clear();
        Ventana().Text1_Pon(QString());
        W.Ver_Flags.Puntos_Color_Modo() = 0;
        W.Ver_Flags.Rotulo_Pixeles() = 4;
        W.Ver_Flags.Entidades[13] = 1;
        W.Ver_Flags.Entidades[15] = 0;
        // Redim(0) leaves element 0 in place, so loops that start at 1 find nothing, while element
        // 0 can still be read.
        W.PtoNum.Redim(0); W.PtoX.Redim(0); W.PtoY.Redim(0);
        W.PtoZ.Redim(0); W.PtoCod.Redim(0); W.PtoTxt.Redim(0);
        Sesion.Dibujo_Aux.Puntos = Conjunto_Puntos{};
        W.NPol = 0;
        W.Poli_Datos.Erase();
        W.Poli_Datos.Redim(0);
        W.NCapas = 0;
        W.CapaActual = 0;
        W.Ver_Flags.Reservado.fill(0);
        Sesion.Dibujo_Aux.Capas = Conjunto_Capas{};
        W.Capa_Datos.Erase();
        W.Capa_Datos.Redim(0);
        W.NTex = 0;
        W.Texto_Datos.Erase();
        W.Texto_Datos.Redim(0);
        W.Vista_Estado.XMax = W.Vista_Estado.XMin = W.Vista_Estado.YMax = W.Vista_Estado.YMin = 0;
        // Replaces what Borra_MDT left above: the count goes from -1 to 0 and the corner arrays
        // from one element to none.
        W.NTri = 0;
        W.Tri1.Erase(); W.Tri2.Erase(); W.Tri3.Erase();
        Sesion.Dibujo_Aux.Triangulos.Tri1.Erase();
        Sesion.Dibujo_Aux.Triangulos.Tri2.Erase();
        Sesion.Dibujo_Aux.Triangulos.Tri3.Erase();
        // Unless a batch walks many drawings, the old picture goes and the pending command ends
        // (last, once every array is empty, so its repairs find nothing half cleared):
        // its picked indices would point into arrays that no longer exist.
        if (Sesion.Lote_Dibujos == 0) {
            Pic_Dibujo_Limpia();
            Orden_Servicios().Orden_Termina(0);
        }
    });
}

void Borra_Curvado() {
    Guarda_Procedimiento(QStringLiteral("Borra_Curvado en "), [] {
        W.Curvado_Datos.NCurvas = 0;
        W.Curvado_Datos.Curvas.Redim(0);
    });
}

void Borra_MDT() {
    // Set to -1 because triangles are numbered from 0: a count of 0 with element 0 still in the
    // arrays would read as one triangle.
    W.NTri = -1;
    W.Tri1.Redim(0);
    W.Tri2.Redim(0);
    W.Tri3.Redim(0);
}

} // namespace qlm
