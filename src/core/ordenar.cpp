#include "core/ordenar.h"

#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/orden_radix.h"
#include "core/estado.h"
#include "core/utilidades.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <charconv>
#include <memory>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// The index sort: straight insertion below 7 entries, median-of-three partitioning above, an
// explicit stack of 64 entries with the smaller part handled first. `mayor(a, b)` compares two
// elements of `ix`: data positions whose keys it looks up, or positions carrying their keys (the
// same comparisons, the same moves, so the same order, without reaching out for each key). `ix`
// is an index array or a plain pointer to one (the median of three leaves a sentinel at each end
// of every part, so the scans never leave it).
template <class Indice, class Mayor>
void parte_nr(Indice& ix, int32_t lo, int32_t hi, const Mayor& mayor, int32_t& i_fin, int32_t& j_fin) {
    using std::swap;
    const auto intercambia = [](auto& a, auto& b) { swap(a, b); };
    const int32_t m = (lo + hi) / 2;
    intercambia(ix[m], ix[lo + 1]);
    if (mayor(ix[lo], ix[hi])) intercambia(ix[lo], ix[hi]);
    if (mayor(ix[lo + 1], ix[hi])) intercambia(ix[lo + 1], ix[hi]);
    if (mayor(ix[lo], ix[lo + 1])) intercambia(ix[lo], ix[lo + 1]);
    int32_t i = lo + 1, j = hi;
    const auto t = ix[lo + 1];
    for (;;) {
        do ++i;
        while (mayor(t, ix[i]));
        do --j;
        while (mayor(ix[j], t));
        if (j < i) break;
        intercambia(ix[i], ix[j]);
    }
    ix[lo + 1] = ix[j];
    ix[j] = t;
    i_fin = i, j_fin = j;
}

// The index sort: straight insertion below 7 entries, median-of-three partitioning above
// (parte_nr: the parts left are lo..j-1 and i..hi), an explicit stack of 64 entries with the
// smaller part handled first. `mayor(a, b)` compares two elements of `ix`: data positions whose
// keys it looks up, or positions carrying their keys (the same comparisons, the same moves, so the
// same order, without reaching out for each key). `ix` is an index array or a plain pointer to one
// (the median of three leaves a sentinel at each end of every part, so the scans never leave it).
template <class Indice, class Mayor>
void ordena_nr(Indice& ix, int32_t lo, int32_t hi, const Mayor& mayor) {
    int32_t pila[64];
    int sp = 0;
    for (;;) {
        if (hi - lo < 7) {
            for (int32_t g = lo + 1; g <= hi; ++g) {
                const auto t = ix[g];
                int32_t j = g - 1;
                for (; j >= lo && mayor(ix[j], t); --j) ix[j + 1] = ix[j];
                ix[j + 1] = t;
            }
            if (sp == 0) return;
            hi = pila[--sp];
            lo = pila[--sp];
            continue;
        }
        int32_t i = 0, j = 0;
        parte_nr(ix, lo, hi, mayor, i, j);
        if (sp + 2 > 64) Lanza_Subindice();
        if (hi - i + 1 >= j - lo) {
            pila[sp++] = i;
            pila[sp++] = hi;
            hi = j - 1;
        } else {
            pila[sp++] = lo;
            pila[sp++] = j - 1;
            lo = i;
        }
    }
}

// The same sort of a large range on a few threads. What a part of the range ends as depends only
// on the entries it holds, whoever sorts the other parts meanwhile: the first partitions are made
// level by level (the parts of a level side by side), and the parts they leave are sorted each as
// a whole. So the order is the one-thread sort's.
template <class T, class Mayor>
void ordena_nr_hilos(T* ix, int32_t lo, int32_t hi, const Mayor& mayor) {
    const size_t hilos = Hilos_Disponibles(8);
    if (hilos < 2 || hi - lo < Ordenar_Hilos_Desde) return ordena_nr(ix, lo, hi, mayor);
    struct Parte {
        int32_t lo, hi;
    };
    std::vector<Parte> partes{{lo, hi}};
    const int32_t menor = std::max<int32_t>((hi - lo) / int32_t(8 * hilos), 7);
    for (int nivel = 0; nivel < 8; ++nivel) {
        std::vector<Parte> grandes, hechas;
        for (const Parte& p : partes) (p.hi - p.lo >= menor ? grandes : hechas).push_back(p);
        if (grandes.empty()) break;
        std::vector<Parte> nuevas(2 * grandes.size());
        std::atomic<size_t> siguiente{0};
        En_Paralelo(std::min(hilos, grandes.size()), [&](size_t) {
            for (size_t k; (k = siguiente++) < grandes.size();) {
                const Parte g = grandes[k];
                int32_t i = 0, j = 0;
                parte_nr(ix, g.lo, g.hi, mayor, i, j);
                nuevas[2 * k] = {g.lo, j - 1}, nuevas[2 * k + 1] = {i, g.hi};
            }
        });
        hechas.insert(hechas.end(), nuevas.begin(), nuevas.end());
        partes = std::move(hechas);
    }
    std::sort(partes.begin(), partes.end(), [](const Parte& a, const Parte& b) { return a.hi - a.lo > b.hi - b.lo; });
    std::atomic<size_t> siguiente{0};
    En_Paralelo(std::min(hilos, partes.size()), [&](size_t) {
        for (size_t k; (k = siguiente++) < partes.size();) {
            T* p = ix;
            ordena_nr(p, partes[k].lo, partes[k].hi, mayor);
        }
    });
}

} // namespace

