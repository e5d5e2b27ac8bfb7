#include "road/seccion_lineas.h"

#include "core/error_vb.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

const QString Marca_Repetido = QStringLiteral("R");
const QString Marca_Compartido = QStringLiteral("-1");

Poli_Datos& linea_seccion(Trabajo& w, int32_t p) {
    if (p < 1 || p > w.NPol) Lanza_Subindice();
    return w.Poli_Datos[p];
}

int32_t vertices_de(const Poli_Datos& p) { return std::min(p.NVertices, p.Vertices.Limite_Superior()); }

// The kept vertices of one line: consecutive pairs closer than the tolerance lose the first of
// the pair, which marks the second "R"; at the end of the line the first of the last pair stays
// instead. `estricto`: a difference equal to the tolerance already separates the pair.
std::vector<int32_t> sin_repetidos(Trabajo& w, const Poli_Datos& p, double tol, bool estricto) {
    const int32_t n = vertices_de(p);
    std::vector<int32_t> lista;
    lista.reserve(size_t(std::max(n, 0)));
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    for (int32_t j = 1; j < n; ++j) {
        const int32_t a = p.Vertices[j], b = p.Vertices[j + 1];
        const double dx = std::fabs(X[a] - X[b]), dy = std::fabs(Y[a] - Y[b]);
        const bool distintos = estricto ? (dx >= tol || dy >= tol) : (dx > tol || dy > tol);
        if (distintos) {
            lista.push_back(a);
            if (j + 1 == n) lista.push_back(b);
        } else {
            w.PtoCod[b] = Marca_Repetido;
            if (j + 1 == n) lista.push_back(a);
        }
    }
    return lista;
}

void pon_vertices(Poli_Datos& p, const std::vector<int32_t>& lista) {
    const int32_t k = int32_t(lista.size());
    for (int32_t i = 1; i <= k; ++i) p.Vertices[i] = lista[size_t(i - 1)];
    p.NVertices = k;
    p.Vertices.Redim_Preserve(k);
}

bool cerca(double a, double b, double tol) { return b >= a - tol && b <= a + tol; }

// Marks "-1" on the segments of `p` that run with a segment of `q`, the bounds formed on `p`.
void marca_compartidos(Trabajo& w, const Poli_Datos& p, const Poli_Datos& q) {
    const int32_t np = vertices_de(p), nq = vertices_de(q);
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    for (int32_t i = 1; i < np; ++i) {
        const int32_t a = p.Vertices[i], b = p.Vertices[i + 1];
        for (int32_t j = 1; j < nq; ++j) {
            const int32_t e = q.Vertices[j], f = q.Vertices[j + 1];
            if (cerca(X[a], X[e], 0.01) && cerca(X[b], X[f], 0.01) && cerca(Y[a], Y[e], 0.01) && cerca(Y[b], Y[f], 0.01)) {
                w.PtoCod[a] = Marca_Compartido;
                w.PtoCod[b] = Marca_Compartido;
                break;
            }
        }
    }
}

// Copies the number, X, Y, code and layer of point `desde` into point `hacia`.
void copia_punto(Trabajo& w, int32_t desde, int32_t hacia) {
    if (desde == hacia) return;
    w.PtoNum[hacia] = std::as_const(w.PtoNum)[desde];
    w.PtoX[hacia] = std::as_const(w.PtoX)[desde];
    w.PtoY[hacia] = std::as_const(w.PtoY)[desde];
    w.PtoCod[hacia] = std::as_const(w.PtoCod)[desde];
    w.PtoCapa[hacia] = std::as_const(w.PtoCapa)[desde];
}

// The vertices of `p` are the points desde + 1, desde + 2, ... in order.
bool puntos_seguidos(const Poli_Datos& p, int32_t desde) {
    const int32_t n = vertices_de(p);
    for (int32_t k = 1; k <= n; ++k)
        if (p.Vertices[k] != desde + k) return false;
    return true;
}

} // namespace

