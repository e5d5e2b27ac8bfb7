// The terrain profile of a segment from the model's edge list, measured by the program itself
// where it needs the numbers rather than a picture, and the place where the cut or fill slope of
// a platform meets the terrain.
#pragma once

#include "core/arreglo.h"
#include "terrain/corte_terreno.h"

#include <cstdint>

namespace qlm {

// Every crossing of the segment P1-P2 with an edge of the terrain edge list (MDT_Rectas), with
// its height along the edge, and the ends that lie on the model: distances from P1, increasing,
// entries within 0.001 in both of the last one kept dropped; outputs 1..n. X1 (or Y1) moves by
// 0.0001 when the two X (or Y) are closer than that.
void Perfil_Rapido(double& x1, double& y1, double& x2, double& y2, int32_t& n, Arreglo<double>& D, Arreglo<double>& Z);
// The profile along the ray of 10 000 m from (x, y) through (x2, y2).
void Perfil_Rapido_Prepara(double x, double y, double x2, double y2, int32_t& n, Arreglo<double>& D,
                           Arreglo<double>& Z);

// The terrain about a platform, prepared once for all its slopes: the model's triangles and the
// edges of its edge list near the platform, and the height range of the whole model. A slope is
// measured inside it only where that gives what the whole model gives.
struct Zona_Taludes {
    Modelo_Corte modelo;
    double x0 = 0, y0 = 0, x1 = -1, y1 = -1;   // the box the model holds whole
    double zmin = 0, zmax = 0;
    bool valida = false;
};

// The zone of slopes that start inside the box bx0..bx1, by0..by1 at heights zlo..zhi, with cut
// and fill slopes of Hd and Ht horizontal per vertical; left not valid when the active drawing
// has no model or edge list.
void Zona_Taludes_Prepara(Zona_Taludes& zona, double bx0, double by0, double bx1, double by1, double zlo, double zhi,
                          double Hd, double Ht);

// From the platform edge point (X, Y, Z) towards (X2, Y2): where the cut slope (Hd horizontal per
// metre of rise) or the fill slope (Ht per metre of fall) meets the terrain. The cut wins when
// both meet; when neither does, the one that misses the profile's end by less. (X2, Y2) and
// `cota` receive the meeting point, `terraplen` -1 for the fill, 0 for the cut.
// With a zone, the profile comes from it whenever the meeting it gives is the whole model's.
void Plataf_Biseccion_Lineas(double X, double Y, double Z, double& X2, double& Y2, double& cota, double Hd, double Ht,
                             int16_t& terraplen, const Zona_Taludes* zona = nullptr);

} // namespace qlm
