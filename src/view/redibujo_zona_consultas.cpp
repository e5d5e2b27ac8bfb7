#include "view/redibujo_zona_consultas.h"

#include "core/estado.h"
#include "view/en3d_estado.h"
#include "view/poli_tipo_hay.h"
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

} // namespace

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
        r.clear();
    }
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), d = w.Tri3.Datos();
    for (int32_t t = 0; t <= nt; ++t) {
        const int32_t v[3] = {a[size_t(t)], b[size_t(t)], d[size_t(t)]};
        Caja_Mundo k;
        bool mala = false;
        for (int32_t i : v) {
            if (i < 0 || size_t(i) >= X.size() || size_t(i) >= Y.size()) {
                mala = true;
                break;
            }
            k.Pon(X[size_t(i)], Y[size_t(i)]);
        }
        if (mala || Cajas_Tocan(k, c)) r.push_back(t);
    }
    return r;
}

bool Zona_Puntos_En_Caja(const Caja_Mundo& c, std::vector<int32_t>& r) {
    const Trabajo& w = W;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto capas = w.PtoCapa.Datos();
    const int32_t n = w.NPuntos;
    if (X.size() <= size_t(std::max(n, 0)) || Y.size() <= size_t(std::max(n, 0)) || capas.size() <= size_t(std::max(n, 0)))
        return false;
    for (int32_t i = 1; i <= n; ++i) {
        const double x = X[size_t(i)], y = Y[size_t(i)];
        if (!(x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1)) continue;
        const int16_t capa = capas[size_t(i)];
        if (capa < 1 || capa > w.NCapas) return false;
        r.push_back(i);
    }
    return true;
}

bool Zona_Polilineas_En_Caja(const Caja_Mundo& c, std::vector<int32_t>& r) {
    const Trabajo& w = W;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    for (int32_t q = 1; q <= w.NPol && q <= w.Poli_Datos.Limite_Superior(); ++q) {
        const auto& pol = w.Poli_Datos[q];
        if (pol.Capa < 1 || pol.Capa > w.NCapas) return false;
        if (w.Capa_Datos[pol.Capa].Activa == 0 || pol.NVertices <= 1) continue;
        const auto v = pol.Vertices.Datos();
        if (v.size() <= size_t(pol.NVertices)) return false;
        Caja_Mundo k;
        for (size_t j = 1; j <= size_t(pol.NVertices); ++j) {
            if (v[j] < 1 || size_t(v[j]) >= X.size()) return false;
            k.Pon(X[size_t(v[j])], Y[size_t(v[j])]);
        }
        if (!Cajas_Tocan(k, c)) continue;
        const int32_t tipo = v[0] == -700 ? -500 : v[0];
        if (!consulta_tipo_acotado(tipo)) return false;
        r.push_back(q);
    }
    return true;
}

std::pair<int, int> Zona_Rotulos_Largos() {
    const Trabajo& w = W;
    int nombre = 0, codigo = 0;
    const auto& num = w.PtoNum;
    const auto& cod = w.PtoCod;
    const int32_t n = std::min({w.NPuntos, num.Limite_Superior(), cod.Limite_Superior()});
    for (int32_t i = 1; i <= n; ++i) {
        nombre = std::max(nombre, int(num.Vista_De(i).Vista().size()));
        codigo = std::max(codigo, int(cod.Vista_De(i).Vista().size()));
    }
    return {nombre, codigo};
}

double Zona_Cota_Maxima() {
    const Trabajo& w = W;
    double z = 0;
    const auto Z = w.PtoZ.Datos();
    for (int32_t i = 1; i <= w.NPuntos && size_t(i) < Z.size(); ++i) z = std::max(z, std::abs(Z[size_t(i)]));
    return z;
}

int32_t Zona_Puntos_Visibles() {
    const Trabajo& w = W;
    const auto capas = w.PtoCapa.Datos();
    const int32_t n = std::min<int32_t>(w.NPuntos, int32_t(capas.size()) - 1);
    std::vector<int8_t> activa(size_t(std::max<int32_t>(w.NCapas, 0)) + 1, 0);
    for (int32_t k = 1; k <= w.NCapas && k <= w.Capa_Datos.Limite_Superior(); ++k) activa[size_t(k)] = w.Capa_Datos[k].Activa == -1;
    int32_t r = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int16_t c = capas[size_t(i)];
        if (c >= 1 && size_t(c) < activa.size()) r += activa[size_t(c)];
    }
    return r;
}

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
