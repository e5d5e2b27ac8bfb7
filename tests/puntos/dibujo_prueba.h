// Small drawings for the point tests: points given as (x, y, z), polylines as vertex lists.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"

#include <QString>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace qlm::prueba {

// A drawing with layer 1 "0" on and layer 2 "off" off; points on layer 1. The work around it is
// one plan drawing, the active one, as the redraws expect.
inline void Dibujo_Puntos(std::initializer_list<std::tuple<double, double, double>> puntos) {
    if (Doc.NDibujos == 0) {
        Doc.NDibujos = 1;
        Doc.Dibujos.Redim(1);
        Doc.Dibujos[1].Tipo = tipos::Planta;
        Doc.Dibujo_Actual = 1;
    }
    Capa_Anade(QStringLiteral("0"), -1, 0, 0);
    Capa_Anade(QStringLiteral("off"), 0, 0, 0);
    W.CapaActual = 1;
    int n = 0;
    for (const auto& [x, y, z] : puntos) {
        ++n;
        Ptos_crea_uno_NXYZC(QString::number(n), x, y, z, QStringLiteral("C") + QString::number(n), 1);
    }
}

// Appends a polyline of the given kind and vertices on `capa`.
inline void Pol(std::vector<int32_t> v, int32_t capa = 1, int32_t tipo = 0) {
    Arreglo<int32_t> a;
    a.Redim(int32_t(v.size()));
    a[0] = tipo;
    for (size_t i = 0; i < v.size(); ++i) a[int32_t(i) + 1] = v[i];
    Pol_crea_de_Ptos(int32_t(v.size()), a, capa);
}

inline std::vector<int32_t> Vertices(int32_t p) {
    std::vector<int32_t> r;
    const auto& pol = W.Poli_Datos[p];
    for (int32_t j = 1; j <= pol.NVertices; ++j) r.push_back(pol.Vertices[j]);
    return r;
}

inline void Triangulos(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> t) {
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    int32_t j = 0;
    for (const auto& [a, b, c] : t) W.Tri1[j] = a, W.Tri2[j] = b, W.Tri3[j] = c, ++j;
}

// The drawing's geometry by coordinates: every polyline as its list of (x, y, z).
inline std::vector<std::vector<std::tuple<double, double, double>>> Polilineas_Coordenadas() {
    std::vector<std::vector<std::tuple<double, double, double>>> r;
    for (int32_t p = 1; p <= W.NPol; ++p) {
        r.emplace_back();
        for (int32_t v : Vertices(p)) r.back().emplace_back(W.PtoX[v], W.PtoY[v], W.PtoZ[v]);
    }
    return r;
}

inline std::vector<std::tuple<double, double, double>> Triangulos_Coordenadas() {
    std::vector<std::tuple<double, double, double>> r;
    for (int32_t j = 0; j <= W.NTri; ++j)
        for (int32_t v : {W.Tri1[j], W.Tri2[j], W.Tri3[j]}) r.emplace_back(W.PtoX[v], W.PtoY[v], W.PtoZ[v]);
    return r;
}

} // namespace qlm::prueba
