// The typical sections by station range of the current axis: default rows from the axis, a table
// kept with the work (the DATOS1 drawing "PK de Secciones"), and the published table the fitting
// reads.
#pragma once

#include "road/cajeo_estado.h"

#include <QString>
#include <QStringList>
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

// The range table as the work holds it now, read without a word and without writing anything:
// the default rows, or the stored ones (kept relative to the chainage origin, so that they stay
// on the ground they were typed for whatever the origin) when there are two typical sections or
// more; the typical sections to choose from (`Lista`) with their drawings. `Aviso` is the message
// that stops the table (no plan, no axis or more than one, no usable typical section), empty when
// it holds. `paso` follows the steps of the read for the caller's error name.
struct Tabla_Secciones_Leida {
    QString Aviso;
    std::vector<Fila_PK> Filas;
    QStringList Lista;
    std::vector<int32_t> Dibujo_De;   // the drawing of each entry of Lista
    // The drawing of the typical section a row names: the first one when its name matches none.
    int32_t Dibujo_Fila(const Fila_PK& f) const;
};
Tabla_Secciones_Leida Tabla_Secciones_Lee(QString* paso = nullptr);

// The typical-section drawing a cross section at `pk` is fitted with by the rows of `tabla`
// (absolute stations, table order): the last row whose station is not past pk; 0 when none.
// With `antes`, the one that holds just before pk (the last row whose station lies before it).
int32_t Seccion_Tipo_En(const std::vector<PK_Seccion>& tabla, double pk, bool antes = false);

// Builds and publishes the range table (Cajeo_Estado.PK_Secciones); `detener` -1 when it stopped
// on a check. The editor of the rows is not offered while either flag is set.
void Secion_Tipo_por_Pk(int16_t& detener, int16_t silencioso, int16_t regenerando);

} // namespace qlm
