// Import of ESRI ASCII elevation grids (commands 1314 and 1315): the grid's points and a ready
// terrain model, the whole grid into a cleared drawing or the nodes inside a picked polyline's
// bounding rectangle beside what the drawing holds.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The import: `polilinea` 0 for the whole grid, else the picked polyline. A grid read leaves the
// display switches of a terrain model; one given up leaves the drawing as it was.
void Lee_ASC_Inicia(int32_t polilinea);
// The reader: file choice, filter dialog, read, points and triangles; false when the drawing
// was left as it was (cancelled, unreadable, no node kept).
bool Lee_WMS1(int32_t polilinea);
// The grid file chosen; "" when cancelled.
QString WMS_lee();
// The filter dialog: shows the grid's facts and offers thinning steps of 1 to 50 cells; on
// acceptance answers the spacing (step × cell size).
bool Propiedades_WMS(double& espaciado, const QString& ruta, int64_t ncols, int64_t nrows, double xll, double yll,
                     double celda, double nodata);

} // namespace qlm
