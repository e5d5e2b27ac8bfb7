#include "shell/vista_conexion.h"

#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"
#include "view/escala_grafica.h"
#include "view/interaccion.h"
#include "view/zoom.h"

namespace qlm {

namespace {

// After a step of the view under a resting pointer, what the hover showed (the panel, the point's
// marker, the outlined triangle) was for the old view: the pointer is looked at again where it
// rests, as a move there would, so that they follow the new view. Not while a redraw is still
// running (an older step's, yielding): the step that ends it looks.
void hover_tras_vista(Area_Dibujo& draw) {
    const auto& p = Puntero;
    if (Sesion.Redibujando == -1 || !Inter.Puntero_Sobre_Dibujo || p.Arrastrando == -1 || !draw.Al_Mover) return;
    draw.Al_Mover(0, 0, p.Raton_X, p.Raton_Y);
}

} // namespace

void Vista_Conecta(Area_Dibujo& draw) {
    // Handlers set before keep running after the view's part.
    auto bajar = draw.Al_Bajar;
    auto subir = draw.Al_Subir;
    auto mover = draw.Al_Mover;
    // A resized picture starts blank: record its new size and draw the work again.
    draw.Al_Redimensionar = [] {
        draw_Resize();
        if (W.NPuntos > 0 || W.NPol > 0 || W.NTex > 0) Dibuja(0, 0);
        else Dibujo_Picture_Limpia();
    };
    draw.Al_Rueda = [&draw](int delta) {
        MWheel2_Rueda(delta);
        hover_tras_vista(draw);
    };
    draw.Al_Bajar = [bajar](int boton, int mascara, double x, double y) {
        if (Sesion.Orden_Ocupado == -1 || Sesion.Proceso_Ocupado == -1) return;
        auto& p = Puntero;
        if (boton == 4 || (boton == 1 && (mascara & 2)) || (boton == 1 && p.Modo_Mano == -1)) {
            p.Arrastre_Inicio_X = int32_t(x);
            p.Arrastre_Inicio_Y = int32_t(y);
            p.Cursor_X = p.Arrastre_Inicio_X;
            p.Cursor_Y = p.Arrastre_Inicio_Y;
            p.Arrastrando = -1;
            p.Puntero_Mano_Previo = p.Puntero_Actual;
            return;
        }
        if (bajar) bajar(boton, mascara, x, y);
    };
    draw.Al_Mover = [mover](int boton, int mascara, double x, double y) {
        auto& p = Puntero;
        p.Raton_X = x;
        p.Raton_Y = y;
        p.Raton_Fuera = 0;
        p.Cursor_X = int32_t(x);
        p.Cursor_Y = int32_t(y);
        if (p.Arrastrando == -1) return;
        if (mover) mover(boton, mascara, x, y);
    };
    draw.Al_Subir = [subir, &draw](int boton, int mascara, double x, double y) {
        if (Sesion.Orden_Ocupado == -1) return;
        auto& p = Puntero;
        p.Cursor_X = int32_t(x);
        p.Cursor_Y = int32_t(y);
        if (p.Arrastrando == -1) {
            DRAW_DESPLAZA();
            hover_tras_vista(draw);
            return;
        }
        if (p.Modo_Zoom_Clic > 0 && boton == 1) {
            Zoom_por(x, y, p.Modo_Zoom_Clic);
            return;
        }
        if (subir) subir(boton, mascara, x, y);
    };
    Escalas_Inicia();
}

} // namespace qlm
