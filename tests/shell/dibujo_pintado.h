// How much the main window's drawing area shows.
#pragma once

#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QImage>

namespace qlm::prueba {

// Pixels of the drawing area that are not the background of its top-left corner.
inline int Pintados(F_qlm& f) {
    const QImage img = f.draw->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != img.pixel(0, 0);
    return n;
}

} // namespace qlm::prueba
