// Process-wide state of the view of the active drawing beyond its stored record: the aids of the
// status bar that the transforms read, the picture the redraws paint when there is no window,
// and the flags the redraws and the zoom steps share.
#pragma once

#include "core/estado.h"
#include "platform/picture.h"

#include <cstdint>
#include <memory>

namespace qlm {

struct Vista_Sesion_Datos {
    // Aids of the status bar, as model state (the panels "orto" and "reja" only show them).
    int16_t Orto = 0;                      // -1: picked world coordinates are whole units
    int16_t Reja = 0;                      // -1: picked points snap to multiples of Reja_Paso
    double Reja_Paso = 0;                  // set to the reference-mark step by each redraw

    // The picture drawn into when no main window exists (tests, batch work).
    std::unique_ptr<Picture> Pic_Propia;
    // The hidden copy of the picture the move previews restore from (Pic_Copia).
    std::unique_ptr<Picture> Pic_Copia;
    int16_t Vista_Copia_Pendiente = 0;     // -1: Pic_Copia is stale (also Vista_Cambiada)
};

inline Vista_Sesion_Datos Vista;
inline const Reinicio_Registrado Vista_reinicio{[] { Vista = Vista_Sesion_Datos{}; }};

// The picture the painters draw into: the main window's drawing area, or the view's own picture
// (1000 × 700 pixels at first) when there is no window.
Picture& Pic_Dibujo();
// The hidden copy picture, sized like Pic_Dibujo.
Picture& Pic_Copia();

} // namespace qlm
