// Area and perimeter labels of a polyline and the labelling dialog that asks their height (and,
// for side dimensions, whether azimuths and angles are written; for areas, their decimals).
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The labelling dialog. `altura` brings the recommended height and takes back the one chosen,
// 0 when cancelled or not above 0. `modo`: "" side dimensions, "3D", "Cuadro", "Auto", or a label
// mode (the same fields as "3D", no title).
void Acota_pol(double& altura, const QString& modo);

// The area label of polyline n at the centre of its extents: mode "S" ("S" & counter & " = "
// area), "SP" (area, perimeter below), "P" (perimeter), "3D" (plane and terrain-model area). With
// `h2` above 0 the mode becomes "SS": the label is laid along the direction `az` (gons) at height
// 1.5 × h2 with the stored decimals. `h` 0 takes one fifteenth of the shortest side (written
// back); a counter of 0 becomes 1 in modes "S" and "SS". Outside mode "SS" the labels go on a
// new layer "Pol_Angulos", unless `capa_hecha` says the caller already made it for this run.
void Acotar_Pol_Superf(int32_t n, double& h, QString& modo, int32_t& contador, double az, double h2,
                       bool capa_hecha = false);

// Appends the red layer "Pol_Angulos" and makes it current.
void Capa_Pol_Angulos_Crea();

} // namespace qlm
