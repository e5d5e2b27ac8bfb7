// The areas of a section fitted with the typical section: the pieces between the terrain line and
// the design line classed as cut or fill, measured and filled, the topsoil, the volumes since the
// previous section by average end areas with running totals, and the annotated sheet of the
// section (axis, datum, elevations, PK title, data band and a framed label block).
#pragma once

#include "road/cubicacion_estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// Measures the active section drawing between terrain line `nter` (1) and design line `nsec`.
// Outputs the cut `des` and fill `terr` areas and, with a topsoil depth and a topsoil polygon, the
// topsoil area `tveg` (left as given otherwise). A terrain line of fewer than 2 vertices or a
// design line of fewer than 3: nothing at all (a straight terrain of two vertices is measured as
// the same terrain with more vertices on its line is).
void Superf_Sec_Tipo(int32_t nter, int32_t nsec, double no_usado, double& des, double& terr, double& tveg);

// Kernel: the lines of the label block in order, as the sheet writes them (the areas, then with
// volumes on the volumes, running totals and the two elevations).
struct Bloque_Cubicacion {
    double Des = 0, Terr = 0, TVeg = 0;
    double Vd = 0, Vt = 0, Vv = 0;
    double Acu_D = 0, Acu_T = 0, Acu_V = 0;
    double Zr = 0, Zt = 0;
    bool Desbroce = false;                 // topsoil depth above 0
    int32_t Volumenes = 0;                 // the form's switch (1: the volume lines)
};
std::vector<QString> Bloque_Lineas(const Bloque_Cubicacion& b);

} // namespace qlm
