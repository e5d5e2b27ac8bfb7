#include "work/deshacer.h"
#include "work/redibujo_servicios.h"
#include "work/deshacer_servicios.h"
#include "work/rejillas_servicios.h"
#include "work/vista.h"

#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/limpieza.h"
#include "work/sel_indices.h"
#include "platform/dialogos.h"
#include "work/ventana.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace qlm {

namespace {

constexpr int32_t N = Deshacer_Estado_Datos::kNiveles;

// The point and triangle arrays of a record, each of a working array, for the steps that treat
// them alike.
template <class F>
void arreglos_del_paso(Conjunto_Puntos& p, Conjunto_Triangulos& t, F&& f) {
    f(p.PtoNum), f(p.PtoX), f(p.PtoY), f(p.PtoZ), f(p.PtoCod), f(p.PtoTxt), f(p.PtoCapa);
    f(t.Tri1), f(t.Tri2), f(t.Tri3);
}
template <class F>
void arreglos_del_paso(Trabajo& w, F&& f) {
    f(w.PtoNum), f(w.PtoX), f(w.PtoY), f(w.PtoZ), f(w.PtoCod), f(w.PtoTxt), f(w.PtoCapa);
    f(w.Tri1), f(w.Tri2), f(w.Tri3);
}

// Whether a snapshot's array holds what the working array holds: shared storage, or the same
// contents (a read through a writable reference parts them without a change), after which the
// snapshot shares the working array's storage again.
template <class A>
bool iguala(A& copia, const A& actual) {
    if (copia.Comparte_Con(actual)) return true;
    if (copia.Tamano() != actual.Tamano() || !(copia == actual)) return false;
    copia = actual;
    return true;
}

// Whether record d holds the working point and triangle arrays as they are (see iguala).
bool sostiene(Dibujo& d) {
    const Trabajo& w = W;
    auto& p = d.Puntos;
    auto& t = d.Triangulos;
    return p.NPuntos == w.NPuntos && t.NTri == w.NTri && iguala(p.PtoX, w.PtoX) && iguala(p.PtoY, w.PtoY) &&
           iguala(p.PtoZ, w.PtoZ) && iguala(p.PtoCapa, w.PtoCapa) && iguala(t.Tri1, w.Tri1) &&
           iguala(t.Tri2, w.Tri2) && iguala(t.Tri3, w.Tri3) && iguala(p.PtoNum, w.PtoNum) &&
           iguala(p.PtoCod, w.PtoCod) && iguala(p.PtoTxt, w.PtoTxt);
}

// A record lets go of its point and triangle arrays (their counts stay).
void vacia(Dibujo& d) {
    arreglos_del_paso(d.Puntos, d.Triangulos, [](auto& a) { a = std::remove_reference_t<decltype(a)>(); });
}

// The record and its copy let go of each working array they share (packed again after the
// edit, or replaced by the snapshot restored).
void suelta_registro() {
    const auto suelta = [](Dibujo& d) {
        Trabajo& w = W;
        auto& p = d.Puntos;
        auto& t = d.Triangulos;
        const auto una = [](auto& a, const auto& b) {
            if (a.Comparte_Con(b)) a = std::remove_reference_t<decltype(a)>();
        };
        una(p.PtoNum, w.PtoNum), una(p.PtoX, w.PtoX), una(p.PtoY, w.PtoY), una(p.PtoZ, w.PtoZ);
        una(p.PtoCod, w.PtoCod), una(p.PtoTxt, w.PtoTxt), una(p.PtoCapa, w.PtoCapa);
        una(t.Tri1, w.Tri1), una(t.Tri2, w.Tri2), una(t.Tri3, w.Tri3);
    };
    if (Doc.Dibujo_Actual >= 0 && Doc.Dibujo_Actual <= Doc.Dibujos.Limite_Superior()) suelta(Doc.Dibujos[Doc.Dibujo_Actual]);
    suelta(Sesion.Dibujo_Copia);
}

// The slot that holds the work as saved no longer does (see Fichero_Estado.Ranura_Guardada).
void olvida_guardada(int32_t q) {
    if (q == Fichero_Estado.Ranura_Guardada) Fichero_Estado.Ranura_Guardada = 0;
}

// Slot q takes the record just packed of the work as it is now.
void toma(int32_t q) {
    auto& e = Deshacer_Estado;
    // The snapshot of the work as saved stays that only while it takes the same entities.
    if (q == Fichero_Estado.Ranura_Guardada && (e.Hueco[size_t(q)] || Trabajo_Difiere_De(e.Anillo[size_t(q)])))
        olvida_guardada(q);
    e.Anillo[size_t(q)] = Sesion.Dibujo_Copia;
    e.Curvas[size_t(q)] = W.Curvado_Datos.NCurvas > 0;
}

void en_blanco(int32_t q) {
    auto& e = Deshacer_Estado;
    olvida_guardada(q);
    e.Anillo[size_t(q)] = Dibujo{};
    e.Curvas[size_t(q)] = false;
    e.Dibujo_De[size_t(q)] = 0;
    e.Hueco[size_t(q)] = false;
    e.Paso[size_t(q)] = nullptr;
    if (q > 0) e.Paso[size_t(q - 1)] = nullptr;
}

// The whole slot r of the same drawing as slot q from which q is rebuilt through steps, or 0.
int32_t ancla(int32_t q) {
    const auto& e = Deshacer_Estado;
    const int32_t d = e.Dibujo_De[size_t(q)];
    for (int32_t r = q + 1; r <= N && e.Paso[size_t(r - 1)] && e.Dibujo_De[size_t(r)] == d; ++r)
        if (!e.Hueco[size_t(r)]) return r;
    for (int32_t r = q - 1; r >= 1 && e.Paso[size_t(r)] && e.Dibujo_De[size_t(r)] == d; --r)
        if (!e.Hueco[size_t(r)]) return r;
    return 0;
}

// Hollow slots that can no longer be rebuilt (the slot they hang on was replaced or dropped out)
// become blank; steps left between two whole slots or with a blank end go.
void repasa() {
    auto& e = Deshacer_Estado;
    for (bool otra = true; otra;) {
        otra = false;
        for (int32_t q = 1; q <= N; ++q) {
            if (e.Hueco[size_t(q)] && (e.Dibujo_De[size_t(q)] == 0 || ancla(q) == 0)) en_blanco(q), otra = true;
        }
    }
    for (int32_t q = 1; q < N; ++q) {
        auto& p = e.Paso[size_t(q)];
        if (p && (e.Dibujo_De[size_t(q)] == 0 || e.Dibujo_De[size_t(q + 1)] != e.Dibujo_De[size_t(q)] ||
                  (!e.Hueco[size_t(q)] && !e.Hueco[size_t(q + 1)])))
            p = nullptr;
    }
    e.Paso[size_t(N)] = nullptr;
}

// How a hollow slot was rebuilt, for the pickers' grids to follow once the working arrays are its.
struct Rellenado {
    bool por_paso = false;                 // the working arrays were the neighbour's: grids follow
    std::shared_ptr<const Paso_Puntos> paso; // the one real step of the way (null: none or several)
    bool adelante = false;
    Edicion_Puntos rejillas;
    Limpieza_Estado sana;                  // the checks' findings on the working arrays before it
};

// Rebuilds the arrays of hollow slot q from its whole neighbour through the steps between them,
// in place: that neighbour is left hollow. The working arrays, when they were the neighbour's,
// let go of them first, and the pickers' grids follow the step. False when q cannot be rebuilt.
bool rellena(int32_t q, Rellenado& h) {
    auto& e = Deshacer_Estado;
    const int32_t r = ancla(q);
    if (r == 0) return false;
    Dibujo& a = e.Anillo[size_t(r)];
    const bool era_la_obra = sostiene(a);
    Edicion_Puntos rejillas;
    const Limpieza_Estado sana = era_la_obra ? Limpieza_Sana() : Limpieza_Estado{};
    if (era_la_obra) rejillas = Rejillas_Servicios().Edicion_Puntos_Empieza(true);
    else rejillas = Edicion_Puntos{};
    Deshacer_Servicios().Copias_Suelta();
    suelta_registro();
    Trabajo t;
    t.NPuntos = a.Puntos.NPuntos, t.NTri = a.Triangulos.NTri;
    t.PtoNum = std::move(a.Puntos.PtoNum), t.PtoX = std::move(a.Puntos.PtoX), t.PtoY = std::move(a.Puntos.PtoY);
    t.PtoZ = std::move(a.Puntos.PtoZ), t.PtoCod = std::move(a.Puntos.PtoCod), t.PtoTxt = std::move(a.Puntos.PtoTxt);
    t.PtoCapa = std::move(a.Puntos.PtoCapa);
    t.Tri1 = std::move(a.Triangulos.Tri1), t.Tri2 = std::move(a.Triangulos.Tri2), t.Tri3 = std::move(a.Triangulos.Tri3);
    vacia(a);
    e.Hueco[size_t(r)] = true;
    if (era_la_obra) arreglos_del_paso(W, [](auto& x) { x = std::remove_reference_t<decltype(x)>(); });
    // The one real step of the way (the others change nothing) is what the grids follow.
    std::shared_ptr<const Paso_Puntos> unico;
    int32_t reales = 0;
    const bool adelante = r < q;
    if (adelante) {
        for (int32_t s = r; s < q; ++s) Paso_Aplica(*e.Paso[size_t(s)], t, true);
        for (int32_t s = r; s < q; ++s)
            if (!e.Paso[size_t(s)]->Identidad()) unico = e.Paso[size_t(s)], ++reales;
    } else {
        for (int32_t s = r - 1; s >= q; --s) Paso_Aplica(*e.Paso[size_t(s)], t, false);
        for (int32_t s = r - 1; s >= q; --s)
            if (!e.Paso[size_t(s)]->Identidad()) unico = e.Paso[size_t(s)], ++reales;
    }
    Dibujo& d = e.Anillo[size_t(q)];
    d.Puntos.NPuntos = t.NPuntos, d.Triangulos.NTri = t.NTri;
    d.Puntos.PtoNum = std::move(t.PtoNum), d.Puntos.PtoX = std::move(t.PtoX), d.Puntos.PtoY = std::move(t.PtoY);
    d.Puntos.PtoZ = std::move(t.PtoZ), d.Puntos.PtoCod = std::move(t.PtoCod), d.Puntos.PtoTxt = std::move(t.PtoTxt);
    d.Puntos.PtoCapa = std::move(t.PtoCapa);
    d.Triangulos.Tri1 = std::move(t.Tri1), d.Triangulos.Tri2 = std::move(t.Tri2), d.Triangulos.Tri3 = std::move(t.Tri3);
    e.Hueco[size_t(q)] = false;
    if (era_la_obra) {
        // The grids take the step once the working arrays are the slot's (see restaura).
        h.por_paso = true;
        h.paso = reales == 1 ? unico : nullptr;
        h.adelante = adelante;
        h.rejillas = reales <= 1 ? rejillas : Edicion_Puntos{};
        h.sana = sana;
    }
    return true;
}

// Puts slot `pos` back into the active drawing when it was taken from that drawing.
bool restaura(int32_t pos) {
    auto& e = Deshacer_Estado;
    if (e.Dibujo_De[size_t(pos)] == 0 || e.Dibujo_De[size_t(pos)] != Doc.Dibujo_Actual) return false;
    if (Doc.Dibujo_Actual < 0 || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) return false;
    Rellenado h;
    if (e.Hueco[size_t(pos)] && !rellena(pos, h)) return false;
    e.Tras_Paso = false;
    // The pickers' grids follow the step from what it changes, so that a pick or an edit right
    // after it does not wait for them to be built again over the whole work.
    const bool por_paso = h.por_paso;
    const Edicion_Restauro rejillas = por_paso ? Edicion_Restauro{} : Rejillas_Servicios().Edicion_Restaura_Empieza();
    Sesion.Dibujo_Copia = e.Anillo[size_t(pos)];
    Doc.Dibujos[Doc.Dibujo_Actual] = Sesion.Dibujo_Copia;
    int16_t q = 0;
    bool leido = false;
    {
        // The redraw below paints over the picture (by areas where it can): it is not cleared first.
        const Picture_Conservada conservada;
        leido = Quiloma_Lee1(q) == -1;
    }
    if (!leido) Pic_Dibujo_Limpia();
    if (por_paso) {
        // The checks before the next command read only what the step put back or took out.
        if (h.paso && leido) Limpieza_Sigue_Paso(h.sana, *h.paso, h.adelante);
        if (h.paso) Rejillas_Servicios().Edicion_Puntos_Paso(h.rejillas, h.paso, h.adelante);
        Rejillas_Servicios().Edicion_Puntos_Termina(h.rejillas);
    } else {
        Rejillas_Servicios().Edicion_Restaura_Termina(rejillas);
    }
    if (leido && e.Curvas[size_t(pos)]) Deshacer_Servicios().Curvado_Repone();
    if (leido) Redibujo_Servicios().Dibuja(0, 0);
    Trabajo_Cambiado_Dibujo();
    return true;
}

} // namespace

