// Points, polylines and texts collected in the order they are made, then appended in one go to a
// set of arrays (the working arrays, or the arrays of a drawing record being built): one growth of
// each array instead of one per entity.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Entidades_Lote {
    std::vector<double> X, Y, Z;
    std::vector<QString> Num, Cod;
    std::vector<int16_t> Capa;
    std::vector<Poli_Datos> Polis;
    std::vector<Texto_Datos> Textos;

    // Each returns the entity's place in the batch, from 1.
    int32_t Punto(const QString& numero, double x, double y, double z, const QString& codigo, int32_t capa);
    // A polyline through points v[1..n] (element 0 ignored).
    int32_t Poli(const std::vector<int32_t>& v, int32_t capa, int32_t tipo = 0, int32_t color = 0);
    int32_t Texto(const QString& texto, double x, double y, double orientacion, double altura, const QString& fuente,
                  int32_t capa);

    // Appends the batch after element n of the arrays (n grows by what was appended) and empties it.
    void Vuelca_Puntos(int32_t& n, Arreglo<QString>& num, Arreglo<double>& x, Arreglo<double>& y, Arreglo<double>& z,
                       Arreglo<QString>& cod, Arreglo<QString>& txt, Arreglo<int16_t>& capa);
    void Vuelca_Polis(int32_t& n, Arreglo<Poli_Datos>& polis);
    void Vuelca_Textos(int32_t& n, Arreglo<Texto_Datos>& textos);
};

} // namespace qlm
