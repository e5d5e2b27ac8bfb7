// Editing one point: by typed increments (moving it or making a new point from it), its code (or
// the code of the selected points), its name, its station mark, and its coordinates retyped.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The station mark switched on a name: "+" added or removed in front; a name holding "@" loses
// every "@" and "+"; an empty name of point i becomes "+i".
QString Nombre_Permuta_Estacion(const QString& nombre, int32_t i);

// On the point nearest to the click: mode -1 makes a new point at it plus the increments, else
// moves it by them.
void Incrementar_puntos_nuevos(double x, double y, int16_t modo);
void Pto_Codigo_Editar(double x, double y);
void Pto_Nombre_Editar(double x, double y);
void Pto_Permuta_Estacion(double x, double y);
// Asks "X Y Z [N C]" for point i, offering its coordinates.
void Punto_Editar(int32_t i);

} // namespace qlm