bool Deshacer_Al_Dia() {
    const auto& e = Deshacer_Estado;
    const auto p = size_t(e.Pos);
    return e.Pos >= 1 && p < e.Anillo.size() && e.Dibujo_De[p] != 0 && e.Dibujo_De[p] == Doc.Dibujo_Actual &&
           !Trabajo_Difiere_De(e.Anillo[p]);
}

void Deshacer_Marca_Guardado() {
    // Changes counted that the work took back leave the snapshot known as saved where it is (the
    // ring moves it along); comparing the work with it at every command would cost a large survey
    // a pass over its arrays.
    if (Fichero_Estado.Cambios != 0 && Fichero_Estado.Ranura_Guardada != 0) return;
    if (Trabajo_Sin_Guardar() || !Deshacer_Al_Dia()) return;
    Fichero_Estado.Ranura_Guardada = Deshacer_Estado.Pos;
    // The other drawings are taken once for the drawing: a record written since without a count
    // is not taken for the saved one.
    if (Fichero_Estado.Dibujo_Guardado == Doc.Dibujo_Actual) return;
    Arreglo<Dibujo> otros = Doc.Dibujos;
    if (Doc.Dibujo_Actual >= 0 && Doc.Dibujo_Actual <= otros.Limite_Superior()) otros[Doc.Dibujo_Actual] = Dibujo{};
    Fichero_Estado.Otros_Guardados = std::move(otros);
    Fichero_Estado.Dibujo_Guardado = Doc.Dibujo_Actual;
}