void Ordena_StringIndexArray0(const Arreglo<QString>& claves, Arreglo<int32_t>& indice, std::optional<int32_t> lo,
                              std::optional<int32_t> hi) {
    try {
        Arreglo<int32_t> ix = indice; // sorted on a copy: a failure leaves the index as it was
        ordena_nr(ix, lo.value_or(0), hi.value_or(indice.Limite_Superior()),
                  [&](int32_t a, int32_t b) { return claves[a] > claves[b]; });
        indice = ix;
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje_Literal(QStringLiteral("Ordena_StringIndexArray0- Error nº "), e.numero, e.descripcion),
                      e.fuente);
    }
}

double Clave_Orden_Numero(double clave) {
    const double s = clave >= 0 ? clave + 300000000000.0 : clave + 200000000000.0;
    if (!std::isfinite(s)) return s;
    // The nearest double to that many thousandths: what the text round trip gives.
    if (uint64_t r = 0; Clave_Orden_Milesimas(clave, r)) return double(r) / 1000.0;
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof(buf), s, std::chars_format::scientific, 14);
    double q = s;
    std::from_chars(buf, r.ptr, q, std::chars_format::scientific);
    return q;
}

void Ordena_Double_Index_Array0(const Arreglo<double>& claves, Arreglo<int32_t>& indice, std::optional<int32_t> hi) {
    Guarda_Procedimiento(QStringLiteral("Ordena_Double_Index_Array0"), [&] {
        const int32_t h = hi.value_or(claves.Limite_Superior());
        struct Con_Clave {
            double clave;
            int32_t posicion;
        };
        if (h > claves.Limite_Superior()) Lanza_Subindice();
        const size_t n = size_t(std::max(h, 0)) + 1;
        // Not filled first: each thread is the first to touch its range.
        const std::unique_ptr<Con_Clave[]> v(new Con_Clave[n]);
        v[0] = {0.0, 0};
        const auto c = claves.Datos();
        // Keys worked out and the positions written back by ranges, on threads when many.
        const size_t hilos = int64_t(n) > int64_t(Ordenar_Hilos_Desde) ? Hilos_Disponibles(8) : 1;
        const auto por_tramos = [&](const auto& tramo) {
            En_Paralelo(hilos, [&](size_t k) { tramo(std::max<size_t>(1, k * n / hilos), (k + 1) * n / hilos); });
        };
        por_tramos([&](size_t a, size_t b) {
            for (size_t i = a; i < b; ++i) v[i] = {Clave_Orden_Numero(c[i]), int32_t(i)};
        });
        ordena_nr_hilos(v.get(), 1, h, [](const Con_Clave& a, const Con_Clave& b) { return a.clave > b.clave; });
        Arreglo<int32_t> r;
        r.Redim(std::max(h, 0));
        auto d = r.Datos_Escritura();
        por_tramos([&](size_t a, size_t b) {
            for (size_t i = a; i < b; ++i) d[i] = v[i].posicion;
        });
        indice = r;
    });
}

void Ordena_Double_Index(int32_t n, const Arreglo<double>& claves, Arreglo<int32_t>& indice) {
    Ordena_Double_Index_Array0(claves, indice, n);
}

