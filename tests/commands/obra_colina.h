// Grids of points on a gentle hill, seen on a picture of their own: the works the area-repaint tests
// edit and compare against a whole redraw.
#pragma once

#include "arnes.h"
#include "core/estado.h"
#include "sel_fixture.h"
#include "work/vista.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace qlm::prueba {

// A fresh work of one plan drawing with `capas` layers, on a picture of `ancho` × `alto` pixels at
// `escala` metres a pixel whose bottom-left corner is (x0, y0); the work's extents already known.
inline void Obra_Vista(int capas, int32_t ancho, int32_t alto, double escala, double x0, double y0, double xmin,
                       double ymin, double xmax, double ymax) {
    Estado_Reiniciar();
    Obra_Un_Dibujo();
    Dibujo_Base(capas);
    Pic_Dibujo().Redimensiona(ancho, alto);
    auto& v = W.Vista_Estado;
    v.Escala = escala, v.Ancho_Pantalla = ancho, v.Alto_Pantalla = alto, v.X0 = x0, v.Y0 = y0;
    v.XMin = xmin, v.YMin = ymin, v.XMax = xmax, v.YMax = ymax, v.Extremos_Hechos = -1;
}

// Column c, row f of a grid `paso` metres apart from (x0, y0): each point nudged a little off the
// grid so no two sides of the model are parallel, its height a hill of 100 ± 12 m whose waves along
// the columns and the rows are `onda_c` and `onda_f` points long.
struct Colina {
    double x0, y0, paso, onda_c, onda_f;
    double X(int32_t c, int32_t f) const { return x0 + c * paso + 0.37 * ((c * 7 + f * 3) % 5); }
    double Y(int32_t c, int32_t f) const { return y0 + f * paso + 0.21 * ((c + f) % 3); }
    double Z(int32_t c, int32_t f) const { return 100 + 12 * std::sin(c / onda_c) * std::cos(f / onda_f); }
    // Adds the point of column c, row f on the layer given; its index.
    int32_t Punto(int32_t c, int32_t f, int capa = 1) const {
        const int32_t i = prueba::Punto(X(c, f), Y(c, f), capa);
        W.PtoZ[i] = Z(c, f);
        return i;
    }
};

// The hill's `columnas` × `filas` points, row by row, with two triangles a cell.
inline void Colina_Malla(const Colina& colina, int32_t columnas, int32_t filas) {
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < columnas; ++c) colina.Punto(c, f);
    Triangulos_Malla(columnas, columnas - 1, filas - 1);
}

// Whether two pictures are the same pixel for pixel, and where they first differ.
inline bool Imagenes_Iguales(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}
inline std::string Imagenes_Diferencia(const QImage& a, const QImage& b) {
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return "first differing pixel " + std::to_string(x) + ", " + std::to_string(y);
    return {};
}

} // namespace qlm::prueba