bool Deshacer_Como_Guardado() {
    const auto& e = Deshacer_Estado;
    const int32_t q = Fichero_Estado.Ranura_Guardada;
    const int32_t actual = Doc.Dibujo_Actual;
    if (q < 1 || q > N || e.Dibujo_De[size_t(q)] == 0 || e.Dibujo_De[size_t(q)] != actual) return false;
    if (actual < 1 || actual > Doc.Dibujos.Limite_Superior()) return false;
    // A document's text lives in its text box, which no snapshot holds.
    if (std::as_const(Doc.Dibujos)[actual].Tipo == tipos::Otros) return false;
    // The other drawings as they were (a command may write one, the data drawing say, without
    // counting it).
    const Arreglo<Dibujo>& otros = Fichero_Estado.Otros_Guardados;
    if (otros.Limite_Superior() < Doc.NDibujos || Doc.Dibujos.Limite_Superior() < Doc.NDibujos) return false;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (i != actual && !(otros[i] == std::as_const(Doc.Dibujos)[i])) return false;
    const Dibujo& d = e.Anillo[size_t(q)];
    if (!e.Hueco[size_t(q)]) return !Trabajo_Difiere_De(d);
    // A hollow snapshot holds the points and triangles of the whole one it hangs on when no step
    // between them changes any.
    const int32_t r = ancla(q);
    if (r == 0) return false;
    for (int32_t s = std::min(q, r); s < std::max(q, r); ++s)
        if (!e.Paso[size_t(s)] || !e.Paso[size_t(s)]->Identidad()) return false;
    Dibujo c = d;
    const Dibujo& a = e.Anillo[size_t(r)];
    c.Puntos.NPuntos = a.Puntos.NPuntos, c.Triangulos.NTri = a.Triangulos.NTri;
    c.Puntos.PtoNum = a.Puntos.PtoNum, c.Puntos.PtoX = a.Puntos.PtoX, c.Puntos.PtoY = a.Puntos.PtoY;
    c.Puntos.PtoZ = a.Puntos.PtoZ, c.Puntos.PtoCod = a.Puntos.PtoCod, c.Puntos.PtoTxt = a.Puntos.PtoTxt;
    c.Puntos.PtoCapa = a.Puntos.PtoCapa;
    c.Triangulos.Tri1 = a.Triangulos.Tri1, c.Triangulos.Tri2 = a.Triangulos.Tri2, c.Triangulos.Tri3 = a.Triangulos.Tri3;
    return !Trabajo_Difiere_De(c);
}

