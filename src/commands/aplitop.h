// The other road program's project files: the plan axis (.EJE), the grade line (.RAS) and the
// cross sections (.TRA), read into drawings of the work, and the import command that reads them
// together.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The axis into a plan drawing (the active one when it is an empty plan): points at the element
// ends, a vertex at each pair of straights coded "R=... L=...", and the axis polyline of kind
// -3200. `ruta` comes back empty when the file gave no points; `curva` becomes "Clo" when a vertex
// has a clothoid, else "Cir" when one has a radius.
void Aplitop_Leer_Eje(QString& ruta, QString& curva);

// The grade line into a new longitudinal drawing "Rasante Eje 1" (`destino` 0) or into the active
// drawing: a point per vertex (station, elevation) coded "Kv=" and a polyline of kind -2.
void Aplitop_Leer_Ras(const QString& ruta, int32_t destino);

// The cross sections into the active drawing: a point per row, a polyline per section, the
// perimeter of kind -200; placed along the drawing's last polyline as axis when `eje` is -1,
// else with a straight schematic axis. The largest station gap and the widths to the left and to
// the right come back in the three numbers.
void Aplitop_Leer_TRA(const QString& ruta, int16_t eje, double& intervalo, double& izquierda, double& derecha);

// Command 1426.
void Aplitop_Propiedades();

} // namespace qlm
