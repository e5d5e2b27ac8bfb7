// The typical sections by station range of the current axis: default rows from the axis, a table
// kept with the work (the DATOS1 drawing "PK de Secciones"), and the published table the fitting
// reads.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Fila_PK {
    double PK = 0;
    QString Etiqueta;
    QString Seccion;
};

// The default rows from the axis polyline `pol` of drawing `dibujo`: its singular stations, its
// marked vertices, or the cross sections of the axis.
std::vector<Fila_PK> PK_Secciones_Defecto(int32_t dibujo, int32_t pol);

// Builds and publishes the range table (Cajeo_Estado.PK_Secciones); `detener` -1 when it stopped
// on a check. The editor of the rows is not offered while either flag is set.
void Secion_Tipo_por_Pk(int16_t& detener, int16_t silencioso, int16_t regenerando);

} // namespace qlm