void Trabajo_Cambiado_Dibujo() {
    Trabajo_Cambiado();
    const int32_t q = Fichero_Estado.Ranura_Guardada;
    if (q >= 1 && q <= N && Deshacer_Estado.Dibujo_De[size_t(q)] != 0 &&
        Deshacer_Estado.Dibujo_De[size_t(q)] == Doc.Dibujo_Actual)
        ++Fichero_Estado.Cambios_Del_Guardado;
}

void Deshacer_Si_Cambia() {
    auto& e = Deshacer_Estado;
    e.Abierto = false;
    const auto p = size_t(e.Pos);
    const bool al_dia = e.Pos >= 1 && p < e.Anillo.size() && e.Dibujo_De[p] != 0 &&
                        e.Dibujo_De[p] == Doc.Dibujo_Actual && !Puntos_Difieren_De(e.Anillo[p]);
    if (!al_dia) Deshacer(0);
}

void Deshacer_Toma_Reparaciones() {
    auto& e = Deshacer_Estado;
    const auto p = size_t(e.Pos);
    if (e.Pos < 1 || p >= e.Anillo.size() || e.Dibujo_De[p] == 0 || e.Dibujo_De[p] != Doc.Dibujo_Actual || e.Hueco[p])
        return;
    if (Puntos_Difieren_De(e.Anillo[p]) || !Trabajo_Difiere_De(e.Anillo[p])) return;
    if (Quiloma_Haz_rapido() == -1) toma(int32_t(p));
}

