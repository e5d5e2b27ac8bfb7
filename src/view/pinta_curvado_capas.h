// The stored contour lines of a whole redraw drawn on several threads: the lines cut into runs,
// each run drawn by a thread of its own, in its order, onto a layer of its own the size of the
// picture, and the layers put onto the picture in the order of the runs. Every line is drawn
// aliased in an opaque colour, so a pixel of a layer is either untouched or the colour of the last
// line of its run over it, and the picture comes out as drawing every line in order on one thread
// leaves it.
#pragma once

#include <QImage>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm::mdt {

// From this many vertices on, a pass over the stored lines is shared among threads (tests set it).
inline int64_t Curvas_Hilos_Desde = 60000;

// One line as a pass draws it: picture positions, colour (the program's, red in the low byte),
// pen width, and whether it is drawn at all (one far off the picture is only counted).
struct Linea_Pintada {
    std::vector<QPointF> Puntos;
    int32_t Color = 0;
    int Ancho = 1;
    bool Dibuja = false;
};

// Draws lines desde..hasta in order onto `img` (32 bits a pixel) in `partes` runs at once, each
// line with a solid pen of its width, round caps and joins, as the picture's painter draws it.
// `peso(c)` is what line c costs (its vertices), `linea(c, l)` fills line c and gives its count
// of vertices after the first (as the one-thread painter counts them). Gives the sum of the
// counts of 2 and more.
int64_t Curvas_Pinta_Por_Partes(QImage& img, int32_t desde, int32_t hasta, size_t partes,
                                const std::function<int64_t(int32_t)>& peso,
                                const std::function<int32_t(int32_t, Linea_Pintada&)>& linea);

} // namespace qlm::mdt
