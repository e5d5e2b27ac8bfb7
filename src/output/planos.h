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
// with more than 1 point ("PERFIL"), or the typical sections with more than 3 ("SECCION"), each
// measured as it would be shown, and the largest width and height among them (`Alto` may grow by
// room for labels; `Alto_Dibujo` stays the height drawn). Nothing of them changes: each is placed
// through the base point it has, and `Desvios` holds, per drawing, that base point less the
// anchor of its extents the cell is laid out by, the left (or, with `centro`, the middle) of its
// lower edge. The active drawing is left as the last one measured.
struct Planos_Seleccion {
    std::vector<int32_t> Dibujos;
    std::vector<QPointF> Desvios;
    double Ancho = 0, Alto = 0, Alto_Dibujo = 0;
};
Planos_Seleccion Planos_Selecciona(const QString& tipo, bool centro);

// The selection of a sheet command, blocks off while it is measured. Unless `silencio` is -1 the
// drawing active before is loaded again and the largest height grows by 1.4 (room for the
// labels); silently the last drawing measured stays active, loaded as it stands in the work. With
// none selected the command's message is shown.
Planos_Seleccion Planos_Selecciona_Orden(int16_t silencio, int16_t tipicas, bool centro);

// The drawings of a selection as block references "P1", "P2" ... on a layer, each anchor at its
// place.
void Planos_Dibujos_Coloca(const Planos_Seleccion& s, const std::vector<QPointF>& lugares, int32_t capa);
// The end of a sheet command: blocks shown and stored with the sheet drawing, the view fitted,
// the work tree rebuilt.
void Planos_Termina(int16_t silencio);

// The drawing area of a numbered sheet of paper `papel` at 1:escala, in drawing units: the
// paper's usable width and height and its left and bottom margins, less a strip at its foot kept
// free for the scale bar. All zero for a paper outside the table.
struct Planos_Hoja {
    double ancho = 0, alto = 0, izq = 0, inf = 0;
};
Planos_Hoja Planos_Hoja_Util(const QString& papel, const QString& escala);

// Command 5409 (`tipicas` -1 lays out the typical sections). `silencio` -1 stays in the last
// drawing laid out and zooms once. Where a cell is larger than the sheet's drawing area at the
// chosen scale it says so (the drawings' size, the sheet's room and the nearest scale of the list
// at which they fit) and makes nothing.
void Planos_Perfiles(int16_t silencio, int16_t tipicas);

// Commands 5402 and 5408; also called silently (-1) once cross-section profiles are computed.
void Planos(int16_t silencio, int16_t tipicas);

// The dialog of the cell sheet: false when cancelled; otherwise cell width and height, rows and
// the vertical deformation as typed.
bool Propiedades_Planos(int32_t n, double& w, double& h, double& filas, double& deformacion, int16_t tipicas);

} // namespace qlm
