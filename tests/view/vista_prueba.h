// A small work for the view tests: one drawing of a kind, one layer that is on.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "work/vista.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace qlm::prueba {

inline void Dibujo_Nuevo(const QString& tipo = tipos::Planta) {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipo;
    Doc.Dibujos[1].Nombre = QStringLiteral("Prueba");
    Doc.Dibujo_Actual = 1;
    W = Trabajo{};
    W.PtoNum.Redim(0); W.PtoX.Redim(0); W.PtoY.Redim(0); W.PtoZ.Redim(0);
    W.PtoCod.Redim(0); W.PtoTxt.Redim(0); W.PtoCapa.Redim(0);
    W.NCapas = 1;
    W.Capa_Datos.Redim(1);
    W.Capa_Datos[1].Nombre = QStringLiteral("Puntos");
    W.Capa_Datos[1].Activa = -1;
    W.Capa_Datos[1].Color = 255;
    W.CapaActual = 1;
    W.NTri = -1;
    W.Vista_Estado.K = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
}

// The triangles of an n x n grid of points numbered 1.. row by row, two a square.
inline std::vector<std::array<int32_t, 3>> Triangulos_Rejilla(int n) {
    std::vector<std::array<int32_t, 3>> t;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const int32_t a = 1 + i + n * j;
            t.push_back({a, a + 1, a + n + 1});
            t.push_back({a, a + n + 1, a + n});
        }
    return t;
}

// The model's triangles, corners by point number.
inline void Triangulos_Pon(const std::vector<std::array<int32_t, 3>>& t) {
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    for (int32_t k = 0; k <= W.NTri; ++k) W.Tri1[k] = t[size_t(k)][0], W.Tri2[k] = t[size_t(k)][1], W.Tri3[k] = t[size_t(k)][2];
}

inline void Punto_Vista(double x, double y, double z = 0, int32_t capa = 1) {
    Punto_crea(QString::number(W.NPuntos + 1), x, y, z, QString(), capa);
}

// A two-vertex polyline of a kind between points a and b.
inline void Polilinea_Vista(int32_t a, int32_t b, int32_t tipo) {
    Arreglo<int32_t> v;
    v.Redim(2);
    v[1] = a;
    v[2] = b;
    Pol_crea_de_Ptos(2, v, 1);
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
}

// A polyline through the given points (indices) on layer `capa`; its index.
inline int32_t Polilinea_De(std::initializer_list<int32_t> puntos, int32_t capa = 1) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(puntos.size()));
    int32_t k = 0;
    for (int32_t p : puntos) v[++k] = p;
    Pol_crea_de_Ptos(int32_t(puntos.size()), v, capa);
    return W.NPol;
}

// A coloured terrain model of n × n points filling a 1000 × 700 picture, contours at 1 and 5 m,
// points hidden: 2 (n − 1)² triangles of bands to draw.
inline void Terreno_Coloreado(int n) {
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            Punto_Vista(i * 5.0 + (j % 2) * 1.3, j * 5.0, 100 + 0.2 * i + 15 * std::sin(i / 6.0) * std::cos(j / 7.0));
    Triangulos_Pon(Triangulos_Rejilla(n));
    auto& f = W.Ver_Flags.Terreno;
    f.Equidistancia_Finas = 1;
    f.Equidistancia_Maestras = 5;
    f.Curvas_Ver = 1;
    f.Curvas_Metodo = 0;
    f.MDT_Coloreado = 1;
    W.Ver_Flags.Puntos_Ver() = 0;
    Pic_Dibujo().Redimensiona(1000, 700);
}

} // namespace qlm::prueba
