#include "view/sel_elimina.h"
#include "work/deshacer_servicios.h"
#include "view/triangulos_indice.h"
#include "view/indices_edicion.h"

#include "view/sel_entorno.h"
#include "work/seleccion_estado.h"
#include "work/sel_indices.h"
#include "work/deshacer.h"
#include "work/deshacer_paso.h"
#include "work/limpieza.h"
#include "core/error_vb.h"
#include "core/en_paralelo.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "work/en3d_estado.h"
#include "view/pintores.h"
#include "view/redibujo_zona.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// Entries 1..n of a selection list that are valid indices of 1..maximo (0..maximo for
// triangles), ignoring a count beyond the list.
template <class F>
void recorre_lista(int32_t n, const Arreglo<int32_t>& lista, F&& f) {
    const int32_t ub = lista.Limite_Superior();
    for (int32_t k = 1; k <= n && k <= ub; ++k) f(lista[k]);
}

template <class T>
void compacta(Arreglo<T>& a, const std::vector<int32_t>& nuevo, int32_t n_nuevo) {
    if (a.Limite_Superior() < 0) return;
    Arreglo<T> r;
    r.Redim(n_nuevo);
    const auto d = a.Datos();
    auto o = r.Datos_Escritura();
    if (!d.empty()) o[0] = d[0];
    for (size_t i = 1; i < nuevo.size() && i < d.size(); ++i)
        if (nuevo[i] > 0) o[size_t(nuevo[i])] = d[i];
    a = r;
}

// The same renumbering done in place on an array no other copy shares (detached beforehand, so
// that nothing here allocates and nothing can fail half-way). Entries the old array lacked come
// out fresh, as in `compacta`.
template <class T>
void compacta_en_sitio(Arreglo<T>& a, const std::vector<int32_t>& nuevo, int32_t n_nuevo) {
    if (a.Limite_Superior() < 0) return;
    const auto d = a.Datos_Escritura();
    int32_t ultimo = 0;
    for (size_t i = 1; i < nuevo.size() && i < d.size(); ++i) {
        const int32_t j = nuevo[i];
        if (j <= 0) continue;
        if (size_t(j) != i) d[size_t(j)] = std::move(d[i]);
        ultimo = j;
    }
    for (size_t j = size_t(ultimo) + 1; j <= size_t(n_nuevo) && j < d.size(); ++j) d[j] = T{};
    a.Redim_Preserve(n_nuevo);
}

// Texts close up by their slots alone: the characters stay where they lie, shared as they were, so
// a large delete copies no text.
void compacta_en_sitio(Arreglo<QString>& a, const std::vector<int32_t>& nuevo, int32_t n_nuevo) {
    if (a.Limite_Superior() < 0) return;
    std::vector<int32_t> quita;
    const size_t n = std::min(nuevo.size(), size_t(a.Tamano()));
    for (size_t i = 1; i < n; ++i)
        if (nuevo[i] <= 0) quita.push_back(int32_t(i));
    a.Quita(quita);
    a.Redim_Preserve(n_nuevo);
}

// An array made its own before it is closed up in place. Texts that are all null (the labels of
// most surveys) keep only their count, and close up by it: they are not given slots first.
template <class T>
void separa(Arreglo<T>& a) {
    (void)a.Datos_Escritura();
}
void separa(Arreglo<QString>& a) {
    if (!a.Sin_Casillas()) (void)a.Datos_Escritura();
}

// The point arrays of a drawing, for the steps that treat them alike.
template <class F>
void cada_arreglo_de_puntos(Trabajo& t, F&& f) {
    f(t.PtoNum), f(t.PtoX), f(t.PtoY), f(t.PtoZ), f(t.PtoCod), f(t.PtoTxt), f(t.PtoCapa);
}

bool codigo_de_bloque(QStringView c) { return c.startsWith(QLatin1String("**")) || c.startsWith(QLatin1String("##")); }