std::vector<int32_t> Orden_Estable_Numeros(std::span<const double> v) {
    const size_t n = v.size();
    if (n > size_t(INT32_MAX)) Lanza_Desbordamiento();
    const size_t hilos = n >= 200000 ? Hilos_Disponibles(8) : 1;
    Vector_Sin_Ceros<double> claves(n);
    std::atomic<bool> nan{false};
    En_Paralelo(hilos, [&](size_t h) {
        bool aqui = false;
        for (size_t i = h * n / hilos; i < (h + 1) * n / hilos; ++i) {
            claves[i] = Clave_Orden_Numero(v[i]);
            aqui = aqui || std::isnan(claves[i]);
        }
        if (aqui) nan = true;
    });
    if (nan) return {};
    Orden_Memoria m;
    return Orden_Estable_Hilos(claves, hilos, m);
}

void Ordena_Invierte(int32_t n, const Arreglo<int32_t>& origen, Arreglo<int32_t>& destino, int32_t modo) {
    if (modo != 1) {
        destino = origen;
        return;
    }
    Arreglo<int32_t> d;
    d.Redim(n);
    for (int32_t i = 1; i <= n; ++i) d[i] = origen[n + 1 - i];
    destino = d;
}

void MaxMin_3_Matriz(const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z, double& xmax,
                     double& xmin, double& ymax, double& ymin, double& zmax, double& zmin, int16_t& fallo) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("MaxMin_3_Matriz ") + paso; }, [&] {
        const int32_t ub = X.Limite_Superior();
        if (ub < 2) {
            fallo = -1;
            return;
        }
        paso = QStringLiteral("2");
        xmax = xmin = X[1];
        ymax = ymin = Y[1];
        zmax = zmin = Z[1];
        paso = QStringLiteral("3");
        paso = QStringLiteral("4-") + QString::number(ub);
        for (int32_t i = 2; i <= ub; ++i) {
            if (X[i] > xmax) xmax = X[i];
            if (X[i] < xmin) xmin = X[i];
            if (Y[i] > ymax) ymax = Y[i];
            if (Y[i] < ymin) ymin = Y[i];
            if (Z[i] > zmax) zmax = Z[i];
            if (Z[i] < zmin) zmin = Z[i];
        }
    });
}

namespace {

void vertices_lista(int32_t& pol, int32_t& n, Arreglo<double>& X, Arreglo<double>& Y, Arreglo<double>* Z) {
    if (pol > W.NPol) {
        n = 0;
        return;
    }
    // Each failing statement is skipped (a vertex naming no point adds nothing).
    int32_t nv = 0;
    try {
        nv = W.Poli_Datos[pol].NVertices;
    } catch (const ErrorVB&) {
    }
    X.Redim(std::max(nv, 0));
    Y.Redim(std::max(nv, 0));
    if (Z) Z->Redim(std::max(nv, 0));
    auto punto = [&](int32_t v, int32_t& p) {
        try {
            p = W.Poli_Datos[pol].Vertices[v];
            (void)W.PtoX[p];
            (void)W.PtoY[p];
            return true;
        } catch (const ErrorVB&) {
            return false;
        }
    };
    auto pon = [&](int32_t k, int32_t p) {
        X[k] = W.PtoX[p];
        Y[k] = W.PtoY[p];
        if (Z && p <= W.PtoZ.Limite_Superior()) (*Z)[k] = W.PtoZ[p];
    };
    n = 1;
    int32_t anterior = -1;
    if (nv >= 1 && punto(1, anterior)) pon(1, anterior);
    for (int32_t i = 2; i <= nv; ++i) {
        int32_t p = 0;
        if (!punto(i, p)) continue;
        if (anterior >= 0 && W.PtoX[p] == W.PtoX[anterior] && W.PtoY[p] == W.PtoY[anterior]) {
            anterior = p;
            continue;
        }
        anterior = p;
        ++n;
        pon(n, p);
    }
    if (nv >= 1) {
        X.Redim_Preserve(n);
        Y.Redim_Preserve(n);
        if (Z) Z->Redim_Preserve(n);
    }
    if (n < 2) {
        n = 0;
        pol = 0;
    }
}

} // namespace

void Poli_Vertices_Lista(int32_t& pol, int32_t& n, Arreglo<double>& X, Arreglo<double>& Y) {
    vertices_lista(pol, n, X, Y, nullptr);
}

void Poli_Vertices_Lista_3D(int32_t& pol, int32_t& n, Arreglo<double>& X, Arreglo<double>& Y, Arreglo<double>& Z) {
    vertices_lista(pol, n, X, Y, &Z);
}

} // namespace qlm
