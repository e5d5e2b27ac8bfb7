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
    // -1: a redraw was asked while nothing showed the picture (no window), and only its updates of
    // the work were made: the picture is painted when it is next asked for.
    int16_t Pintura_Pendiente = 0;
    // Above 0: clearing the picture is left to the redraw that follows at once (Picture_Conservada).
    int16_t Picture_Conservada = 0;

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
    // The yields under way when the innermost running full redraw began (-1: none runs), and -1
    // when a redraw was asked for during one of its yields: it stops and paints again.
    int32_t Redibujo_Cede = -1;
    int16_t Redibujo_Relevo = 0;
    // -1 when the screen was to be drawn again (or its picture was resized) while a page was drawn:
    // the next redraw of the screen does it, at the picture's size of then.
    int16_t Redibujo_Tras_Pagina = 0;

    int32_t Pto_Moviendo = 0;              // point being moved by the point-move commands
    int32_t Texto_Elegido = 0;             // text picked under the cursor (also Texto_Pulsado): above 0
                                           // a text, -1 none found, 0 after a step ended
};

inline Vista_Sesion_Datos Vista;
inline const Reinicio_Registrado Vista_reinicio{[] { Vista = Vista_Sesion_Datos{}; }};

// The picture the painters draw into: the main window's drawing area, or the view's own picture
// (1000 × 700 pixels at first) when there is no window. A picture left for later is painted first.
Picture& Pic_Dibujo();
// The drawing area cleared and shown so at once.
void Dibujo_Picture_Limpia();
// Clears the picture without building or painting it: the window's, or the view's own when it
// exists (one that does not exist yet is made clear). A picture left for later is not painted.
// Nothing is cleared while a Picture_Conservada is alive.
void Pic_Dibujo_Limpia();
// While one is alive the picture keeps what it shows through the clearing of the work that an
// unpack starts with: for a caller that redraws right after (an undo), which then paints only the
// areas that changed instead of a cleared picture being filled again.
struct Picture_Conservada {
    Picture_Conservada() { ++Vista.Picture_Conservada; }
    ~Picture_Conservada() { --Vista.Picture_Conservada; }
    Picture_Conservada(const Picture_Conservada&) = delete;
    Picture_Conservada& operator=(const Picture_Conservada&) = delete;
};
// Whether the picture is shown: only a main window shows it.
bool Pic_Dibujo_Se_Ve();
// The picture's width and height in pixels, without building or painting it.
int Pic_Dibujo_Ancho();
int Pic_Dibujo_Alto();
// The hidden copy picture, sized like Pic_Dibujo.
Picture& Pic_Copia();

} // namespace qlm