void borra_curvado(Trabajo& t) {
    t.Curvado_Datos.NCurvas = 0;
    t.Curvado_Datos.Curvas.Redim(0);
}

} // namespace

void Sel_Polilineas_Sin_Puntos(Trabajo& t, std::span<const int32_t> borra, int32_t n_antes) {
    if (borra.empty()) return;
    const int32_t np_max = t.NPuntos, primero = borra.front();
    // The number a point has after the delete, 0 for one deleted or out of range: by a search
    // among a few points deleted (a comparison for one), through a table for many.
    std::vector<int32_t> tabla;
    if (borra.size() > 64) {
        tabla.assign(size_t(std::max(n_antes, 0)) + 1, 0);
        size_t r = 0;
        for (int32_t v = 1; v <= n_antes; ++v) {
            if (r < borra.size() && borra[r] == v) ++r;
            else tabla[size_t(v)] = v - int32_t(r);
        }
    }
    const auto nuevo_de = [&](int32_t v) -> int32_t {
        if (v < 1 || v > n_antes) return 0;
        if (!tabla.empty()) return tabla[size_t(v)];
        if (borra.size() == 1) return v < primero ? v : v == primero ? 0 : v - 1;
        const auto q = std::lower_bound(borra.begin(), borra.end(), v);
        return q != borra.end() && *q == v ? 0 : v - int32_t(q - borra.begin());
    };
    // One polyline renumbered into `r`: false when it goes (it lost vertices and kept fewer than 2).
    const auto renumera = [&](const Poli_Datos& pol, Poli_Datos& r) {
        const auto v = pol.Vertices.Datos();
        Arreglo<int32_t> vs;
        // Room for the vertices there are, whatever count the record gives.
        vs.Redim_Sin_Valores(std::max(0, std::min(pol.NVertices, int32_t(v.size()) - 1)));
        const auto o = vs.Datos_Escritura();
        int32_t c = 0;
        bool perdio = false;
        o[0] = v.empty() ? 0 : v[0];
        for (int32_t j = 1; j <= pol.NVertices && size_t(j) < v.size(); ++j) {
            const int32_t nv = nuevo_de(v[j]);
            if (nv > 0 && nv <= np_max) o[size_t(++c)] = nv;
            else perdio = true;
        }
        // A polyline that lost none of its vertices stays, however few it has.
        if (c < 2 && perdio) return false;
        vs.Redim_Preserve(c);
        r = pol;
        r.Vertices = std::move(vs);
        r.NVertices = c;
        return true;
    };
    // A polyline that comes out as it is: its vertices all below the first point deleted (they keep
    // their numbers) and its vertex array of its count.
    const auto igual = [primero](const Poli_Datos& pol) {
        if (pol.NVertices < 0 || pol.Vertices.Limite_Superior() != pol.NVertices) return false;
        const auto v = pol.Vertices.Datos();
        for (size_t j = 1; j < v.size(); ++j)
            if (v[j] < 1 || v[j] >= primero) return false;
        return true;
    };
    const auto& actual = std::as_const(t.Poli_Datos);
    const int32_t npol = t.NPol;
    // Once the array is as this leaves it (sized to the count, slot 0 fresh), a new one is made
    // only when a polyline changes, and it shares the others' vertices; many polylines are looked
    // at in runs on threads.
    if (npol >= 0 && actual.Limite_Superior() == npol && actual[0] == Poli_Datos{}) {
        const auto d = actual.Datos();
        // Runs of polylines, taken by the threads one after another.
        const size_t hilos = npol < 8192 ? 1 : Hilos_Disponibles(4), tramos = 4 * hilos;
        const auto en_tramos = [&](auto&& f) {
            std::atomic<size_t> siguiente{0};
            En_Paralelo(hilos, [&](size_t) {
                for (size_t k = siguiente++; k < tramos; k = siguiente++)
                    f(1 + size_t(npol) * k / tramos, 1 + size_t(npol) * (k + 1) / tramos);
            });
        };
        std::vector<uint8_t> cambia(size_t(npol) + 1, 0);
        std::atomic<bool> alguna{false}, alguna_va{false};
        en_tramos([&](size_t desde, size_t hasta) {
            bool hay = false;
            for (size_t p = desde; p < hasta; ++p) hay |= bool((cambia[p] = !igual(d[p])));
            if (hay) alguna = true;
        });
        if (!alguna) return;
        Arreglo<qlm::Poli_Datos> nuevo;
        nuevo.Redim(npol);
        const auto e = nuevo.Datos_Escritura();
        en_tramos([&](size_t desde, size_t hasta) {
            for (size_t p = desde; p < hasta && !alguna_va.load(std::memory_order_relaxed); ++p) {
                if (!cambia[p]) e[p] = d[p];
                else if (!renumera(d[p], e[p])) alguna_va = true;
            }
        });
        if (!alguna_va) {
            t.Poli_Datos = std::move(nuevo);
            return;
        }
    }
    // Some polylines go (or the array was left otherwise): those that stay close up.
    Arreglo<qlm::Poli_Datos> pols;
    pols.Redim(npol);
    int32_t kp = 0;
    for (int32_t p = 1; p <= npol; ++p) {
        Poli_Datos r;
        if (igual(actual[p])) pols[++kp] = actual[p];
        else if (renumera(actual[p], r)) pols[++kp] = std::move(r);
    }
    pols.Redim_Preserve(kp);
    t.Poli_Datos = std::move(pols);
    t.NPol = kp;
}

