// The labelling commands of polylines: one picked (or each selected) polyline dimensioned or
// labelled with its area, and the areas of every closed polyline labelled and numbered at once.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Labels polyline n (with mode "" the selected polylines when the pending command uses the
// selection) after the labelling dialog, whose recommended height is a twentieth of the shortest
// side: "" dimensions the sides, "S", "P", "SP" and "3D" write area labels. Redraws.
void Acotar_Poli_Haz(int32_t n, const QString& modo);

// Labels "S1 = ...", "S2 = ..." the closed polylines on layers that are on after polyline
// `primera` (or the selected polylines, as they are). `altura` 0 asks the height and redraws;
// above 0 (the parcel division) the labels are laid along `direccion` at that height.
void Acotar_Poli(int32_t primera, double direccion, double altura);

} // namespace qlm
