#include "road/desbroce_seccion.h"

#include "core/estado.h"
#include "model/capas_crea.h"
#include "model/polilineas_crea.h"
#include "platform/picture.h"
#include "road/cajeo_estado.h"
#include "road/cubicacion_estado.h"
#include "road/seccion_puntos.h"
#include "view/gdi.h"
#include "work/constructores.h"

#include <cmath>
#include <utility>
#include <vector>

namespace qlm {

namespace {

bool natural_codigo(const QString& c) {
    return c == QLatin1String(Codigo_Terreno_Desbroce) || c == QLatin1String(Codigo_Extremo_Desbroce);
}

int32_t vertices_de(const Poli_Datos& p) { return std::min(p.NVertices, p.Vertices.Limite_Superior()); }

// The point where polyline `linea` crosses offset x between two of its vertices, on layer `capa`:
// one made there before, or a new one; 0 where a vertex of the line stands at x or the line does
// not reach it.
int32_t punto_de_linea_en(const Poli_Datos& linea, double x, int32_t capa) {
    const auto& X = std::as_const(W.PtoX);
    const auto& Y = std::as_const(W.PtoY);
    const int32_t n = vertices_de(linea);
    for (int32_t v = 1; v <= n; ++v)
        if (X[linea.Vertices[v]] == x) return 0;
    for (int32_t v = 1; v < n; ++v) {
        const int32_t a = linea.Vertices[v], b = linea.Vertices[v + 1];
        if (!(X[a] < x && x < X[b])) continue;
        const double y = Y[a] + (Y[b] - Y[a]) * (x - X[a]) / (X[b] - X[a]);
        for (int32_t p = 1; p <= W.NPuntos; ++p)
            if (X[p] == x && Y[p] == y && std::as_const(W.PtoCod)[p].isEmpty()) return p;
        Punto_crea(QString(), x, y, 0, QString(), capa);
        return W.NPuntos;
    }
    return 0;
}

} // namespace

void Desbroce_Natural_Guarda(const std::vector<Pto_Desbroce>& natural) {
    for (const Pto_Desbroce& p : natural) Punto_crea(QString(), p.X, p.Y, 0, p.Codigo, 1);
}

std::vector<Pto_Desbroce> Desbroce_Natural_Lee(std::vector<int32_t>* puntos) {
    std::vector<Pto_Desbroce> r;
    const auto& cod = std::as_const(W.PtoCod);
    for (int32_t i = 1; i <= std::min(W.NPuntos, cod.Limite_Superior()); ++i) {
        if (!natural_codigo(cod[i])) continue;
        r.push_back({std::as_const(W.PtoX)[i], std::as_const(W.PtoY)[i], cod[i]});
        if (puntos) puntos->push_back(i);
    }
    return r;
}

void Repon_Desbroce() {
    if (Obra_Cubicacion.Desbroce == 0 || W.NPol < 1) return;
    // The earlier polygon goes.
    int32_t k = 0;
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (std::as_const(W.Poli_Datos)[i].Vertices.Limite_Superior() < 0 || W.Poli_Datos[i].Vertices[0] != Tipo_Desbroce_Pol)
            W.Poli_Datos[++k] = std::as_const(W.Poli_Datos)[i];
    W.NPol = k;
    W.Poli_Datos.Redim_Preserve(k);
    if (k < 1) return;
    const auto& X = std::as_const(W.PtoX);
    const auto& Y = std::as_const(W.PtoY);
    // The polygon stands between the natural ground the section keeps and the stripped line: with
    // no ground kept there is none.
    std::vector<int32_t> sobre;
    Desbroce_Natural_Lee(&sobre);
    if (sobre.size() < 2) return;
    const int32_t capa = Capa_Propiedad_Pon(QStringLiteral("Desbroce"), RGB(128, 64, 0), 0, 0, 0);
    for (int32_t p : sobre) W.PtoCapa[p] = capa;
    // The ring: the natural ground from left to right, then the stripped line over the same
    // stretch back from right to left. Where the line has no vertex at an end of that stretch (the
    // measurement of the sheet joins a slope end to a ground vertex within a tenth of a millimetre
    // beyond it), the ring takes the line's point there, so that it follows the line as it stands.
    const double xi = X[sobre.front()], xd = X[sobre.back()];
    const int32_t fin_i = punto_de_linea_en(std::as_const(W.Poli_Datos)[1], xi, capa);
    const int32_t fin_d = punto_de_linea_en(std::as_const(W.Poli_Datos)[1], xd, capa);
    std::vector<int32_t> anillo;
    const auto pon = [&](int32_t p) {
        if (!anillo.empty() && X[anillo.back()] == X[p] && Y[anillo.back()] == Y[p]) return;
        anillo.push_back(p);
    };
    for (int32_t p : sobre) pon(p);
    if (fin_d > 0) pon(fin_d);
    const Poli_Datos& linea = std::as_const(W.Poli_Datos)[1];
    for (int32_t v = vertices_de(linea); v >= 1; --v) {
        const int32_t p = linea.Vertices[v];
        if (X[p] >= xi && X[p] <= xd) pon(p);
    }
    if (fin_i > 0) pon(fin_i);
    if (anillo.size() < 3) return;
    // Where the ring goes down a step of the ground at an end and back up it, it only draws the
    // step; a ring with nothing but such steps (no topsoil at all) stays as it is.
    if (X[anillo.back()] != X[anillo.front()] || Y[anillo.back()] != Y[anillo.front()]) anillo.push_back(anillo.front());
    else anillo.back() = anillo.front();
    std::vector<int32_t> lista{0};
    lista.insert(lista.end(), anillo.begin(), anillo.end());
    std::vector<int32_t> limpia = lista;
    int32_t primero = 1;
    Anillo_Sin_Espigas(W, limpia, primero);
    if (limpia.size() >= 5) lista = std::move(limpia);
    Arreglo<int32_t> v;
    v.Redim(int32_t(lista.size()) - 1);
    for (size_t i = 1; i < lista.size(); ++i) v[int32_t(i)] = lista[i];
    Crea_Pol_Capa(int32_t(lista.size()) - 1, v);
    W.Poli_Datos[W.NPol].Vertices[0] = Tipo_Desbroce_Pol;
    W.Poli_Datos[W.NPol].Capa = capa;
}

} // namespace qlm
