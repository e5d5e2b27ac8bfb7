#include "terrain/motor_rotura.h"

#include "kernels/predicados_reales.h"

#include <algorithm>
#include <array>

namespace qlm {

namespace {

// The cavity of one segment: the crossed slots, the corners left and right of the segment in the
// order met, and the corner where this stretch ends.
struct Cavidad_Rotura {
    std::vector<int32_t> casillas, izquierda, derecha;
    int32_t fin = 0;
};

} // namespace

// The triangle arrays as the engine reads and writes them: reads through the current storage,
// and the first write (or a growth) takes the storage for itself once.
struct Motor_Rotura_MDT::Vista {
    std::span<const double> X, Y;
    int32_t& ntri;
    Arreglo<int32_t>& A1;
    Arreglo<int32_t>& A2;
    Arreglo<int32_t>& A3;
    const int32_t* t[3] = {nullptr, nullptr, nullptr};
    int32_t* e[3] = {nullptr, nullptr, nullptr};

    Vista(std::span<const double> x, std::span<const double> y, int32_t& n, Arreglo<int32_t>& a1,
          Arreglo<int32_t>& a2, Arreglo<int32_t>& a3)
        : X(x), Y(y), ntri(n), A1(a1), A2(a2), A3(a3) {
        lee();
    }
    void lee() {
        t[0] = A1.Datos().data(), t[1] = A2.Datos().data(), t[2] = A3.Datos().data();
    }
    int32_t v(int32_t k, int i) const { return t[i][k]; }
    double x(int32_t p) const { return X[size_t(p)]; }
    double y(int32_t p) const { return Y[size_t(p)]; }
    int orienta(int32_t a, int32_t b, int32_t c) const { return Orienta(x(a), y(a), x(b), y(b), x(c), y(c)); }
    void pon(int32_t k, int32_t a, int32_t b, int32_t c) {
        if (!e[0]) {
            e[0] = A1.Datos_Escritura().data(), e[1] = A2.Datos_Escritura().data(), e[2] = A3.Datos_Escritura().data();
            lee();
        }
        e[0][k] = a, e[1][k] = b, e[2][k] = c;
    }
    // Room for slots 0..n.
    void crece(int32_t n) {
        A1.Redim_Preserve(n), A2.Redim_Preserve(n), A3.Redim_Preserve(n);
        e[0] = A1.Datos_Escritura().data(), e[1] = A2.Datos_Escritura().data(), e[2] = A3.Datos_Escritura().data();
        lee();
        ntri = n;
    }
};

void Motor_Rotura_MDT::Olvida() { *this = Motor_Rotura_MDT(); }

void Motor_Rotura_MDT::Prepara(std::span<const double> X, std::span<const double> Y, int32_t npuntos, int32_t ntri,
                               std::span<const int32_t> T1, std::span<const int32_t> T2, std::span<const int32_t> T3) {
    Olvida();
    npuntos = std::min<int32_t>(npuntos, int32_t(std::min(X.size(), Y.size())) - 1);
    const int32_t n = std::max<int32_t>(0, std::min<int32_t>({ntri + 1, int32_t(T1.size()), int32_t(T2.size()),
                                                              int32_t(T3.size())}));
    if (ntri < 0) return;
    valido_.assign(size_t(n), 0);
    vecino_.assign(size_t(3) * size_t(n), -1);
    triangulo_de_.assign(size_t(std::max(npuntos, 0)) + 1, -1);
    const auto esquina = [&](int32_t k, int i) { return i == 0 ? T1[size_t(k)] : i == 1 ? T2[size_t(k)] : T3[size_t(k)]; };
    // Which slots are triangles, and their turn; one triangle of each corner.
    for (int32_t k = 0; k < n; ++k) {
        const int32_t a = T1[size_t(k)], b = T2[size_t(k)], c = T3[size_t(k)];
        if (a < 1 || b < 1 || c < 1 || a > npuntos || b > npuntos || c > npuntos || a == b || b == c || a == c) continue;
        const int o = Orienta(X[size_t(a)], Y[size_t(a)], X[size_t(b)], Y[size_t(b)], X[size_t(c)], Y[size_t(c)]);
        if (o == 0) continue;
        valido_[size_t(k)] = int8_t(o);
        for (int32_t p : {a, b, c})
            if (triangulo_de_[size_t(p)] < 0) triangulo_de_[size_t(p)] = k;
    }
    // The sides of the triangles filed under their lower corner: (other corner, 3 x slot + side).
    std::vector<int32_t> inicio(size_t(std::max(npuntos, 0)) + 2, 0);
    for (int32_t k = 0; k < n; ++k) {
        if (!valido_[size_t(k)]) continue;
        for (int s = 0; s < 3; ++s) ++inicio[size_t(std::min(esquina(k, s), esquina(k, (s + 1) % 3))) + 1];
    }
    for (size_t i = 1; i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
    std::vector<std::pair<int32_t, int32_t>> medios(size_t(inicio.back()));
    {
        std::vector<int32_t> pos(inicio.begin(), inicio.end() - 1);
        for (int32_t k = 0; k < n; ++k) {
            if (!valido_[size_t(k)]) continue;
            for (int s = 0; s < 3; ++s) {
                const int32_t a = esquina(k, s), b = esquina(k, (s + 1) % 3);
                medios[size_t(pos[size_t(std::min(a, b))]++)] = {std::max(a, b), 3 * k + s};
            }
        }
    }
    // Sides with the same two corners: two are neighbours; one lies on the border; more than two
    // border nothing the engine may cross.
    for (size_t p = 0; p + 1 < inicio.size(); ++p) {
        const auto b = medios.begin() + inicio[p], e = medios.begin() + inicio[p + 1];
        std::sort(b, e);
        for (auto i = b; i != e;) {
            auto j = i;
            while (j != e && j->first == i->first) ++j;
            const auto cuantos = j - i;
            if (cuantos == 2) {
                vecino_[size_t(i->second)] = (i + 1)->second / 3;
                vecino_[size_t((i + 1)->second)] = i->second / 3;
            } else {
                for (auto m = i; m != j; ++m) vecino_[size_t(m->second)] = cuantos == 1 ? -1 : -2;
            }
            i = j;
        }
    }
    preparado_ = true;
}

namespace {

int lado_rotura(const int32_t* const t[3], int32_t k, int32_t a, int32_t b) {
    for (int i = 0; i < 3; ++i) {
        const int32_t c = t[i][k], d = t[(i + 1) % 3][k];
        if ((c == a && d == b) || (c == b && d == a)) return i;
    }
    return -1;
}

int esquina_rotura(const int32_t* const t[3], int32_t k, int32_t p) {
    for (int i = 0; i < 3; ++i)
        if (t[i][k] == p) return i;
    return -1;
}

} // namespace

int32_t Motor_Rotura_MDT::tercero(const Vista& v, int32_t k, int32_t a, int32_t b) {
    for (int i = 0; i < 3; ++i)
        if (v.v(k, i) != a && v.v(k, i) != b) return v.v(k, i);
    return 0;
}

// The triangles around corner s, turning both ways from the one the corner keeps: the first whose
// wedge at s the line towards (x, y) leaves through, the first side running straight towards it
// (or ending at corner `destino`), or, looking for a place (no `destino`), the first triangle that
// holds it.
Motor_Rotura_MDT::Abanico Motor_Rotura_MDT::abanico(const Vista& v, int32_t s, double x, double y,
                                                     int32_t destino) const {
    const int32_t t0 = triangulo_de_[size_t(s)];
    const auto delante = [&](int32_t w) {
        return (v.x(w) - v.x(s)) * (x - v.x(s)) + (v.y(w) - v.y(s)) * (y - v.y(s)) > 0;
    };
    int32_t k = t0;
    bool atras = false;
    for (int32_t vueltas = 0; k >= 0 && vueltas <= int32_t(valido_.size()); ++vueltas) {
        const int i = esquina_rotura(v.t, k, s);
        if (i < 0) break;
        const int32_t a1 = v.v(k, (i + 1) % 3), a2 = v.v(k, (i + 2) % 3);
        const int32_t p = valido_[size_t(k)] > 0 ? a1 : a2, q = valido_[size_t(k)] > 0 ? a2 : a1;
        if (destino > 0 && (p == destino || q == destino)) return {Abanico_Caso::Arista, k, destino, 0};
        if (destino <= 0 && contiene(v, k, x, y)) return {Abanico_Caso::Dentro, k, p, q};
        const int o1 = Orienta(v.x(s), v.y(s), v.x(p), v.y(p), x, y);
        const int o2 = Orienta(v.x(s), v.y(s), v.x(q), v.y(q), x, y);
        if (o1 > 0 && o2 < 0) return {Abanico_Caso::Cuna, k, p, q};
        if (o1 == 0 && delante(p)) return {Abanico_Caso::Arista, k, p, q};
        if (o2 == 0 && delante(q)) return {Abanico_Caso::Arista, k, q, p};
        const int32_t siguiente = vecino_[size_t(3 * k + lado_rotura(v.t, k, s, atras ? p : q))];
        if (siguiente >= 0 && siguiente != t0) {
            k = siguiente;
            continue;
        }
        // The border (or the whole turn) reached: back to the first triangle, the other way.
        if (atras || siguiente == t0) break;
        atras = true;
        const int j = esquina_rotura(v.t, t0, s);
        const int32_t b1 = v.v(t0, (j + 1) % 3), b2 = v.v(t0, (j + 2) % 3);
        k = vecino_[size_t(3 * t0 + lado_rotura(v.t, t0, s, valido_[size_t(t0)] > 0 ? b1 : b2))];
    }
    return {};
}

bool Motor_Rotura_MDT::contiene(const Vista& v, int32_t k, double x, double y) const {
    const int sg = valido_[size_t(k)];
    for (int i = 0; i < 3; ++i) {
        const int32_t a = v.v(k, i), b = v.v(k, (i + 1) % 3);
        if (Orienta(v.x(a), v.y(a), v.x(b), v.y(b), x, y) * sg < 0) return false;
    }
    return true;
}

// The triangle of the model that holds (x, y), walking from corner `desde` (or, with none, or
// when the straight walk leaves a model that is not convex, looking at every triangle); -1 when
// none holds it.
int32_t Motor_Rotura_MDT::localiza(const Vista& v, int32_t desde, double x, double y) const {
    const int32_t casillas = int32_t(valido_.size());
    int32_t s = Triangulo_De(desde) >= 0 ? desde : -1;
    for (int32_t pasos = 0; s > 0 && pasos < casillas + 8;) {
        // The fan of s: the triangle that holds the target, or the way out towards it.
        const Abanico r = abanico(v, s, x, y, -1);
        if (r.caso == Abanico_Caso::Dentro) return r.t;
        if (r.caso == Abanico_Caso::Ninguno) break;
        if (r.caso == Abanico_Caso::Arista) {
            s = r.p;
            ++pasos;
            continue;
        }
        // Across the triangles the line from s to the target crosses.
        int32_t k2 = r.t, dcha = r.p, izda = r.q;
        int32_t nuevo_s = -1;
        while (pasos++ < casillas + 8) {
            const int32_t u = vecino_[size_t(3 * k2 + lado_rotura(v.t, k2, dcha, izda))];
            if (u < 0) break;
            if (contiene(v, u, x, y)) return u;
            const int32_t w = tercero(v, u, dcha, izda);
            const int o = Orienta(v.x(s), v.y(s), x, y, v.x(w), v.y(w));
            if (o == 0) {
                nuevo_s = w;
                break;
            }
            if (o > 0) izda = w;
            else dcha = w;
            k2 = u;
        }
        if (nuevo_s < 0) break;
        s = nuevo_s;
    }
    // Every triangle, in slot order.
    for (int32_t k = 0; k < casillas; ++k)
        if (valido_[size_t(k)] && contiene(v, k, x, y)) return k;
    return -1;
}

// Point p into triangle t that holds it: three triangles, or four (two) when it lies on a side.
bool Motor_Rotura_MDT::inserta_punto(Vista& v, int32_t p, int32_t t) {
    int en_lado = -1;
    const int sg = valido_[size_t(t)];
    for (int i = 0; i < 3; ++i) {
        const int32_t a = v.v(t, i), b = v.v(t, (i + 1) % 3);
        if (v.x(a) == v.x(p) && v.y(a) == v.y(p)) return false;   // on another point
        if (v.orienta(a, b, p) * sg == 0) en_lado = i;
    }
    const int32_t base = v.ntri;
    std::vector<int32_t> casillas{t};
    std::vector<std::array<int32_t, 3>> nuevos;
    const std::array<int32_t, 3> c{v.v(t, 0), v.v(t, 1), v.v(t, 2)};
    if (en_lado < 0) {
        nuevos = {{c[0], c[1], p}, {c[1], c[2], p}, {c[2], c[0], p}};
        casillas.push_back(base + 1), casillas.push_back(base + 2);
    } else {
        // Both triangles of the side split at p, each keeping its turn.
        const auto parte = [&](const std::array<int32_t, 3>& e, int i) {
            std::array<int32_t, 3> m1 = e, m2 = e;
            m1[size_t((i + 1) % 3)] = p;
            m2[size_t(i)] = p;
            nuevos.push_back(m1), nuevos.push_back(m2);
        };
        parte(c, en_lado);
        casillas.push_back(base + 1);
        const int32_t u = vecino_[size_t(3 * t + en_lado)];
        if (u >= 0) {
            const int j = lado_rotura(v.t, u, c[size_t(en_lado)], c[size_t((en_lado + 1) % 3)]);
            parte({v.v(u, 0), v.v(u, 1), v.v(u, 2)}, j);
            casillas.insert(casillas.begin() + 1, u);
            casillas.push_back(base + 2);
            // Order: t, u, then the two new slots, matching the halves written below.
            std::swap(nuevos[1], nuevos[2]);
        }
    }
    for (const auto& n : nuevos)
        if (v.orienta(n[0], n[1], n[2]) == 0) return false;
    const int32_t anadidos = int32_t(std::count_if(casillas.begin(), casillas.end(), [&](int32_t s) { return s > base; }));
    std::vector<int32_t> nuevos_planos;
    for (const auto& n : nuevos) nuevos_planos.insert(nuevos_planos.end(), n.begin(), n.end());
    v.crece(base + anadidos);
    valido_.resize(size_t(v.ntri) + 1, 0);
    vecino_.resize(size_t(3) * (size_t(v.ntri) + 1), -1);
    escribe(v, casillas, nuevos_planos);
    return true;
}

// Writes the triangles (three corners each) into the slots, in order, and links them.
void Motor_Rotura_MDT::escribe(Vista& v, const std::vector<int32_t>& casillas, const std::vector<int32_t>& nuevos) {
    std::vector<int32_t> antes;
    for (int32_t k : casillas) {
        // The journal keeps what a slot held before this call's first write to it.
        if (std::find(cambiados_.begin(), cambiados_.end(), k) == cambiados_.end()) {
            cambiados_.push_back(k);
            const bool anadido = k > ntri_inicial_;
            anteriores_.push_back(anadido ? 0 : v.v(k, 0));
            anteriores_.push_back(anadido ? 0 : v.v(k, 1));
            anteriores_.push_back(anadido ? 0 : v.v(k, 2));
        }
        for (int s = 0; s < 3; ++s) {
            const int32_t u = vecino_[size_t(3 * k + s)];
            if (u >= 0) antes.push_back(u);
        }
    }
    for (size_t i = 0; i < casillas.size(); ++i) {
        const int32_t k = casillas[i];
        const int32_t a = nuevos[3 * i], b = nuevos[3 * i + 1], c = nuevos[3 * i + 2];
        v.pon(k, a, b, c);
        valido_[size_t(k)] = int8_t(v.orienta(a, b, c));
        for (int32_t p : {a, b, c}) {
            if (size_t(p) >= triangulo_de_.size()) triangulo_de_.resize(size_t(p) + 1, -1);
            triangulo_de_[size_t(p)] = k;
        }
    }
    enlaza(v, casillas, antes);
}

// The neighbours of the rewritten slots, among themselves and with the triangles around them.
void Motor_Rotura_MDT::enlaza(Vista& v, const std::vector<int32_t>& casillas, const std::vector<int32_t>& antes) {
    std::vector<int32_t> todos = casillas;
    for (int32_t u : antes)
        if (std::find(todos.begin(), todos.end(), u) == todos.end()) todos.push_back(u);
    struct Medio {
        int32_t a, b, t, s;
    };
    std::vector<Medio> medios;
    for (int32_t k : todos) {
        if (!valido_[size_t(k)]) continue;
        for (int s = 0; s < 3; ++s) {
            const int32_t a = v.v(k, s), b = v.v(k, (s + 1) % 3);
            medios.push_back({std::min(a, b), std::max(a, b), k, s});
        }
    }
    const auto es_slot = [&](int32_t k) { return std::find(casillas.begin(), casillas.end(), k) != casillas.end(); };
    for (int32_t k : casillas) {
        for (int s = 0; s < 3; ++s) {
            const int32_t a = std::min(v.v(k, s), v.v(k, (s + 1) % 3)), b = std::max(v.v(k, s), v.v(k, (s + 1) % 3));
            std::vector<const Medio*> iguales;
            for (const Medio& m : medios)
                if (m.a == a && m.b == b) iguales.push_back(&m);
            if (iguales.size() == 2) {
                const Medio& m = *iguales[0];
                const Medio& n = *iguales[1];
                vecino_[size_t(3 * m.t + m.s)] = n.t;
                vecino_[size_t(3 * n.t + n.s)] = m.t;
            } else if (iguales.size() == 1) {
                vecino_[size_t(3 * k + s)] = -1;
            } else {
                for (const Medio* m : iguales)
                    if (es_slot(m->t) || vecino_[size_t(3 * m->t + m->s)] >= 0) vecino_[size_t(3 * m->t + m->s)] = -2;
            }
        }
    }
}

// One stretch of the segment from corner s towards corner b: up to b, or up to a corner lying on
// the segment (`siguiente`, where the next stretch starts).
Rotura_Resultado Motor_Rotura_MDT::fuerza_tramo(Vista& v, int32_t s, int32_t b, int32_t& siguiente) {
    const int32_t casillas_total = int32_t(valido_.size());
    const double bx = v.x(b), by = v.y(b);
    // The fan of s: a side already running towards b, or the wedge the segment leaves s through.
    if (triangulo_de_[size_t(s)] < 0) return Rotura_Resultado::Sale_Del_Modelo;
    const Abanico r = abanico(v, s, bx, by, b);
    if (r.caso == Abanico_Caso::Arista) {
        siguiente = r.p;
        return Rotura_Resultado::Ya_Era_Lado;
    }
    if (r.caso != Abanico_Caso::Cuna) return Rotura_Resultado::Sale_Del_Modelo;
    const int32_t cuna = r.t, p_cuna = r.p, q_cuna = r.q;

    // Across the triangles the segment crosses, noting the corners on each side.
    Cavidad_Rotura c;
    c.casillas.push_back(cuna);
    c.derecha.push_back(p_cuna);
    c.izquierda.push_back(q_cuna);
    int32_t actual = cuna, dcha = p_cuna, izda = q_cuna;
    for (;;) {
        if (int32_t(c.casillas.size()) > casillas_total) return Rotura_Resultado::Sale_Del_Modelo;
        const int32_t u = vecino_[size_t(3 * actual + lado_rotura(v.t, actual, dcha, izda))];
        if (u < 0 || !valido_[size_t(u)]) return Rotura_Resultado::Sale_Del_Modelo;
        const int32_t w = tercero(v, u, dcha, izda);
        c.casillas.push_back(u);
        if (w == b) {
            c.fin = b;
            break;
        }
        const int o = Orienta(v.x(s), v.y(s), bx, by, v.x(w), v.y(w));
        if (o == 0) {
            c.fin = w;
            break;
        }
        if (o > 0) c.izquierda.push_back(w), izda = w;
        else c.derecha.push_back(w), dcha = w;
        actual = u;
    }

    // The two polygons, each triangulated against the segment.
    std::vector<int32_t> nuevos;
    const auto triangula = [&](const std::vector<int32_t>& pol) {
        struct Tramo {
            size_t i0, i1;
        };
        std::vector<Tramo> pila{{0, pol.size() - 1}};
        while (!pila.empty()) {
            const Tramo t = pila.back();
            pila.pop_back();
            if (t.i1 - t.i0 < 2) continue;
            const int32_t a = pol[t.i0], z = pol[t.i1];
            size_t m = t.i0 + 1;
            for (size_t j = t.i0 + 2; j < t.i1; ++j) {
                const int32_t cm = pol[m], d = pol[j];
                const int o = v.orienta(a, z, cm);
                if (o * En_Circulo(v.x(a), v.y(a), v.x(z), v.y(z), v.x(cm), v.y(cm), v.x(d), v.y(d)) > 0) m = j;
            }
            nuevos.insert(nuevos.end(), {a, z, pol[m]});
            pila.push_back({t.i0, m});
            pila.push_back({m, t.i1});
        }
    };
    std::vector<int32_t> arriba{s}, abajo{s};
    arriba.insert(arriba.end(), c.izquierda.begin(), c.izquierda.end());
    abajo.insert(abajo.end(), c.derecha.begin(), c.derecha.end());
    arriba.push_back(c.fin);
    abajo.push_back(c.fin);
    triangula(arriba);
    triangula(abajo);
    if (nuevos.size() != 3 * c.casillas.size()) return Rotura_Resultado::Sale_Del_Modelo;
    std::vector<int32_t> orden = c.casillas;
    std::sort(orden.begin(), orden.end());
    if (Diagonal_Clasica && orden.size() == 2 && s == desde_ && c.fin == hasta_ && cambiados_.empty()) {
        // The classic swap: the first corner of the lower slot that is an end decides.
        const int32_t k = orden[0];
        const int32_t e[3] = {v.v(k, 0), v.v(k, 1), v.v(k, 2)};
        const int i = e[0] == desde_ || e[0] == hasta_ ? 0 : e[1] == desde_ || e[1] == hasta_ ? 1 : 2;
        if (i == 0) nuevos = {desde_, hasta_, e[2], desde_, hasta_, e[1]};
        else if (i == 1) nuevos = {desde_, hasta_, e[2], desde_, hasta_, e[0]};
        else nuevos = {desde_, e[1], hasta_, desde_, hasta_, e[0]};
    }
    // The new triangles turn as the first crossed one did (the classic swap's corner order gives
    // way where it would turn the other way).
    const int sentido = valido_[size_t(c.casillas[0])];
    for (size_t i = 0; i < nuevos.size(); i += 3) {
        const int o = v.orienta(nuevos[i], nuevos[i + 1], nuevos[i + 2]);
        if (o == 0) return Rotura_Resultado::Sale_Del_Modelo;
        if (o != sentido) std::swap(nuevos[i + 1], nuevos[i + 2]);
    }
    escribe(v, orden, nuevos);
    siguiente = c.fin;
    return Rotura_Resultado::Insertado;
}

Rotura_Resultado Motor_Rotura_MDT::Fuerza(int32_t a, int32_t b, std::span<const double> X, std::span<const double> Y,
                                         int32_t& ntri, Arreglo<int32_t>& T1, Arreglo<int32_t>& T2,
                                         Arreglo<int32_t>& T3) {
    cambiados_.clear();
    anteriores_.clear();
    if (!preparado_ || ntri + 1 != int32_t(valido_.size()) || T1.Limite_Superior() < ntri ||
        T2.Limite_Superior() < ntri || T3.Limite_Superior() < ntri)
        return Rotura_Resultado::Sin_Preparar;
    const int32_t npuntos = int32_t(std::min(X.size(), Y.size())) - 1;
    if (a < 1 || b < 1 || a > npuntos || b > npuntos) return Rotura_Resultado::Extremo_No_Valido;
    if (a == b || (X[size_t(a)] == X[size_t(b)] && Y[size_t(a)] == Y[size_t(b)])) return Rotura_Resultado::Mismo_Punto;
    if (triangulo_de_.size() < size_t(npuntos) + 1) triangulo_de_.resize(size_t(npuntos) + 1, -1);
    Vista v(X, Y, ntri, T1, T2, T3);
    ntri_inicial_ = ntri;
    desde_ = a, hasta_ = b;
    bool insertado[2] = {false, false};
    // Undoes everything this call wrote: the journal's slots back, the added slots gone.
    const auto deshace = [&](Rotura_Resultado r) {
        if (cambiados_.empty()) return r;
        // The triangles around the changed ones, whose links are redone below.
        std::vector<int32_t> restaurados, planos, vecinos;
        for (int32_t k : cambiados_)
            for (int s = 0; s < 3; ++s) {
                const int32_t u = vecino_[size_t(3 * k + s)];
                if (u >= 0 && u <= ntri_inicial_ &&
                    std::find(cambiados_.begin(), cambiados_.end(), u) == cambiados_.end())
                    vecinos.push_back(u);
            }
        for (size_t i = 0; i < cambiados_.size(); ++i) {
            const int32_t k = cambiados_[i];
            if (k > ntri_inicial_) continue;
            restaurados.push_back(k);
            planos.insert(planos.end(), {anteriores_[3 * i], anteriores_[3 * i + 1], anteriores_[3 * i + 2]});
        }
        if (insertado[0]) triangulo_de_[size_t(a)] = -1;
        if (insertado[1]) triangulo_de_[size_t(b)] = -1;
        v.crece(ntri_inicial_);
        valido_.resize(size_t(ntri_inicial_) + 1);
        vecino_.resize(size_t(3) * (size_t(ntri_inicial_) + 1));
        for (size_t i = 0; i < restaurados.size(); ++i) {
            const int32_t k = restaurados[i];
            v.pon(k, planos[3 * i], planos[3 * i + 1], planos[3 * i + 2]);
            valido_[size_t(k)] = int8_t(v.orienta(planos[3 * i], planos[3 * i + 1], planos[3 * i + 2]));
            for (int j = 0; j < 3; ++j) triangulo_de_[size_t(planos[3 * i + j])] = k;
        }
        enlaza(v, restaurados, vecinos);
        cambiados_.clear();
        anteriores_.clear();
        return r;
    };
    // Ends that are not yet corners of the model.
    for (int e = 0; e < 2; ++e) {
        const int32_t p = e == 0 ? a : b;
        if (Triangulo_De(p) >= 0) continue;
        const int32_t t = localiza(v, e == 0 ? b : a, X[size_t(p)], Y[size_t(p)]);
        if (t < 0 || !inserta_punto(v, p, t)) return deshace(Rotura_Resultado::Extremo_Fuera);
        insertado[e] = true;
    }
    int32_t s = a;
    bool cambio = !cambiados_.empty();
    for (int32_t tramos = 0; s != b; ++tramos) {
        if (tramos > int32_t(valido_.size())) return deshace(Rotura_Resultado::Sale_Del_Modelo);
        int32_t siguiente = 0;
        const Rotura_Resultado r = fuerza_tramo(v, s, b, siguiente);
        if (r == Rotura_Resultado::Sale_Del_Modelo) return deshace(r);
        if (r == Rotura_Resultado::Insertado) cambio = true;
        s = siguiente;
    }
    if (!cambio) return Rotura_Resultado::Ya_Era_Lado;
    // Slots ascending, their former corners alongside.
    std::vector<size_t> idx(cambiados_.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::sort(idx.begin(), idx.end(), [&](size_t i, size_t j) { return cambiados_[i] < cambiados_[j]; });
    std::vector<int32_t> c2, a2;
    for (size_t i : idx) {
        c2.push_back(cambiados_[i]);
        a2.insert(a2.end(), {anteriores_[3 * i], anteriores_[3 * i + 1], anteriores_[3 * i + 2]});
    }
    cambiados_ = std::move(c2);
    anteriores_ = std::move(a2);
    return Rotura_Resultado::Insertado;
}

} // namespace qlm
