// Panning, the wheel and the scroll bars of the drawing area, the pointer modes, and the small
// redraw entry points the rest of the window calls.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

class Picture;

// Pointer, drag and scroll-bar state shared with the mouse engine (model state: the window only
// shows it).
struct Puntero_Estado_Datos {
    int32_t Modo_Zoom_Clic = 0;            // 1 a click zooms in, 2 out
    int16_t Modo_Zoom_Ventana = 0;         // -1 while a zoom window is to be dragged
    int16_t Modo_Mano = 0;                 // -1 while the hand (pan) pointer is chosen
    int16_t Arrastrando = 0;               // -1 while a pan drag is in progress
    int32_t Arrastre_Inicio_X = 0, Arrastre_Inicio_Y = 0;
    int32_t Puntero_Actual = 0;            // 99 = custom image
    int32_t Puntero_Previo = 0, Puntero_Mano_Previo = 0, Puntero_Mano_Previo2 = 0;
    // The cursor: last position over the drawing (picture pixels), whether it last moved over the
    // menu and frames (-1) or the drawing (0), and its position in the drag's coordinates.
    double Raton_X = 0, Raton_Y = 0;
    int16_t Raton_Fuera = 0;
    int32_t Cursor_X = 0, Cursor_Y = 0;
    // Scroll bars, held at 5000.
    int32_t VScroll1 = 5000, VScroll1_Previo = 5000, HScroll1 = 5000, VscrZoom = 5000;
    int32_t Menu_Pestana = 1;              // menu tab changed by the wheel over the menu (1..15)
};

inline Puntero_Estado_Datos Puntero;
inline const Reinicio_Registrado Puntero_reinicio{[] { Puntero = Puntero_Estado_Datos{}; }};

// Pans by one eighth of the picture width in a direction (1..11), or turns the 3D view.
void Dibujar(int direccion);
// Ends a pan drag at the cursor position: moves the view by the dragged distance and redraws.
void DRAW_DESPLAZA();
// A wheel turn: steps VScroll1 by 5 and lets a cancelled redraw run again.
void MWheel2_Rueda(int delta);
// The scroll bars changed to a value.
void VScroll1_Change(int32_t valor);
void HScroll1_Change(int32_t valor);
void VscrZoom_Change(int32_t valor);
// Pointer modes: zoom per click (1 in, 2 out), zoom window, hand.
void Zoom_Iconos(int modo);
void Zoom_Ventana_Orden();
void Cursor_Modo();
// The drawing picture was resized: the picture size fields follow (no redraw).
void draw_Resize();
void Dibujo_Zoom_Imagen(int);
// The drawing's picture was resized (it starts blank): its new size recorded and the work drawn again.
void Dibujo_Redimensionado();
// Full redraw; -1 first goes back to traced contours.
void Dibuja_Orden(int16_t bandera);
void Dibuja_Simple();
double PtoX_Var(int32_t i);
double PtoY_Var(int32_t i);

} // namespace qlm
