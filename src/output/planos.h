// Sheet drawings of profiles and sections: every cross-section profile of the current axis (or
// every typical section) placed as a block in a grid of cells of a new "PLANOS" drawing, either
// grouped on numbered paper sheets with a sheet format and title block each (5409), or in one
// grid of cells without paper (5402, 5408).
#pragma once

#include "kernels/planos.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The drawings a sheet lays out, in work order: the cross-section profiles of the current axis
// with more than 1 point ("PERFIL"), or the typical sections with more than 3 ("SECCION"). Each
// gets its base point (point slot 0) at the left (or, with `centro`, the middle) of the lower
// edge of its extents and is stored again; the largest width and height among them come back.
// The active drawing is left as the last one laid out.
struct Planos_Seleccion {
    std::vector<int32_t> Dibujos;
    double Ancho = 0, Alto = 0;
};
Planos_Seleccion Planos_Selecciona(const QString& tipo, bool centro);

// The selection of a sheet command, blocks off while it runs: unless `silencio` is -1 the drawing
// active before is loaded again and the largest height grows by 1.4 (room for the labels). With
// none selected the command's message is shown.
Planos_Seleccion Planos_Selecciona_Orden(int16_t silencio, int16_t tipicas, bool centro);

// The drawings of a selection as block references "P1", "P2" ... at their places, on a layer.
void Planos_Dibujos_Coloca(const Planos_Seleccion& s, const std::vector<QPointF>& lugares, int32_t capa);
// The end of a sheet command: blocks shown and stored with the sheet drawing, the view fitted,
// the work tree rebuilt.
void Planos_Termina(int16_t silencio);

// Command 5409 (`tipicas` -1 lays out the typical sections). `silencio` -1 stays in the last
// drawing laid out and zooms once.
void Planos_Perfiles(int16_t silencio, int16_t tipicas);

// Commands 5402 and 5408; also called silently (-1) once cross-section profiles are computed.
void Planos(int16_t silencio, int16_t tipicas);

// The dialog of the cell sheet: false when cancelled; otherwise cell width and height, rows and
// the vertical deformation as typed.
bool Propiedades_Planos(int32_t n, double& w, double& h, double& filas, double& deformacion, int16_t tipicas);

} // namespace qlm
