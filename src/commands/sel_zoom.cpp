/*
 * Turns two corner clicks into a new view. Ventana_Inicia places the first corner, Ventana_Final
 * moves the box with the cursor, and the second Ventana_Inicia hands over to Ventana_Zoom. They
 * share Ventanas, where Zoom_Pendiente is -1 between the two clicks.
 */
#include "commands/sel_zoom.h"

#include "view/interaccion.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "commands/seleccion_ops.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/transformaciones.h"
#include "view/desplazamiento.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The XOR outline of the pending window; drawn twice it is gone.
void caja() {
    // The corners are converted to pixels at each call, so a second call erases the box only while
    // corners and view are as they were at the first.
    Picture* pic = Sel_Picture();
    if (!pic) return;
    const auto& z = Ventanas;
    pic->DrawMode = Picture::Modo_Xor;
    pic->DrawWidth = 1;
    pic->Caja(Pantalla_X(z.Zoom_X1), Pantalla_Y(z.Zoom_Y1), Pantalla_X(z.Zoom_X2), Pantalla_Y(z.Zoom_Y2), 0xFFFFFF,
              false);
    Sel_Marcas_Refresca();
}

void guarda_vista() {
    auto& z = Ventanas;
    const auto& v = W.Vista_Estado;
    z.Zoom_Vista_X0 = v.X0, z.Zoom_Vista_Y0 = v.Y0, z.Zoom_Vista_Escala = v.Escala;
}

} // namespace

void Ventana_Inicia(double x, double y) {
    auto& z = Ventanas;
    if (z.Zoom_Pendiente == 0) {
        z.Zoom_Cruz_Antes = Captura.Cursor_Activo == -1;
        if (z.Zoom_Cruz_Antes) Cruz_Muestra(false);
        z.Zoom_X1 = z.Zoom_X2 = Sel_Papel_X(x);
        z.Zoom_Y1 = z.Zoom_Y2 = Sel_Papel_Y(y);
        z.Zoom_Pendiente = -1;
        guarda_vista();
        z.Zoom_Redibujado = 0;
        return;
    }
    z.Zoom_X2 = Sel_Papel_X(x);
    z.Zoom_Y2 = Sel_Papel_Y(y);
    Ventana_Zoom();
    if (z.Zoom_Cruz_Antes) Cruz_Muestra(true);
    Inter.Puntero = z.Puntero_Guardado;
}

void Ventana_Final(double x, double y) {
    auto& z = Ventanas;
    Inter.Puntero = 1;
    const auto& v = W.Vista_Estado;
    // After a view change or redraw the old box is no longer on the picture, and a further XOR
    // would paint it instead of erasing it.
    if (v.X0 != z.Zoom_Vista_X0 || v.Y0 != z.Zoom_Vista_Y0 || v.Escala != z.Zoom_Vista_Escala || z.Zoom_Redibujado != 0) {
        guarda_vista();
        z.Zoom_Redibujado = 0;
    } else {
        caja();
    }
    z.Zoom_X2 = Sel_Papel_X(x);
    z.Zoom_Y2 = Sel_Papel_Y(y);
    caja();
    Sel_Etiqueta(2, QStringLiteral("indica final ventana..."));
}

void Ventana_Zoom() {
    auto& z = Ventanas;
    if (z.Zoom_Pendiente == -1 && Puntero.Modo_Zoom_Ventana == -1) {
        Puntero.Modo_Zoom_Ventana = 0;
        if (z.Zoom_X1 > z.Zoom_X2) std::swap(z.Zoom_X1, z.Zoom_X2);
        if (z.Zoom_Y1 > z.Zoom_Y2) std::swap(z.Zoom_Y1, z.Zoom_Y2);
        caja();
        auto& v = W.Vista_Estado;
        const double antes = v.Escala;
        const double dx = std::abs(z.Zoom_X2 - z.Zoom_X1), dy = std::abs(z.Zoom_Y2 - z.Zoom_Y1);
        // The longer side sets the scale: 200 by 100 units on an 800 by 600 picture give 200 / 800
        // = 0.25.
        double escala = dy < dx ? dx / v.Ancho_Pantalla : dy / v.Alto_Pantalla;
        // The negated test also catches NaN; a window of no size gives 0 and is raised too.
        if (!(escala >= Escala_Minima_Zoom)) escala = Escala_Minima_Zoom;
        v.X0 = z.Zoom_X1;
        v.Y0 = z.Zoom_Y1;
        if (antes != 0) v.Factor_Zoom = escala / antes;
        v.Escala = escala;
        // Puts the top of the view at the greater Y corner: with Y1 50, dy 100 and 600 * 0.25 =
        // 150, Y0 becomes 0 and the view ends at 150.
        v.Y0 = v.Y0 - v.Alto_Pantalla * escala + dy;
        if (Picture* pic = Sel_Picture()) pic->DrawMode = Picture::Modo_Copia;
        z.Zoom_Pendiente = 0;
        z.Vista_Cambiada = -1;
        Sel_Redibuja();
    }
    Inter.Puntero = 0;
}

} // namespace qlm
