// Small terrain models for the profile tests: points and triangles as the working arrays hold
// them, put into the section builder's cut or into the active drawing.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "terrain/corte_terreno.h"

#include <array>
#include <initializer_list>
#include <random>

namespace qlm::prueba {

struct Malla {
    Arreglo<double> X, Y, Z;               // 1..n
    Arreglo<int32_t> T1, T2, T3;           // 1..ntri (slot 0 empty, as the fast model leaves it)
    int32_t n = 0, ntri = 0;

    int32_t Punto(double x, double y, double z) {
        ++n;
        X.Redim_Preserve(n), Y.Redim_Preserve(n), Z.Redim_Preserve(n);
        X[n] = x, Y[n] = y, Z[n] = z;
        return n;
    }
    void Triangulo(int32_t a, int32_t b, int32_t c) {
        if (T1.Limite_Superior() < 0) T1.Redim(0), T2.Redim(0), T3.Redim(0);
        ++ntri;
        T1.Redim_Preserve(ntri), T2.Redim_Preserve(ntri), T3.Redim_Preserve(ntri);
        T1[ntri] = a, T2[ntri] = b, T3[ntri] = c;
    }
    Modelo_Corte Modelo() const {
        Modelo_Corte m;
        m.Carga_Triangulos(n, X, Y, Z, ntri, T1, T2, T3);
        return m;
    }
    // A grid of nx × ny cells of side `lado`, jittered a little, heights a smooth hill; two
    // triangles per cell.
    static Malla Aleatoria(int nx, int ny, double lado, unsigned semilla = 5) {
        Malla m;
        std::mt19937 g(semilla);
        std::uniform_real_distribution<double> j(-0.2 * lado, 0.2 * lado);
        for (int r = 0; r <= ny; ++r)
            for (int c = 0; c <= nx; ++c) {
                const bool borde = r == 0 || c == 0 || r == ny || c == nx;
                const double x = c * lado + (borde ? 0 : j(g)), y = r * lado + (borde ? 0 : j(g));
                m.Punto(x, y, 100 + 10 * std::sin(x / 17) + 5 * std::cos(y / 11));
            }
        auto p = [&](int r, int c) { return r * (nx + 1) + c + 1; };
        for (int r = 0; r < ny; ++r)
            for (int c = 0; c < nx; ++c) {
                m.Triangulo(p(r, c), p(r, c + 1), p(r + 1, c + 1));
                m.Triangulo(p(r, c), p(r + 1, c + 1), p(r + 1, c));
            }
        return m;
    }
    // Into the active drawing (its points on layer 1, which is made when missing).
    void Al_Dibujo() const {
        if (W.NCapas < 1) Capa_Anade(QStringLiteral("0"), -1, 0, 0);
        for (int32_t i = 1; i <= n; ++i) Punto_crea(QString(), X[i], Y[i], Z[i], QString(), 1);
        W.NTri = ntri;
        W.Tri1 = T1, W.Tri2 = T2, W.Tri3 = T3;
    }
};

// A polyline of the active drawing through new points (x, y[, z]) on layer `capa` (made current),
// of the given kind, with the given point codes in vertex order.
inline int32_t Poli_Prueba(std::initializer_list<std::array<double, 3>> v, int32_t tipo = 0, int32_t capa = 1,
                           std::initializer_list<QString> codigos = {}) {
    Arreglo<int32_t> idx;
    idx.Redim(int32_t(v.size()));
    int32_t k = 0;
    auto c = codigos.begin();
    for (const auto& p : v) {
        Punto_crea(QString(), p[0], p[1], p[2], c != codigos.end() ? *c++ : QString(), capa);
        idx[++k] = W.NPuntos;
    }
    W.CapaActual = int16_t(capa);
    Crea_Pol_Capa(k, idx);
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
    W.Poli_Datos[W.NPol].Capa = capa;
    return W.NPol;
}

} // namespace qlm::prueba
