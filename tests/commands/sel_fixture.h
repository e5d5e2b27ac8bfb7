// Small drawings for the selection and picking tests.
#pragma once

#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qlm::prueba {

// A plan view of 1000 x 1000 pixels at 1 world unit per pixel, origin at the bottom left, points
// and polylines shown, one layer on, the snap switched on.
inline void Dibujo_Base(int capas = 1) {
    for (int i = 0; i < capas; ++i) Capa_Anade(QStringLiteral("C%1").arg(i + 1), -1, 255, 0);
    auto& v = W.Vista_Estado;
    v.Escala = 1, v.X0 = 0, v.Y0 = 0, v.Ancho_Pantalla = 1000, v.Alto_Pantalla = 1000, v.K = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    Captura.Cercano_Activo = -1;
}

inline int32_t Punto(double x, double y, int capa = 1, const QString& cod = QString()) {
    Punto_crea(QString::number(W.NPuntos + 1), x, y, 0, cod, capa);
    return W.NPuntos;
}

// A polyline through the given points (indices), of the given kind, on layer 1.
inline int32_t Polilinea(std::initializer_list<int32_t> pts, int32_t tipo = 0, int32_t capa = 1) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(pts.size()));
    v[0] = tipo;
    int k = 1;
    for (int32_t p : pts) v[k++] = p;
    Pol_crea_de_Ptos(int32_t(pts.size()), v, capa);
    return W.NPol;
}

// A polyline through new points at the given coordinates.
inline int32_t Polilinea_XY(std::initializer_list<std::pair<double, double>> xy, int32_t tipo = 0) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(xy.size()));
    v[0] = tipo;
    int k = 1;
    for (auto [x, y] : xy) v[k++] = Punto(x, y);
    Pol_crea_de_Ptos(int32_t(xy.size()), v, 1);
    return W.NPol;
}

// The terrain model: triangles 0..n-1 with the given corners.
inline void Triangulos(std::initializer_list<std::array<int32_t, 3>> t) {
    const int32_t n = int32_t(t.size());
    W.Tri1.Redim(n - 1), W.Tri2.Redim(n - 1), W.Tri3.Redim(n - 1);
    int32_t i = 0;
    for (const auto& c : t) W.Tri1[i] = c[0], W.Tri2[i] = c[1], W.Tri3[i] = c[2], ++i;
    W.NTri = n - 1;
}

// The terrain model of a grid of points numbered row by row, `lado` points a row: two triangles
// for each of the first `columnas` × `filas` cells, row by row.
inline void Triangulos_Malla(int32_t lado, int32_t columnas, int32_t filas) {
    std::vector<std::array<int32_t, 3>> t;
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < columnas; ++c) {
            const int32_t a = f * lado + c + 1;
            t.push_back({a, a + lado, a + 1});
            t.push_back({a + 1, a + lado, a + lado + 1});
        }
    const int32_t n = int32_t(t.size());
    W.Tri1.Redim(n - 1), W.Tri2.Redim(n - 1), W.Tri3.Redim(n - 1);
    for (int32_t k = 0; k < n; ++k) W.Tri1[k] = t[size_t(k)][0], W.Tri2[k] = t[size_t(k)][1], W.Tri3[k] = t[size_t(k)][2];
    W.NTri = n - 1;
}

// Selects the points given, in that order.
inline void Selecciona_Puntos(std::initializer_list<int32_t> pts) {
    auto& s = Seleccion;
    s.SelPto.Redim(int32_t(pts.size()));
    s.NSelPto = 0;
    for (int32_t p : pts) s.SelPto[++s.NSelPto] = p;
}

// The first triangle that holds (x, y), scanning the slots in order (as the model's pick must
// find it); -1 off the model.
inline int32_t triangulo_por_recorrido(double x, double y) {
    const Trabajo& w = W;
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    for (int32_t t = 0; t <= w.NTri; ++t) {
        const size_t v[3] = {size_t(t1[size_t(t)]), size_t(t2[size_t(t)]), size_t(t3[size_t(t)])};
        // Outside the triangle's box it cannot hold the point (a point on a side is inside both).
        if (x < std::min({X[v[0]], X[v[1]], X[v[2]]}) || x > std::max({X[v[0]], X[v[1]], X[v[2]]})) continue;
        double s[3];
        for (int k = 0; k < 3; ++k) {
            const size_t a = v[k], b = v[(k + 1) % 3];
            s[k] = (X[b] - X[a]) * (y - Y[a]) - (Y[b] - Y[a]) * (x - X[a]);
        }
        if ((s[0] >= 0 && s[1] >= 0 && s[2] >= 0) || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0)) return t;
    }
    return -1;
}

} // namespace qlm::prueba
