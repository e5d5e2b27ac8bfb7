// Entities made in bulk for the active drawing: points, polylines and texts are collected in the
// order they are made and appended to the working arrays in one go, so a table of thousands of
// columns costs one growth of each array instead of one per entity.
//
// A point's index is known when it is made (the working count plus its place in the batch), so
// polylines can refer to points of the same batch. The layers follow the constructors' rules at
// the moment of the call: a point on a layer outside 1..NCapas goes to the current layer (0 taken
// as 1); a polyline on layer 0 goes to the current layer (0 or beyond the last taken as the last).
#pragma once

#include "core/registros.h"
#include "road/entidades_lote.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

class Lote_Trabajo {
public:
    Lote_Trabajo();
    // Appends what is still pending (also on destruction).
    ~Lote_Trabajo();
    Lote_Trabajo(const Lote_Trabajo&) = delete;
    Lote_Trabajo& operator=(const Lote_Trabajo&) = delete;

    int32_t Punto(const QString& numero, double x, double y, double z, const QString& codigo, int32_t capa);
    // A polyline through points v[1..n] (element 0 ignored) of the given kind.
    int32_t Poli(const std::vector<int32_t>& v, int32_t capa, int32_t tipo = 0);
    // A two-vertex polyline a-b (nothing when either is not a point): the line constructor's rules.
    void Linea(int32_t a, int32_t b, int32_t capa, int32_t tipo = 0);
    // A text with its layer (taken as given), orientation, height and font.
    int32_t Texto(const QString& texto, double x, double y, double orientacion, double altura, const QString& fuente,
                  int32_t capa);
    Texto_Datos& Texto_Ultimo() { return e_.Textos.back(); }
    // Coordinates of point p, whether in the working arrays or still in the batch.
    double X(int32_t p) const;
    double Y(int32_t p) const;
    // Appends everything pending to the working arrays.
    void Vuelca();

private:
    int32_t base_puntos_, base_polis_, base_textos_;
    Entidades_Lote e_;
};

} // namespace qlm