void Superf_Vertices_Une(Trabajo& w, int32_t a, int32_t b) {
    for (const auto& [p, estricto] : {std::pair{a, false}, std::pair{b, true}}) {
        Poli_Datos& l = linea_seccion(w, p);
        pon_vertices(l, sin_repetidos(w, l, 0.003, estricto));
    }
}

void Superf_Vertices_Corta(Trabajo& w, int32_t a, int32_t b) {
    const Poli_Datos& pa = linea_seccion(w, a);
    const Poli_Datos& pb = linea_seccion(w, b);
    marca_compartidos(w, pa, pb);
    marca_compartidos(w, pb, pa);
}

void Superf_Poligono_Corta(Trabajo& w, int32_t t, int32_t r) {
    Poli_Datos& lt = linea_seccion(w, t);
    Poli_Datos& lr = linea_seccion(w, r);
    const int32_t nt = vertices_de(lt), nr = vertices_de(lr);
    // The packing only applies to the layout the section drawings have: the points of the
    // terrain line first, then those of the design line.
    const bool empaqueta = puntos_seguidos(lt, 0) && puntos_seguidos(lr, nt) && nt + nr <= w.NPuntos;

    const std::vector<int32_t> kt = sin_repetidos(w, lt, 0.0001, false);
    const bool rehecha = int32_t(kt.size()) < nt;
    if (rehecha) {
        std::vector<int32_t> v = kt;
        if (empaqueta)
            for (size_t k = 0; k < kt.size(); ++k) {
                copia_punto(w, kt[k], int32_t(k) + 1);
                v[k] = int32_t(k) + 1;
            }
        pon_vertices(lt, v);
    }
    const std::vector<int32_t> kr = sin_repetidos(w, lr, 0.0001, true);
    if (int32_t(kr.size()) < nr || rehecha) {
        const int32_t m = vertices_de(lt);
        std::vector<int32_t> v = kr;
        if (empaqueta)
            for (size_t k = 0; k < kr.size(); ++k) {
                copia_punto(w, kr[k], m + int32_t(k) + 1);
                v[k] = m + int32_t(k) + 1;
            }
        pon_vertices(lr, v);
    }
}

void Superf_Poligono_Parte(Trabajo& w, int32_t t, int32_t r) {
    const Poli_Datos& lt = linea_seccion(w, t);
    const Poli_Datos& lr = linea_seccion(w, r);
    marca_compartidos(w, lt, lr);
    marca_compartidos(w, lr, lt);
}

void Superf_Poligonos_Ordena(Trabajo& w) {
    const int32_t nc = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    for (int32_t c = 2; c <= nc; ++c) w.Capa_Datos[c].Activa = -1;
    const int32_t n = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
    if (n < 2) return;
    auto de_superficie = [&](const Poli_Datos& p) {
        if (p.Capa < 1 || p.Capa > nc) return false;
        const QString& nombre = std::as_const(w.Capa_Datos)[p.Capa].Nombre;
        return nombre == QLatin1String("Terraplen") || nombre == QLatin1String("Desmonte");
    };
    const auto& viejo = std::as_const(w.Poli_Datos);
    Arreglo<Poli_Datos> nuevo;
    nuevo.Redim(w.Poli_Datos.Limite_Superior());
    nuevo[0] = viejo[0];
    nuevo[1] = viejo[1];
    int32_t k = 1;
    std::vector<char> puesta(size_t(n) + 1, 0);
    for (int32_t i = 2; i <= n; ++i)
        if (de_superficie(viejo[i])) {
            w.Capa_Datos[viejo[i].Capa].Activa = -1;
            nuevo[++k] = viejo[i];
            nuevo[k].Color = 0;            // painted in their layer's cut or fill colour
            puesta[size_t(i)] = 1;
        }
    for (int32_t i = 2; i <= n; ++i)
        if (!puesta[size_t(i)]) nuevo[++k] = viejo[i];
    for (int32_t i = n + 1; i <= w.Poli_Datos.Limite_Superior(); ++i) nuevo[i] = viejo[i];
    w.Poli_Datos = nuevo;
}

} // namespace qlm