int16_t Deshacer(int16_t modo) {
    // No size limit: a snapshot shares the drawing's arrays, so it costs the same at a million
    // points as at ten, and a mistaken delete on a large survey can be taken back like any other.
    auto& e = Deshacer_Estado;
    e.Abierto = false;
    bool sin_deshacer = false, sin_rehacer = false;
    const bool ok = Guarda_Procedimiento(QStringLiteral("Deshacer en "), [&] {
        switch (modo) {
        case 0:
            if (W.NPuntos == 0 && W.NTex == 0) return;
            if (e.Tras_Paso && !e.Pendiente && e.Dibujo_De[size_t(e.Pos)] == Doc.Dibujo_Actual &&
                !Puntos_Difieren_De(e.Anillo[size_t(e.Pos)])) {
                // The snapshot an edit took of what it made stands for the work while its entities
                // are those: it takes in what else changed since (the repairs a command makes at
                // its start), so that one undo still takes the edit back.
                e.Tras_Paso = false;
                if (!Deshacer_Al_Dia() && Quiloma_Haz_rapido() == -1) toma(e.Pos);
                break;
            }
            e.Tras_Paso = false;
            if (Quiloma_Haz_rapido() == -1) {
                // The snapshot of the work as saved among those replaced, beyond redo or about to
                // drop out: the new one stands for it when the work is still as saved.
                const int32_t guardada_antes = Fichero_Estado.Ranura_Guardada;
                const bool guardado = (guardada_antes > e.Pos || (guardada_antes == 1 && e.Pos + 1 > N)) &&
                                      Deshacer_Como_Guardado();
                if (++e.Pos > N) {
                    // The oldest snapshot drops out; moving shared records costs nothing.
                    int32_t& guardada = Fichero_Estado.Ranura_Guardada;
                    if (guardada >= 1) --guardada;
                    std::move(e.Anillo.begin() + 2, e.Anillo.end(), e.Anillo.begin() + 1);
                    std::move(e.Dibujo_De.begin() + 2, e.Dibujo_De.end(), e.Dibujo_De.begin() + 1);
                    std::move(e.Hueco.begin() + 2, e.Hueco.end(), e.Hueco.begin() + 1);
                    std::move(e.Paso.begin() + 2, e.Paso.end(), e.Paso.begin() + 1);
                    std::move(e.Curvas.begin() + 2, e.Curvas.end(), e.Curvas.begin() + 1);
                    e.Pos = N;
                }
                const auto q = size_t(e.Pos);
                // The snapshots from here up are replaced or can no longer be redone.
                if (Fichero_Estado.Ranura_Guardada >= e.Pos) Fichero_Estado.Ranura_Guardada = 0;
                toma(int32_t(q));
                e.Dibujo_De[q] = Doc.Dibujo_Actual;
                // A new snapshot: the steps to and from what the slot held no longer hold, and
                // the hollow slots above it hung on it.
                e.Hueco[q] = false;
                e.Paso[q] = nullptr;
                e.Tras_Paso = e.Pendiente != nullptr;
                e.Paso[q - 1] = std::exchange(e.Pendiente, nullptr);
                for (size_t r = q + 1; r <= size_t(N); ++r)
                    if (e.Hueco[r]) en_blanco(int32_t(r));
                repasa();
                if (guardado) Fichero_Estado.Ranura_Guardada = e.Pos;
            }
            e.Max = std::max(e.Max, e.Pos);
            break;
        case 1:
            if (e.Pos - 1 < 1) {
                e.Pos = 1;
                sin_deshacer = true;
            } else if (restaura(e.Pos - 1)) {
                --e.Pos;
            } else {
                sin_deshacer = true;
            }
            break;
        case 2:
            if (e.Max < e.Pos + 1) {
                e.Pos = e.Max;
                sin_rehacer = true;
            } else if (e.Pos + 1 > N) {
                e.Pos = N;
                MsgBox(QStringLiteral("Revoca 20"), msg::Critico, QStringLiteral("superado"));
                sin_rehacer = true;
            } else if (restaura(e.Pos + 1)) {
                ++e.Pos;
            } else {
                sin_rehacer = true;
            }
            break;
        case -1:
            e = Deshacer_Estado_Datos{};
            Fichero_Estado.Ranura_Guardada = 0;
            break;
        default:
            break;
        }
    });
    if (!ok) return 0;
    if (modo == 0 && W.NPuntos == 0 && W.NTex == 0) return 0;
    e.Ver_Deshacer = !sin_deshacer && e.Max > 0;
    e.Ver_Rehacer = !sin_rehacer && e.Pos > 0;
    Ventana().Deshacer_Botones(e.Ver_Deshacer, e.Ver_Rehacer);
    return 0;
}

