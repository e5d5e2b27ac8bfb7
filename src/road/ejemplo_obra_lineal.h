// The small road work shipped among the examples ("Obra Lineal.top"): terrain points with their
// terrain model, and the axis of a road with circular arcs and clothoid–arc–clothoid curves, its
// linear-work settings kept in the work. Built with the program's own constructors and writer.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

inline const QString Ejemplo_Obra_Lineal_Fichero = QStringLiteral("Obra Lineal.top");

// The linear work's own settings of the example roads, kept in the work: sections every 20 m,
// `ancho` m to each side, the edges of a 7 m carriageway as offset lines, labels 2 m high.
void Ejemplo_Ajustes_Eje(double ancho = 15);

// A vertex of an example's axis in plan: its position (metres, as the drawing holds it) and its
// curve, a radius and a clothoid length (0 where there is none).
struct Ejemplo_Vertice {
    double X = 0, Y = 0, R = 0, L = 0;
};

// Adds to the active drawing the axis of linear work 1 (kind -3001) on layer `capa`: a point at Z
// 0 for each vertex, named "Vértice 1", "Vértice 2"…, its curve coded as the linear work writes
// it, and the polyline through them, whose index it returns.
int32_t Ejemplo_Eje_Anade(const std::vector<Ejemplo_Vertice>& vertices, int32_t capa);

// Replaces the work in memory with the example and returns its document.
Documento Ejemplo_Obra_Lineal();

} // namespace qlm
