#include "view/redibujo_zona_consultas.h"
#include "view/triangulos_indice.h"
#include "view/puntos_indice.h"

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "view/bloques_cuenta.h"
#include "work/en3d_estado.h"
#include "view/poli_tipo_hay.h"
#include "work/deshacer_paso.h"
#include "work/sel_indices.h"

#include <algorithm>
#include <utility>

namespace qlm {

namespace {

// Polyline kinds whose painting stays within their vertices' box widened by the margin.
bool consulta_tipo_acotado(int32_t t) {
    return t == 0 || t == -100 || t == -200 || t == -500 || (t <= -50 && t >= -55) || t == -60 || t == -61 || t == -63;
}

bool consulta_hay_tipo(int32_t t) {
    int32_t i = 0;
    return Poli_Tipo_Hay(t, i) == -1;
}

// Entries 1..n through `prueba(i, hay)` (which puts i in `hay` when it belongs, false when it
// makes the answer false), appended to r in order: by `hilos` threads each taking a run of them.
template <class F>
bool consulta_por_tramos(int32_t n, size_t hilos, std::vector<int32_t>& r, const F& prueba) {
    std::vector<std::vector<int32_t>> partes(hilos);
    std::vector<char> malas(hilos, 0);
    const auto recorre = [&](size_t h, std::vector<int32_t>& hay) {
        const int32_t desde = int32_t(1 + int64_t(n) * int64_t(h) / int64_t(hilos));
        const int32_t hasta = int32_t(int64_t(n) * int64_t(h + 1) / int64_t(hilos));
        for (int32_t i = desde; i <= hasta; ++i)
            if (!prueba(i, hay)) {
                malas[h] = 1;
                return;
            }
    };
    if (hilos <= 1) {
        recorre(0, r);
        return !malas[0];
    }
    En_Paralelo(hilos, [&](size_t h) { recorre(h, partes[h]); });
    if (std::find(malas.begin(), malas.end(), 1) != malas.end()) return false;
    for (const auto& p : partes) r.insert(r.end(), p.begin(), p.end());
    return true;
}

} // namespace

bool Zona_Polilinea_Tipo_Acotado(int32_t tipo) { return consulta_tipo_acotado(tipo == -700 ? -500 : tipo); }

std::vector<int32_t> Zona_Triangulos_En_Caja(const Caja_Mundo& c) {
    const Trabajo& w = W;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    std::vector<int32_t> r;
    if (nt < 0 || !Hay_Triangulos(w)) return r;
    if (nt >= 20000) {
        if (Cache_Triangulos* g = Triangulos_Indice_Sin_Esperar(); g && g->cajas.Consulta(c.x0, c.y0, c.x1, c.y1, r)) {
            std::erase_if(r, [nt](int32_t t) { return t < 0 || t > nt; });
            return r;
        }
    }
    return Zona_Triangulos_Escaneo(c);
}

std::vector<int32_t> Zona_Triangulos_Escaneo(const Caja_Mundo& c) {
    const Trabajo& w = W;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    std::vector<int32_t> r;
    if (nt < 0 || !Hay_Triangulos(w)) return r;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), d = w.Tri3.Datos();
    const size_t nx = std::min(X.size(), Y.size());
    const auto recorre = [&](int32_t desde, int32_t hasta, std::vector<int32_t>& hay) {
        for (int32_t t = desde; t < hasta; ++t) {
            const uint32_t v0 = uint32_t(a[size_t(t)]), v1 = uint32_t(b[size_t(t)]), v2 = uint32_t(d[size_t(t)]);
            // A corner that is no point (negative or beyond the arrays) is reported by the painters.
            if (v0 >= nx || v1 >= nx || v2 >= nx) {
                hay.push_back(t);
                continue;
            }
            const double x0 = X[v0], x1 = X[v1], x2 = X[v2], y0 = Y[v0], y1 = Y[v1], y2 = Y[v2];
            if (std::isfinite(x0 + x1 + x2 + y0 + y1 + y2)) {
                // The corners' box meets c unless all three lie beyond one of its sides.
                if ((x0 < c.x0 && x1 < c.x0 && x2 < c.x0) || (x0 > c.x1 && x1 > c.x1 && x2 > c.x1) ||
                    (y0 < c.y0 && y1 < c.y0 && y2 < c.y0) || (y0 > c.y1 && y1 > c.y1 && y2 > c.y1))
                    continue;
                hay.push_back(t);
                continue;
            }
            // A corner that is no place: nothing tells where the triangle is drawn.
            hay.push_back(t);
        }
    };
    const size_t hilos = nt >= Zona_Escaneo_Hilos_Desde ? Hilos_Disponibles(8) : 1;
    if (hilos <= 1) {
        recorre(0, nt + 1, r);
        return r;
    }
    std::vector<std::vector<int32_t>> partes(hilos);
    En_Paralelo(hilos, [&](size_t h) {
        recorre(int32_t(int64_t(nt + 1) * int64_t(h) / int64_t(hilos)), int32_t(int64_t(nt + 1) * int64_t(h + 1) / int64_t(hilos)),
                partes[h]);
    });
    for (const auto& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
}

bool Zona_Puntos_En_Caja(const Caja_Mundo& c, std::vector<int32_t>& r) {
    const Trabajo& w = W;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto capas = w.PtoCapa.Datos();
    const int32_t n = w.NPuntos;
    if (X.size() <= size_t(std::max(n, 0)) || Y.size() <= size_t(std::max(n, 0)) || capas.size() <= size_t(std::max(n, 0)))
        return false;
    const auto prueba = [&](int32_t i, std::vector<int32_t>& hay) {
        const double x = X[size_t(i)], y = Y[size_t(i)];
        if (!(x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1)) return true;
        const int16_t capa = capas[size_t(i)];
        if (capa < 1 || capa > w.NCapas) return false;
        hay.push_back(i);
        return true;
    };
    // The pickers' point grid, when it holds the points as they are drawn now, hands out the
    // points of the cells the box meets, ascending; those are tested as the scan tests them. A
    // large work whose grid was never built (the pointer has not crossed the drawing since) has it
    // built aside for the next edits.
    const auto sigue = [&](const Cache_Puntos& g) {
        return g.n == n && g.ncapas == w.NCapas && g.X.Comparte_Con(PtoX_Vista()) && g.Y.Comparte_Con(PtoY_Vista()) &&
               g.Capa.Comparte_Con(w.PtoCapa);
    };
    const Cache_Puntos* g = &Indices.Puntos;
    if (!sigue(*g)) g = Puntos_Indice_Sin_Esperar();
    if (g && sigue(*g)) {
        std::vector<int32_t> candidatos;
        if (g->rejilla.Consulta(c.x0, c.y0, c.x1, c.y1, candidatos)) {
            for (const int32_t i : candidatos)
                if (i >= 1 && i <= n && !prueba(i, r)) return false;
            return true;
        }
    }
    // Meanwhile every point is looked at, a large work's in slices by a few threads, joined in order.
    return consulta_por_tramos(n, n >= Zona_Escaneo_Hilos_Desde ? Hilos_Disponibles(8) : 1, r, prueba);
}

bool Zona_Polilineas_En_Caja(const Caja_Mundo& c, std::vector<int32_t>& r) {
    const Trabajo& w = W;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto capas = w.Capa_Datos.Datos();
    const auto pols = w.Poli_Datos.Datos();
    const int32_t n = std::min<int32_t>(w.NPol, int32_t(pols.size()) - 1);
    // False when polyline q cannot be repainted by areas; put in `hay` when it meets c.
    const auto prueba = [&](int32_t q, std::vector<int32_t>& hay) {
        const auto& pol = pols[size_t(q)];
        if (pol.Capa < 1 || pol.Capa > w.NCapas || size_t(pol.Capa) >= capas.size()) return false;
        if (capas[size_t(pol.Capa)].Activa == 0 || pol.NVertices <= 1) return true;
        const auto v = pol.Vertices.Datos();
        if (v.size() <= size_t(pol.NVertices)) return false;
        Caja_Mundo k;
        for (size_t j = 1; j <= size_t(pol.NVertices); ++j) {
            if (v[j] < 1 || size_t(v[j]) >= X.size()) return false;
            k.Pon(X[size_t(v[j])], Y[size_t(v[j])]);
        }
        if (!Cajas_Tocan(k, c)) return true;
        const int32_t tipo = v[0] == -700 ? -500 : v[0];
        if (!consulta_tipo_acotado(tipo)) return false;
        hay.push_back(q);
        return true;
    };
    // Reading every vertex's place, scattered over the point arrays, is the cost: a large set is
    // shared among a few threads in runs, joined in order.
    return consulta_por_tramos(n, n >= Zona_Polilineas_Hilos_Desde ? Hilos_Disponibles(8) : 1, r, prueba);
}

namespace {

// The figures kept, by group: the layers' counts, the largest height, the longest labels.
// The count of block points, kept by Numero_Bloques, follows the same edits.
enum : uint8_t { Cifra_Capas = 1, Cifra_Cota = 2, Cifra_Rotulos = 4, Cifra_Bloques = 8 };

struct Cifras_Puntos {
    Arreglo<int16_t> Capa;
    Arreglo<double> Z;
    Arreglo<QString> Num, Cod;
    int32_t n_capas = -1, n_cota = -1, n_rotulos = -1;
    std::vector<int32_t> Por_Capa;         // points of each layer index 0..32767
    double Cota = 0;
    int Nombre = 0, Codigo = 0;
    bool Cruz = false;                     // some name draws a cross ('+' first, or an '@')
    // The figures that held when an edit let go of them, for as many points: the recorder of the
    // edit's step brings them up to date with it.
    uint8_t Espera = 0;
    int32_t n_espera = -1;
    int64_t Escaneos = 0;
};

Cifras_Puntos& cifras() {
    static Cifras_Puntos c;
    return c;
}
const Reinicio_Registrado Zona_Cifras_reinicio{[] { cifras() = Cifras_Puntos{}; }};

// Whether a figure still holds: its copy is the working array, for as many points.
bool cifra_vale(int32_t n, const auto& copia, const auto& actual) {
    return n == W.NPuntos && (n == 0 || copia.Comparte_Con(actual));
}

void cuenta_capa(std::vector<int32_t>& por_capa, int16_t capa, int32_t mas) {
    if (capa >= 0 && size_t(capa) < por_capa.size()) por_capa[size_t(capa)] += mas;
}

bool es_cruz(QStringView num) { return num.startsWith(QLatin1Char('+')) || num.contains(QLatin1Char('@')); }

void alarga_rotulos(Cifras_Puntos& c, const QString& num, const QString& cod) {
    c.Nombre = std::max(c.Nombre, int(num.size())), c.Codigo = std::max(c.Codigo, int(cod.size()));
    c.Cruz = c.Cruz || es_cruz(num);
}

void alarga_cota(Cifras_Puntos& c, double z) { c.Cota = std::max(c.Cota, std::abs(z)); }

bool es_bloque(QStringView c) { return c.startsWith(QLatin1String("**")) || c.startsWith(QLatin1String("##")); }

bool bloques_valen() {
    const auto& b = Bloques_Cuenta;
    const auto& cod = W.PtoCod;
    return b.Codigos_N == std::min(W.NPuntos, cod.Limite_Superior()) && b.Codigos.Comparte_Con(cod);
}

} // namespace

namespace {

// The longest labels and the crosses, worked out again when their copies are no longer the arrays.
const Cifras_Puntos& rotulos_al_dia() {
    const Trabajo& w = W;
    auto& k = cifras();
    if (!cifra_vale(k.n_rotulos, k.Num, w.PtoNum) || !cifra_vale(k.n_rotulos, k.Cod, w.PtoCod)) {
        int nombre = 0, codigo = 0;
        bool cruz = false;
        const auto& num = w.PtoNum;
        const auto& cod = w.PtoCod;
        const int32_t n = std::min({w.NPuntos, num.Limite_Superior(), cod.Limite_Superior()});
        for (int32_t i = 1; i <= n; ++i) {
            const auto t = num.Vista_De(i);
            const QStringView v = t.Vista();
            nombre = std::max(nombre, int(v.size()));
            cruz = cruz || es_cruz(v);
            codigo = std::max(codigo, int(cod.Vista_De(i).Vista().size()));
        }
        k.Num = num, k.Cod = cod, k.n_rotulos = w.NPuntos, ++k.Escaneos;
        k.Nombre = nombre, k.Codigo = codigo, k.Cruz = cruz;
    }
    return k;
}

} // namespace

std::pair<int, int> Zona_Rotulos_Largos() {
    const auto& k = rotulos_al_dia();
    return {k.Nombre, k.Codigo};
}

bool Zona_Hay_Cruces() { return rotulos_al_dia().Cruz; }

double Zona_Cota_Maxima() {
    const Trabajo& w = W;
    auto& k = cifras();
    if (!cifra_vale(k.n_cota, k.Z, w.PtoZ)) {
        double z = 0;
        const auto Z = w.PtoZ.Datos();
        for (int32_t i = 1; i <= w.NPuntos && size_t(i) < Z.size(); ++i) z = std::max(z, std::abs(Z[size_t(i)]));
        k.Z = w.PtoZ, k.n_cota = w.NPuntos, k.Cota = z, ++k.Escaneos;
    }
    return k.Cota;
}

const std::vector<int32_t>& Zona_Puntos_Por_Capa() {
    const Trabajo& w = W;
    auto& k = cifras();
    if (!cifra_vale(k.n_capas, k.Capa, w.PtoCapa)) {
        const auto capas = w.PtoCapa.Datos();
        const int32_t n = std::min<int32_t>(w.NPuntos, int32_t(capas.size()) - 1);
        k.Por_Capa.assign(32768, 0);
        for (int32_t i = 1; i <= n; ++i) cuenta_capa(k.Por_Capa, capas[size_t(i)], 1);
        k.Capa = w.PtoCapa, k.n_capas = w.NPuntos, ++k.Escaneos;
    }
    return k.Por_Capa;
}

int32_t Zona_Puntos_Visibles() {
    const Trabajo& w = W;
    auto& k = cifras();
    Zona_Puntos_Por_Capa();
    int32_t r = 0;
    for (int32_t c = 1; c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior() && size_t(c) < k.Por_Capa.size(); ++c)
        if (w.Capa_Datos[c].Activa == -1) r += k.Por_Capa[size_t(c)];
    return r;
}

uint8_t Zona_Cifras_Suelta(bool bloques) {
    const Trabajo& w = W;
    auto& k = cifras();
    uint8_t r = 0;
    if (cifra_vale(k.n_capas, k.Capa, w.PtoCapa)) r |= Cifra_Capas;
    if (cifra_vale(k.n_cota, k.Z, w.PtoZ)) r |= Cifra_Cota;
    if (cifra_vale(k.n_rotulos, k.Num, w.PtoNum) && cifra_vale(k.n_rotulos, k.Cod, w.PtoCod)) r |= Cifra_Rotulos;
    k.Capa = {}, k.Z = {}, k.Num = {}, k.Cod = {};
    if (bloques && bloques_valen()) {
        r |= Cifra_Bloques;
        Bloques_Cuenta.Codigos = {}, Bloques_Cuenta.Codigos_N = -1;
    }
    k.n_capas = k.n_cota = k.n_rotulos = -1;
    // Let go of in two turns (the grids' edit, then the undo ring's), they wait together.
    if (r) k.Espera = uint8_t((k.n_espera == w.NPuntos ? k.Espera : 0) | r), k.n_espera = w.NPuntos;
    return r;
}

void Zona_Cifras_Paso(uint8_t grupos, const Paso_Puntos& p, bool adelante) {
    auto& k = cifras();
    // Deletes only lower the largest height and the longest labels: the figures kept stay above
    // them. What a step puts in raises them.
    auto& bloques = Bloques_Cuenta.Codigos_Bloques;
    const auto entra = [&](int16_t capa, double z, const QString& num, const QString& cod) {
        if (grupos & Cifra_Capas) cuenta_capa(k.Por_Capa, capa, 1);
        if (grupos & Cifra_Cota) alarga_cota(k, z);
        if (grupos & Cifra_Rotulos) alarga_rotulos(k, num, cod);
        if (grupos & Cifra_Bloques) bloques += es_bloque(cod);
    };
    const auto sale = [&](int16_t capa, const QString& cod) {
        if (grupos & Cifra_Capas) cuenta_capa(k.Por_Capa, capa, -1);
        if (grupos & Cifra_Bloques) bloques -= es_bloque(cod);
    };
    const auto& de = adelante ? p.Antes : p.Despues;
    const auto& a = adelante ? p.Despues : p.Antes;
    for (size_t j = 0; j < p.Cambiados.size() && j < de.size() && j < a.size(); ++j)
        sale(de[j].Capa, de[j].Cod), entra(a[j].Capa, a[j].Z, a[j].Num, a[j].Cod);
    const size_t m = std::min({p.Puntos.size(), p.Capa.size(), p.Z.size(), p.Num.size(), p.Cod.size()});
    if (adelante) {
        for (size_t j = 0; j < m; ++j) sale(p.Capa[j], p.Cod[j]);
        for (const auto& v : p.Anadidos) entra(v.Capa, v.Z, v.Num, v.Cod);
        return;
    }
    for (const auto& v : p.Anadidos) sale(v.Capa, v.Cod);
    for (size_t j = 0; j < m; ++j) entra(p.Capa[j], p.Z[j], p.Num[j], p.Cod[j]);
}

void Zona_Cifras_Toma(uint8_t grupos) {
    const Trabajo& w = W;
    auto& k = cifras();
    k.Espera = 0;
    if (grupos & Cifra_Capas) k.Capa = w.PtoCapa, k.n_capas = w.NPuntos;
    if (grupos & Cifra_Cota) k.Z = w.PtoZ, k.n_cota = w.NPuntos;
    if (grupos & Cifra_Rotulos) k.Num = w.PtoNum, k.Cod = w.PtoCod, k.n_rotulos = w.NPuntos;
    if (grupos & Cifra_Bloques) {
        auto& b = Bloques_Cuenta;
        b.Codigos = w.PtoCod, b.Codigos_N = std::min(w.NPuntos, w.PtoCod.Limite_Superior());
    }
}

void Zona_Cifras_Hecho(const Paso_Puntos* p) {
    const Trabajo& w = W;
    auto& k = cifras();
    uint8_t g = std::exchange(k.Espera, 0);
    if (!p || g == 0 || !p->Sin_Borrados() || k.n_espera != p->NPuntos_Antes ||
        w.NPuntos != p->NPuntos_Quedan() + int32_t(p->Anadidos.size()))
        return;
    // A figure worked out again meanwhile holds what it found then: it goes its own way.
    if (k.n_capas != -1) g &= uint8_t(~Cifra_Capas);
    if (k.n_cota != -1) g &= uint8_t(~Cifra_Cota);
    if (k.n_rotulos != -1) g &= uint8_t(~Cifra_Rotulos);
    if (Bloques_Cuenta.Codigos_N != -1) g &= uint8_t(~Cifra_Bloques);
    if (g == 0) return;
    Zona_Cifras_Paso(g, *p, true);
    Zona_Cifras_Toma(g);
}

int64_t Zona_Cifras_Escaneos() { return cifras().Escaneos; }

int Zona_Obra_Lineal() {
    const Trabajo& w = W;
    if (w.NPol >= 1 && Hay_Triangulos(w) && (consulta_hay_tipo(-71) || consulta_hay_tipo(-4001))) return 82;
    if (w.NPol >= 1) {
        int32_t i = 0;
        if (Poli_Eje_Hay(i) == -1) return 83;
    }
    return 0;
}

} // namespace qlm