bool Deshacer_Paso_Empieza() {
    auto& e = Deshacer_Estado;
    const int32_t p = e.Pos;
    if (p < 1 || p > N || e.Dibujo_De[size_t(p)] == 0 || e.Dibujo_De[size_t(p)] != Doc.Dibujo_Actual ||
        e.Hueco[size_t(p)] || !sostiene(e.Anillo[size_t(p)]))
        return false;
    // The snapshots just below that hold the same arrays (nothing changed between them) hang on
    // this one through steps that change nothing.
    for (int32_t q = p - 1; q >= 1; --q) {
        if (e.Dibujo_De[size_t(q)] != e.Dibujo_De[size_t(p)] || e.Hueco[size_t(q)] || !sostiene(e.Anillo[size_t(q)])) break;
        vacia(e.Anillo[size_t(q)]);
        e.Hueco[size_t(q)] = true;
        e.Paso[size_t(q)] = std::make_shared<const Paso_Puntos>();
    }
    vacia(e.Anillo[size_t(p)]);
    e.Hueco[size_t(p)] = true;
    e.Paso[size_t(p)] = nullptr;
    suelta_registro();
    Deshacer_Servicios().Copias_Suelta();
    return true;
}

void Deshacer_Paso_Termina(bool empezado, std::shared_ptr<const Paso_Puntos> paso, bool abierto) {
    if (!empezado) return;
    auto& e = Deshacer_Estado;
    if (paso && paso->Identidad()) {
        // Nothing changed: the snapshot takes its arrays back.
        Dibujo& d = e.Anillo[size_t(e.Pos)];
        Trabajo& w = W;
        d.Puntos.PtoNum = w.PtoNum, d.Puntos.PtoX = w.PtoX, d.Puntos.PtoY = w.PtoY, d.Puntos.PtoZ = w.PtoZ;
        d.Puntos.PtoCod = w.PtoCod, d.Puntos.PtoTxt = w.PtoTxt, d.Puntos.PtoCapa = w.PtoCapa;
        d.Triangulos.Tri1 = w.Tri1, d.Triangulos.Tri2 = w.Tri2, d.Triangulos.Tri3 = w.Tri3;
        e.Hueco[size_t(e.Pos)] = false;
        Quiloma_Haz_rapido();
        repasa();
        return;
    }
    // The slot left hollow is the one just below the new snapshot; without a new snapshot it
    // cannot be rebuilt and goes blank.
    e.Pendiente = std::move(paso);
    Deshacer(0);
    e.Abierto = abierto && e.Pendiente == nullptr && e.Tras_Paso;
    e.Pendiente = nullptr;
    repasa();
}

