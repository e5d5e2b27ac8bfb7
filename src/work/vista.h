// Process-wide state of the view of the active drawing beyond its stored record: the picture the
// redraws paint when there is no window, and the flags the redraws and the zoom steps share.
#pragma once

#include "core/estado.h"
#include "platform/picture.h"

#include <cstdint>
#include <memory>

namespace qlm {

struct Vista_Sesion_Datos {
    // The picture drawn into when no main window exists (tests, batch work).
    std::unique_ptr<Picture> Pic_Propia;
    // The hidden copy of the picture the move previews restore from (Pic_Copia).
    std::unique_ptr<Picture> Pic_Copia;
    int16_t Vista_Copia_Pendiente = 0;     // -1: Pic_Copia is stale (also Vista_Cambiada)

    // The "Contraer" switch of profile drawings (-1 on): room for the band table below them.
    int16_t Contraer = 0;

    // Counts seen at the last redraw; a change asks for a recount of the layer list.
    struct Recuento {
        int32_t Puntos = 0, Polilineas = 0, Curvas = 0, Triangulos = 0, Textos = 0;
    } Recuento_Previo;
    int16_t Capas_Recontar = 0;            // -1: the per-layer counts must be refreshed

    int16_t Escala_Grafica_Ver = 0;        // -1: the scale bar is drawn
    int16_t Escala_Color_Ver = 0;          // -1: the elevation colour scale is drawn
    double Redibujo_Duracion = 0;          // seconds taken by the last full redraw
    int32_t Redibujo_Contador = 0;         // full redraws so far (the autosave compares it)
    QString Redibujo_Paso;                 // label of the step the full redraw is in

    int32_t Pto_Moviendo = 0;              // point being moved by the point-move commands
    int32_t Texto_Elegido = 0;             // text picked under the cursor (also Texto_Pulsado): above 0
                                           // a text, -1 none found, 0 after a step ended
};

inline Vista_Sesion_Datos Vista;
inline const Reinicio_Registrado Vista_reinicio{[] { Vista = Vista_Sesion_Datos{}; }};

// The picture the painters draw into: the main window's drawing area, or the view's own picture
// (1000 × 700 pixels at first) when there is no window.
Picture& Pic_Dibujo();
// The hidden copy picture, sized like Pic_Dibujo.
Picture& Pic_Copia();

} // namespace qlm
