// Builds a whole drawing record away from the working arrays: layers, points, polylines and texts
// are collected and the record is assembled once, complete, at the end, so a failure half-way
// never leaves a half-filled drawing in the work.
#pragma once

#include "core/registros.h"
#include "road/entidades_lote.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

class Dibujo_Nuevo {
public:
    Dibujo_Nuevo(const QString& tipo, const QString& nombre);

    // Appends a layer; returns its index (from 1).
    int32_t Capa(const QString& nombre, int32_t color, float grosor, int16_t activa = -1, int16_t tipo = 0);
    // Appends a point on a layer (0: layer 1); returns its index (from 1).
    int32_t Punto(double x, double y, double z, const QString& codigo = QString(), int32_t capa = 0,
                  const QString& numero = QString());
    // Appends a polyline through points 1..n of `vertices` (element 0 is ignored); returns its index.
    int32_t Poli(const std::vector<int32_t>& vertices, int32_t capa, int32_t tipo = 0, int32_t color = 0);
    // A two-vertex line between two new construction points (code "/").
    int32_t Linea(double x1, double y1, double x2, double y2, int32_t capa, int32_t color = 0);
    // Appends a text; returns its index (from 1).
    int32_t Texto(const QString& texto, double x, double y, double orientacion, double altura, int32_t capa,
                  const QString& fuente = QStringLiteral("Arial"));
    Texto_Datos& Texto_Ultimo() { return e_.Textos.back(); }
    int32_t Puntos() const { return int32_t(e_.X.size()); }

    // The record being built: kind, name, Perfil_Bloque, view and display switches.
    Dibujo& Registro() { return d_; }
    // The whole record (current layer 1).
    Dibujo Termina();

private:
    Dibujo d_;
    std::vector<Capa_Datos> capas_;
    Entidades_Lote e_;
};

} // namespace qlm