bool Deshacer_Paso_Junta_Empieza() {
    auto& e = Deshacer_Estado;
    const int32_t p = e.Pos;
    if (!e.Abierto || p < 2 || p > N || e.Dibujo_De[size_t(p)] != Doc.Dibujo_Actual || e.Hueco[size_t(p)] ||
        !e.Hueco[size_t(p - 1)] || !e.Paso[size_t(p - 1)] || !e.Paso[size_t(p - 1)]->Sin_Borrados() ||
        !sostiene(e.Anillo[size_t(p)])) {
        e.Abierto = false;
        return false;
    }
    vacia(e.Anillo[size_t(p)]);
    suelta_registro();
    Deshacer_Servicios().Copias_Suelta();
    return true;
}

void Deshacer_Paso_Junta_Termina(std::shared_ptr<const Paso_Puntos> paso) {
    auto& e = Deshacer_Estado;
    const auto p = size_t(e.Pos);
    if (paso) {
        // The open step is the ring's alone: it grows where it is.
        auto& abierto = e.Paso[p - 1];
        auto junto = abierto.use_count() == 1 ? std::const_pointer_cast<Paso_Puntos>(abierto)
                                              : std::make_shared<Paso_Puntos>(*abierto);
        Paso_Junta(*junto, *paso);
        abierto = std::move(junto);
    } else e.Paso[p - 1] = nullptr, e.Abierto = false;
    // The snapshot is the work as it is now, as a record would take it.
    if (Quiloma_Haz_rapido() == -1) toma(int32_t(p));
    else en_blanco(int32_t(p)), e.Abierto = false;
    repasa();
}

void Deshacer_Paso_Retoma(const std::function<void()>& f) {
    auto& e = Deshacer_Estado;
    const bool abierto = e.Abierto;
    // Deshacer_Paso_Junta_Empieza checks the rest: the slot after the step still holds the work.
    if (e.Pos >= 2 && e.Pos <= N && e.Paso[size_t(e.Pos - 1)]) e.Abierto = true;
    f();
    if (!abierto) e.Abierto = false;
}

void Deshacer_Toma_Vista() {
    auto& e = Deshacer_Estado;
    const auto p = size_t(e.Pos);
    if (!e.Tras_Paso || e.Pendiente || e.Pos < 1 || p >= e.Anillo.size() || e.Dibujo_De[p] == 0 ||
        e.Dibujo_De[p] != Doc.Dibujo_Actual || e.Hueco[p])
        return;
    if (e.Anillo[p].Visualizacion.Vista_Estado == W.Vista_Estado || !Deshacer_Al_Dia()) return;
    if (Quiloma_Haz_rapido() == -1) toma(int32_t(p));
}

} // namespace qlm