void Sel_elimina(int32_t puntos, int32_t polilineas, int32_t textos, int32_t& triangulos, int16_t& redibuja) {
    auto& s = Seleccion;
    if (s.NSelPol == 0 && s.NSelPto == 0 && s.NSelTex == 0 && s.NSelTri == 0) return;
    QString paso = QStringLiteral("1   ");
    int32_t triangulos_sal = triangulos;
    int16_t redibuja_sal = redibuja;
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Sel_elimina 1 en ") + paso; }, [&] {
        s.Mostrados_Pto = s.NSelPto, s.Mostrados_Pol = s.NSelPol, s.Mostrados_Tex = s.NSelTex;
        Trabajo t = W;                     // the new arrays are built on this copy
        Arreglo<double> vx = En3D_Estado.Vista_X, vy = En3D_Estado.Vista_Y; // the view follows the renumbering
        const bool en3d = En3D_Estado.Activa == -1;
        bool en_sitio = false, bloque = false;
        std::vector<int32_t> renumera;     // old point index -> new, when points are deleted
        std::vector<int32_t> nuevo_triangulo; // old triangle index -> new (-1 gone), when points are deleted
        bool triangulos_quitados = false;  // selected triangles deleted as well
        Edicion_Puntos edicion;

        // Selected points in range, and (once the polylines' vertices are in too) the list of
        // them once each, ascending.
        std::vector<int32_t> lista;
        const auto marca = [&](int32_t i) {
            if (i >= 1 && i <= t.NPuntos) lista.push_back(i);
        };
        recorre_lista(s.NSelPto, s.SelPto, marca);

        if (t.NPol == 0 && !Hay_Triangulos(t) && t.NTex == 0 && s.NSelPto > 0) {
            // Only points in the drawing: the points are erased where they are drawn.
            if (Picture* pic = Sel_Picture()) Dibuja_Puntos1(*pic, 4);
            en_sitio = true;
        }

        paso = QStringLiteral("2");
        if (polilineas == 1 && s.NSelPol > 0) {
            if (s.NSelPol > t.NPol) {
                s.NSelPol = 0;
            } else {
                std::vector<char> quita(size_t(t.NPol) + 1, 0);
                recorre_lista(s.NSelPol, s.SelPol, [&](int32_t p) {
                    if (p >= 1 && p <= t.NPol) quita[size_t(p)] = 1;
                });
                paso = QStringLiteral("25");
                if (puntos == 1) {
                    for (int32_t p = 1; p <= t.NPol; ++p) {
                        if (!quita[size_t(p)]) continue;
                        const auto& pol = t.Poli_Datos[p];
                        const auto v = pol.Vertices.Datos();
                        for (int32_t j = 1; j <= pol.NVertices && size_t(j) < v.size(); ++j) marca(v[j]);
                    }
                }
                paso = QStringLiteral("26");
                Arreglo<qlm::Poli_Datos> np;
                np.Redim(t.NPol);
                int32_t k = 0;
                for (int32_t p = 1; p <= t.NPol; ++p)
                    if (!quita[size_t(p)]) np[++k] = t.Poli_Datos[p];
                np.Redim_Preserve(k);
                t.Poli_Datos = np;
                t.NPol = k;
            }
        }

        // Marks for many points (sorting them would cost more), a sort for a few: a large
        // survey's one-point delete then clears no array of every point.
        std::vector<char> borra;
        const auto marca_todos = [&] {
            borra.assign(size_t(std::max(t.NPuntos, 0)) + 1, 0);
            for (int32_t i : lista) borra[size_t(i)] = 1;
        };
        if (lista.size() > 4096) {
            marca_todos();
            lista.clear();
            for (int32_t i = 1; i <= t.NPuntos; ++i)
                if (borra[size_t(i)]) lista.push_back(i);
        } else {
            std::sort(lista.begin(), lista.end());
            lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
        }
        const int32_t marcados = int32_t(lista.size());
        // A few points out of many (not in the 3D view, whose arrays follow the renumbering too)
        // go in place through an undo step.
        const bool pocos = puntos == 1 && marcados > 0 && marcados < t.NPuntos && !en3d &&
                           int64_t(marcados) * 16 <= int64_t(t.NPuntos) && Paso_Cabe(W);
        // The triangles that may use a point deleted, through the pickers' grid when it follows
        // the model: those whose box holds the point.
        std::vector<int32_t> candidatos;
        bool por_rejilla = pocos && lista.size() <= 256 && Hay_Triangulos(W) && Triangulos_Indice_Al_Dia();
        for (size_t k = 0; k < lista.size() && por_rejilla; ++k) {
            std::vector<int32_t> c;
            const double x = std::as_const(W.PtoX)[lista[k]], y = std::as_const(W.PtoY)[lista[k]];
            por_rejilla = Indices.Triangulos.cajas.Consulta(x, y, x, y, c);
            candidatos.insert(candidatos.end(), c.begin(), c.end());
        }
        if (por_rejilla) {
            std::sort(candidatos.begin(), candidatos.end());
            candidatos.erase(std::unique(candidatos.begin(), candidatos.end()), candidatos.end());
        }
        auto paso_hecho = std::make_shared<Paso_Puntos>();
        bool en_pasos = false;
        if (puntos == 1 && marcados > 0) {
            paso = QStringLiteral("13");
            if (marcados == t.NPuntos) {
                for (int32_t i = 1; i <= t.NPuntos; ++i) {
                    const QString& c = std::as_const(t.PtoCod)[i];
                    if (c.startsWith(QLatin1String("**")) || c.startsWith(QLatin1String("##"))) bloque = true;
                }
                paso = QStringLiteral("14");
                t.NPuntos = 0;
                for (auto* a : {&t.PtoX, &t.PtoY, &t.PtoZ}) a->Redim_Preserve(0);
                for (auto* a : {&t.PtoNum, &t.PtoCod, &t.PtoTxt}) a->Redim_Preserve(0);
                t.PtoCapa.Redim_Preserve(0);
                if (en3d) vx.Redim_Preserve(0), vy.Redim_Preserve(0);
                t.NPol = 0;
                t.Poli_Datos.Redim(0);
                t.NTri = 0;
                t.Tri1.Redim(0), t.Tri2.Redim(0), t.Tri3.Redim(0);
                borra_curvado(t);
            } else if (pocos && Paso_De_Borrado(W, lista, *paso_hecho, por_rejilla ? &candidatos : nullptr)) {
                // A few points of a large survey: deleted in place, the step kept for undo instead
                // of a copy of every array.
                paso = QStringLiteral("15");
                Sel_Etiqueta(0, QStringLiteral("Eliminando ") + QString::number(s.NSelPto) + QStringLiteral(" puntos...2"));
                for (int32_t i : lista)
                    if (codigo_de_bloque(std::as_const(t.PtoCod).Vista_De(i))) bloque = true;
                t.NPuntos -= int32_t(lista.size());
                paso = QStringLiteral("21");
                Sel_Polilineas_Sin_Puntos(t, lista, W.NPuntos);
                if (!paso_hecho->Triangulos.empty()) borra_curvado(t);
                en_pasos = true;
            } else {
                paso = QStringLiteral("15");
                Sel_Etiqueta(0, QStringLiteral("Eliminando ") + QString::number(s.NSelPto) + QStringLiteral(" puntos...2"));
                if (borra.empty()) marca_todos();
                std::vector<int32_t> nuevo_puntos(size_t(t.NPuntos) + 1, 0);
                int32_t k = 0;
                const auto cod = t.PtoCod.Datos();
                for (int32_t i = 1; i <= t.NPuntos; ++i) {
                    if (borra[size_t(i)]) {
                        if (size_t(i) < cod.size() &&
                            (cod[i].startsWith(QLatin1String("**")) || cod[i].startsWith(QLatin1String("##"))))
                            bloque = true;
                    } else {
                        nuevo_puntos[size_t(i)] = ++k;
                    }
                }
                // The point arrays themselves are compacted when everything else is built.
                renumera = std::move(nuevo_puntos);
                if (en3d) compacta(vx, renumera, k), compacta(vy, renumera, k);
                paso = QStringLiteral("19");
                t.NPuntos = k;

                // Polylines: drop the deleted vertices, close up, keep those of 2 or more.
                paso = QStringLiteral("21");
                Sel_Polilineas_Sin_Puntos(t, lista, int32_t(renumera.size()) - 1);
                const auto nuevo_de = [&](int32_t v) {
                    return v >= 1 && size_t(v) < renumera.size() ? renumera[size_t(v)] : 0;
                };

                // Triangles: a triangle that loses a corner goes, the contours with it.
                paso = QStringLiteral("23");
                if (Hay_Triangulos(t.NTri, t.Tri1, t.Tri2, t.Tri3)) {   // corners still name the old points
                    Sel_Etiqueta(0, QStringLiteral("Eliminando triángulos..."));
                    const int32_t n = std::min({t.NTri, t.Tri1.Limite_Superior(), t.Tri2.Limite_Superior(),
                                                t.Tri3.Limite_Superior()});
                    Arreglo<int32_t> a, b, c;
                    a.Redim(n), b.Redim(n), c.Redim(n);
                    const auto t1 = t.Tri1.Datos(), t2 = t.Tri2.Datos(), t3 = t.Tri3.Datos();
                    const auto oa = a.Datos_Escritura(), ob = b.Datos_Escritura(), oc = c.Datos_Escritura();
                    nuevo_triangulo.assign(size_t(std::max(n, 0)) + 1, -1);
                    // The triangles that keep their corners close up in order: a large model in
                    // runs on threads, each run counting what it keeps and then writing it where
                    // the runs before it end.
                    const size_t total = size_t(std::max(n, 0)) + 1;
                    const size_t partes = total < 65536 ? 1 : Hilos_Disponibles(8);
                    const auto desde = [&](size_t h) { return total * h / partes; };
                    const auto queda = [&](size_t i) {
                        return nuevo_de(t1[i]) != 0 && nuevo_de(t2[i]) != 0 && nuevo_de(t3[i]) != 0;
                    };
                    std::vector<size_t> quedan(partes + 1, 0);
                    En_Paralelo(partes, [&](size_t h) {
                        size_t q = 0;
                        for (size_t i = desde(h); i < desde(h + 1); ++i) q += queda(i);
                        quedan[h + 1] = q;
                    });
                    for (size_t h = 0; h < partes; ++h) quedan[h + 1] += quedan[h];
                    En_Paralelo(partes, [&](size_t h) {
                        size_t k = quedan[h];
                        for (size_t i = desde(h); i < desde(h + 1); ++i) {
                            const int32_t x = nuevo_de(t1[i]), y = nuevo_de(t2[i]), z = nuevo_de(t3[i]);
                            if (x == 0 || y == 0 || z == 0) continue;
                            nuevo_triangulo[i] = int32_t(k);
                            oa[k] = x, ob[k] = y, oc[k] = z, ++k;
                        }
                    });
                    const int32_t kt = int32_t(quedan[partes]);
                    const bool perdido = size_t(kt) < total;
                    paso = QStringLiteral("24");
                    if (perdido) borra_curvado(t);
                    const int32_t ub = std::max(kt - 1, 0);
                    if (kt == 0) a[0] = b[0] = c[0] = 0;
                    a.Redim_Preserve(ub), b.Redim_Preserve(ub), c.Redim_Preserve(ub);
                    t.Tri1 = a, t.Tri2 = b, t.Tri3 = c;
                    t.NTri = ub;
                }
            }
            triangulos_sal = 0;
        }

        paso = QStringLiteral("30");
        if (textos == 1 && s.NSelTex > 0) {
            std::vector<char> quita(size_t(std::max(t.NTex, 0)) + 1, 0);
            recorre_lista(s.NSelTex, s.SelTex, [&](int32_t i) {
                if (i >= 1 && i <= t.NTex) quita[size_t(i)] = 1;
            });
            Arreglo<qlm::Texto_Datos> nt;
            nt.Redim(t.NTex);
            if (t.Texto_Datos.Limite_Superior() >= 0) nt[0] = t.Texto_Datos[0];
            int32_t k = 0;
            for (int32_t i = 1; i <= t.NTex; ++i)
                if (!quita[size_t(i)]) nt[++k] = t.Texto_Datos[i];
            nt.Redim_Preserve(k);
            t.Texto_Datos = nt;
            t.NTex = k;
        }

        paso = QStringLiteral("32");
        if (triangulos_sal == 1 && s.NSelTri > 0 && t.NTri >= 0) {
            triangulos_quitados = true;
            const int32_t n = std::min({t.NTri, t.Tri1.Limite_Superior(), t.Tri2.Limite_Superior(),
                                        t.Tri3.Limite_Superior()});
            std::vector<char> quita(size_t(std::max(n, 0)) + 1, 0);
            recorre_lista(s.NSelTri, s.SelTri, [&](int32_t i) {
                if (i >= 0 && i <= n) quita[size_t(i)] = 1;
            });
            Arreglo<int32_t> a, b, c;
            a.Redim(std::max(n, 0)), b.Redim(std::max(n, 0)), c.Redim(std::max(n, 0));
            int32_t kt = 0;
            for (int32_t i = 0; i <= n; ++i) {
                if (quita[size_t(i)]) continue;
                a[kt] = t.Tri1[i], b[kt] = t.Tri2[i], c[kt] = t.Tri3[i], ++kt;
            }
            paso = QStringLiteral("33");
            const int32_t ub = std::max(kt - 1, 0);
            if (kt == 0) a[0] = b[0] = c[0] = 0;
            a.Redim_Preserve(ub), b.Redim_Preserve(ub), c.Redim_Preserve(ub);
            t.Tri1 = a, t.Tri2 = b, t.Tri3 = c;
            t.NTri = ub;
        }

        if (!renumera.empty()) {
            // The point arrays are compacted in place: the copy above lets go of them, and so do
            // the pickers' grids (renumbered after), so that on a large survey no second set of
            // arrays is made. Every array is detached first, the one step that can fail; what
            // follows moves elements and cannot fail.
            paso = QStringLiteral("17");
            const int32_t k = t.NPuntos;
            cada_arreglo_de_puntos(t, [](auto& a) { a = std::remove_reference_t<decltype(a)>(); });
            edicion = Edicion_Puntos_Empieza();
            cada_arreglo_de_puntos(W, [](auto& a) { separa(a); });
            cada_arreglo_de_puntos(W, [&](auto& a) { compacta_en_sitio(a, renumera, k); });
            t.PtoNum = W.PtoNum, t.PtoX = W.PtoX, t.PtoY = W.PtoY, t.PtoZ = W.PtoZ;
            t.PtoCod = W.PtoCod, t.PtoTxt = W.PtoTxt, t.PtoCapa = W.PtoCapa;
        }
        bool empezado = false;
        Limpieza_Estado sana;
        if (en_pasos) {
            // The copy, the grids, the undo snapshot and the terrain's picture let go of the
            // arrays, which are then changed where they are.
            paso = QStringLiteral("17");
            cada_arreglo_de_puntos(t, [](auto& a) { a = std::remove_reference_t<decltype(a)>(); });
            t.Tri1 = {}, t.Tri2 = {}, t.Tri3 = {};
            // Whether the checks before a command found the triangles and layers sound: the delete
            // keeps them so, and the next command need not read them all again.
            sana = Limpieza_Sana();
            edicion = Edicion_Puntos_Empieza(true);
            empezado = Deshacer_Paso_Empieza();
            if (!empezado) Deshacer_Servicios().Copias_Suelta();
            // Only the points, the triangles around them and the polylines through them change:
            // the next redraw may repaint that area alone.
            if (!bloque && !triangulos_quitados && !(polilineas == 1 && s.NSelPol > 0) && !(textos == 1 && s.NSelTex > 0))
                Redibujo_Zona_Marca_Paso(paso_hecho, true);
            Paso_Aplica(*paso_hecho, W, true);
            t.PtoNum = W.PtoNum, t.PtoX = W.PtoX, t.PtoY = W.PtoY, t.PtoZ = W.PtoZ;
            t.PtoCod = W.PtoCod, t.PtoTxt = W.PtoTxt, t.PtoCapa = W.PtoCapa;
            t.Tri1 = W.Tri1, t.Tri2 = W.Tri2, t.Tri3 = W.Tri3;
            t.NTri = W.NTri;
        }
        // Everything built: put it in place at once.
        W = std::move(t);
        if (en_pasos) {
            Limpieza_Sigue_Paso(sana, *paso_hecho, true);
            Edicion_Puntos_Paso(edicion, paso_hecho, true);
            Edicion_Puntos_Termina(edicion);
            Deshacer_Paso_Termina(empezado, std::move(paso_hecho));
        }
        if (!renumera.empty()) {
            if (triangulos_quitados) nuevo_triangulo.clear();
            Edicion_Puntos_Renumerados(edicion, renumera, nuevo_triangulo);
            Edicion_Puntos_Termina(edicion);
        }
        if (en3d) En3D_Estado.Vista_X = vx, En3D_Estado.Vista_Y = vy;
        paso = QStringLiteral("8");
        Sel_Anula();
        paso = QStringLiteral("9");
        if (redibuja == -1) Sel_Redibuja_Ligero();
        paso = QStringLiteral("10");
        if (en_sitio) redibuja_sal = -1;
        if (bloque) redibuja_sal = 0;
    });
    if (ok) {
        triangulos = triangulos_sal;
        redibuja = redibuja_sal;
    }
}

void Sel_elimina(int32_t puntos, int32_t polilineas, int32_t textos, int32_t triangulos) {
    int16_t redibuja = -1;
    Sel_elimina(puntos, polilineas, textos, triangulos, redibuja);
}

} // namespace qlm
