// The cut and fill between two lines of a cross section: boundary points where the lines meet
// (and beyond their ends), then the closed pieces between the lines, each classed as cut
// ("Desmonte", the first line above the second) or fill ("Terraplen") by the sense its ring turns,
// and measured.
//
// The first line is the ground (or the initial terrain), the second the design line (or the final
// terrain); both run with increasing X (offset across the section) and Y the elevation, and have
// been prepared (seccion_lineas.h) so that shared stretches carry the code "-1".
//
// Kernels on the arrays handed over; the callers make the layers and the labels.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// Makes the boundary points after the last point (empty number, Z 0, code "X", on layer NCapas):
// the start point, where the lines meet along the ground line, the end point, in that order,
// which is left to right. For each ground segment and each design segment, the points where they
// meet, decided exactly: a vertex of one lying on the other (however near the other it lies, it
// is on it only when it is), else the crossing of the two; both ends of a stretch they share. A
// start or end point lies 0.02 beyond the end of the line that starts later (or ends sooner), on
// the prolongation of its end segment; where both lines share both ends (within 0.01) there is
// none. With `busca` (the snap to points on) a crossing where a boundary point of this call
// already stands makes no new one. Returns the point count before them (N0), or -1 when either
// line has fewer than two vertices.
int32_t Superficies_Frontera(Trabajo& w, int32_t g, int32_t d, bool busca);

struct Superficies_Piezas_Opciones {
    int32_t Capa_Desmonte = 0, Capa_Terraplen = 0;
    int32_t Tipo = -60;                    // Pol_Tipo of the pieces made
};

// The closed pieces between the two lines over the stretch both cover, left to right, found with
// exact predicates (kernels/piezas_entre_lineas.h): each region where the ground lies above the
// design line (cut) or below it (fill), bounded by the two lines alone, from where they meet to
// where they meet again (a crossing, a vertex of one on the other, the point where they part at a
// vertical step), the end pieces closing with the vertical between the lines where the stretch
// both cover starts and ends (at the foot of a line's vertical end). The ring runs along the
// ground, then back along the design line, without repeated vertices or spikes of no width; its
// corners are the lines' vertices, the boundary points where the lines cross, and new points like
// them where none stands (a crossing the snap left out, a line cut by the closing vertical). A
// ring turning clockwise (the ground above) is cut, else fill. A piece whose greatest vertical gap
// exceeds 0.01 becomes a polyline on the layer of its kind; one whose area is under 0.01 is removed
// again. Adds the cut and fill areas to `des` and `terr`. Nothing when `n0` is -1.
void Superficies_Piezas(Trabajo& w, int32_t g, int32_t d, int32_t n0, const Superficies_Piezas_Opciones& o, double& des,
                        double& terr);

} // namespace qlm
