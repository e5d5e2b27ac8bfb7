// How much the main window's drawing area shows.
#pragma once

#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

namespace qlm::prueba {

// Pixels of the drawing area that are not the background of its top-left corner.
inline int Pintados(F_qlm& f) {
    const QImage img = f.draw->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != img.pixel(0, 0);
    return n;
}

// The drawing area as it was last painted on the screen (not painted anew for the grab).
inline QImage Pantalla(F_qlm& f) {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QPoint o = f.draw->mapTo(&f, QPoint(0, 0));
    return f.windowHandle()->screen()->grabWindow(f.winId(), o.x(), o.y(), f.draw->width(), f.draw->height()).toImage();
}

// Pixels that differ between two pictures of the same size (-1 when they are not).
inline int Diferentes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace qlm::prueba
