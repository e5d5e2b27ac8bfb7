// Constructors of points, polylines, texts and layers in the working arrays of the active drawing.
// Each grows its arrays by one element; the new entity's index is the new count. None redraws.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The next count after n; a count at the largest Long cannot grow (overflow, error 6).
int32_t Cuenta_Siguiente(int32_t n);

// Resizes the seven point arrays together to 0..ub, keeping their content.
void Puntos_Redim_Preserve(int32_t ub);

// Appends one point. Layer: the argument when in 1..NCapas, else CapaActual (0 becomes 1).
void Punto_crea(const QString& numero, double x, double y, double z, const QString& codigo, int32_t capa);

// Appends one point. Layer: the argument when in 1..NCapas, else CapaActual (0 or above NCapas
// becomes NCapas). Never projects for the 3D view.
void Ptos_crea_uno_NXYZC(const QString& numero, double x, double y, double z, const QString& codigo,
                         int32_t capa);

// Sets the point count to n, growing or shrinking the point arrays.
void Ptos_Redim(int32_t n);

// Appends a polyline of n vertices, all 0, kind 0, on CapaActual (0 becomes 1).
void Crea_Pol(int32_t n);

// Appends a polyline with vertices indices[1..n], kind 0, on CapaActual (0 or above NCapas
// becomes NCapas).
void Crea_Pol_Capa(int32_t n, const Arreglo<int32_t>& indices);

// Appends a polyline whose elements 0..n (kind included) are copied from `vertices`.
void Pol_crea_de_Ptos(int32_t n, const Arreglo<int32_t>& vertices, int32_t capa);

// Appends a two-vertex polyline a-b.
void Pol_crea_2_Vertices(int32_t a, int32_t b, int32_t capa);

// Appends the points and polylines of a table frame at (x0, y0), width w, height h, with an
// optional header band s and bottom band b; flag 0 colours the polylines red.
void Figura_crea(double x0, double y0, double w, double h, int32_t mantiene_color, double s, double b);

// Appends one text. Style: the given one when 5 or more characters, else "Arial".
void Crea_Texto(const QString& texto, double x, double y, double orientacion, double altura,
                const QString& estilo, int16_t fondo, int32_t numero);

// Appends one contour label.
void Crea_Texto_Curvado(const QString& texto, double x, double y, double orientacion, double altura,
                        int16_t color, int16_t ignorado1, const QString& estilo, int16_t ignorado2);

// Appends one layer and makes it current.
void Capa_Anade(const QString& nombre, int16_t activa, int32_t color, int32_t tipo);

} // namespace qlm
