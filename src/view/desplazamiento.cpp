/*
 * Pans the view by shifting its origin, passes zooms and 3D turns on to their own code, and keeps
 * the pointer modes. The handlers share Puntero for pointer and bar positions and Sesion for the
 * redraw flags. A wheel or bar change that arrives during a redraw marks it as cancelled, and the
 * wheel handler repeats the cancelled redraw once none is running. Wheel, bar and resize events
 * are ignored while a page is being drawn.
 */
#include "view/desplazamiento.h"
#include "view/pintura_servicios.h"
#include "work/orden_servicios.h"

#include "view/capa_terreno.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/cede.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/vista_3d_ordenes.h"
#include "view/marcas.h"
#include "view/redibujo.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <cmath>

namespace qlm {

namespace {
void info_oculta() { Ventana().Control_Visible(QStringLiteral("FraInf"), false); }
} // namespace

void Dibujar(int direccion) {
    auto& v = W.Vista_Estado;
    const double d = std::nearbyint(Pic_Dibujo().Ancho() / 8.0);
    // K divides the vertical step below, so a 0 is replaced in the view itself, not just for this
    // call.
    if (v.K == 0) v.K = 1.0;
    if (En3D_Estado.Activa == -1) {
        // Only 2, 3, 4 and 8 turn the 3D view; the other directions go on to the pan below.
        const char* giro = direccion == 2 ? "X+" : direccion == 3 ? "Z+" : direccion == 4 ? "Z-" : direccion == 8 ? "X-" : nullptr;
        if (giro) {
            Dibuja3D(QString::fromLatin1(giro));
            return;
        }
    }
    // A picture 800 pixels wide gives d = 100; with Escala 0.5 and K 2, px is 50 and py is 25.
    // Both axes start from the width.
    const double px = d * v.Escala, py = d * v.Escala / v.K;
    int mx = 0, my = 0;
    switch (direccion) {
    case 1: mx = -1; my = -1; break;
    case 2: my = -1; break;
    case 3: mx = 1; break;
    case 4: mx = -1; break;
    // Nothing moves, but the redraw below still runs, unlike in the default case.
    case 5: break;
    case 7: mx = -1; my = 1; break;
    case 8: my = 1; break;
    case 9: mx = 1; my = 1; break;
    case 11: my = -2; break;
    default: return;                       // 6, 10 and the rest: nothing at all
    }
    v.X0 += mx * px;
    v.Y0 += my * py;
    Capa_Terreno.Solo_Vista = true;
    Dibuja(0, 0);
}

void DRAW_DESPLAZA() {
    auto& p = Puntero;
    Guarda_Procedimiento(QStringLiteral("DRAW_DESPLAZA"), [&] {
        const int32_t dx = p.Cursor_X - p.Arrastre_Inicio_X, dy = p.Cursor_Y - p.Arrastre_Inicio_Y;
        // A press and release on the same spot leaves the origin alone and costs no redraw.
        if (dx != 0 || dy != 0) {
            auto& v = W.Vista_Estado;
            // The origin moves against the drag so the drawing follows the hand: 40 pixels to the
            // right at Escala 0.5 lower X0 by 20. Y has the opposite sign because picture rows
            // grow downwards.
            v.X0 = v.X0 - v.Escala * dx;
            v.Y0 = v.Y0 + v.Escala * dy;
            Vista.Vista_Copia_Pendiente = -1;
            Capa_Terreno.Solo_Vista = true;
            Dibuja(0, 0);
            Vista_Copia();
        }
        if (p.Modo_Mano == -1) {
            p.Puntero_Actual = 99;
            Ventana().Puntero_Pon(99, QStringLiteral("imgMano"));
        } else {
            // The hand was dropped during the drag, so the pointer saved by Cursor_Modo comes
            // back; a saved 99 is shown with the cPrecise image.
            p.Puntero_Actual = p.Puntero_Mano_Previo;
            Ventana().Puntero_Pon(p.Puntero_Mano_Previo,
                                  p.Puntero_Mano_Previo == 99 ? QStringLiteral("cPrecise") : QString());
        }
        p.Arrastrando = 0;
    });
}

void MWheel2_Rueda(int delta) {
    // A page is being drawn with the view it was set up with (put back when it is done).
    if (Redibujo_Espera_Pagina()) return;
    Salta_Fallo([&] {
        // From the rest position 5000, one notch gives 5005 or 4995. A result outside 0 to 32767
        // is dropped.
        const int32_t nuevo = Puntero.VScroll1 + (delta < 0 ? 5 : -5);
        if (nuevo >= 0 && nuevo <= 32767) VScroll1_Change(nuevo);
    });
    auto& s = Sesion;
    // A redraw still running is only asked to stop. With none running, a cancel flag left set
    // means one was cut short; the flag is cleared before Dibuja so the repeat does not start out
    // as cancelled.
    if (s.Redibujando == -1) {
        s.Redibujo_Cancelar = -1;
    } else if (s.Redibujo_Cancelar == -1) {
        s.Redibujo_Cancelar = 0;
        Dibuja(0, 0);
    }
    // Redo a redraw that was cancelled to make way for this one, once the running one ended.
    for (;;) {
        if (s.Redibujando != -1 && s.Redibujo_Cancelar == -1) {
            s.Redibujo_Cancelar = 0;
            Dibuja(0, 0);
        }
        Cede_Ya();
        // The flags are read again after Cede_Ya because they may have changed meanwhile. Another
        // pass needs a pending cancel and no redraw running.
        if (s.Redibujando == -1 || s.Redibujo_Cancelar != -1) break;
    }
}

void VScroll1_Change(int32_t valor) {
    auto& p = Puntero;
    if (Redibujo_Espera_Pagina()) return;
    p.VScroll1 = valor;
    if (Sesion.Redibujando == -1) Sesion.Redibujo_Cancelar = -1;
    if (valor == 5000) return;
    // Over the drawing, or anywhere in the 3D view, the bar zooms about the last pointer position;
    // over the menu it changes tabs instead.
    if (p.Raton_Fuera == 0 || En3D_Estado.Activa == -1) {
        Zoom_por(p.Raton_X, p.Raton_Y, valor >= 5001 ? 2 : 1);
        if (valor > 5002 || valor <= 4997) p.VScroll1 = 5000;
        Pintura_Servicios().Banda_Redibuja();
    } else {
        // The direction comes from comparing with the previous value, so this branch does not put
        // the bar back to 5000. Tabs wrap round: up from 15 gives 1, down from 1 gives 15.
        p.Menu_Pestana += valor > p.VScroll1_Previo ? 1 : -1;
        if (p.Menu_Pestana < 1) p.Menu_Pestana = 15;
        if (p.Menu_Pestana > 15) p.Menu_Pestana = 1;
        Ventana().Menu_Pestana_Clic(p.Menu_Pestana);
        p.VScroll1_Previo = valor;
    }
}

namespace {

// The two other bars become keys of the window's key handler.
void barra_tecla(int32_t& barra, int32_t valor, int mas, int menos) {
    if (valor == 5000) return;
    // Put back to rest before the key is sent, so the next change is again measured from 5000.
    barra = 5000;
    int tecla = 0, mayus = 0;
    // The distance from 5000 picks the key state: on HScroll1, 5003 sends 102 with mayus 3, while
    // 5010 sends 102 with mayus 0. Below 5000 the same split falls between 4996 and 4995.
    if (valor >= 5005) tecla = mas;
    else if (valor >= 5001) { tecla = mas; mayus = 3; }
    else if (valor >= 4996) { tecla = menos; mayus = 3; }
    else tecla = menos;
    Orden_Servicios().Form_KeyDown(tecla, mayus);
}

} // namespace

void HScroll1_Change(int32_t valor) {
    if (Redibujo_Espera_Pagina()) return;
    if (Sesion.Redibujando == -1) Sesion.Redibujo_Cancelar = -1;
    barra_tecla(Puntero.HScroll1, valor, 102, 100);
}

void VscrZoom_Change(int32_t valor) {
    if (Redibujo_Espera_Pagina()) return;
    barra_tecla(Puntero.VscrZoom, valor, 98, 104);
}

static void puntero_guarda() {
    auto& p = Puntero;
    // A custom image is not remembered, so going from one zoom mode to another keeps the pointer
    // that was there before the first.
    if (p.Puntero_Actual != 99) p.Puntero_Previo = p.Puntero_Actual;
}

void Zoom_Iconos(int modo) {
    auto& p = Puntero;
    p.Modo_Mano = 0;
    p.Arrastrando = 0;
    p.Modo_Zoom_Clic = modo;
    puntero_guarda();
    p.Puntero_Actual = 99;
    Ventana().Puntero_Pon(99, modo == 1 ? QStringLiteral("amplia") : QStringLiteral("zoom"));
}

void Zoom_Ventana_Orden() {
    Orden_Servicios().Orden_Termina(-1);
    auto& p = Puntero;
    p.Modo_Zoom_Clic = 0;
    p.Modo_Zoom_Ventana = -1;
    puntero_guarda();
    p.Puntero_Actual = 99;
    Ventana().Puntero_Pon(99, QStringLiteral("ventana"));
}

void Cursor_Modo() {
    auto& p = Puntero;
    p.Modo_Mano = -1;
    info_oculta();
    // Puntero_Mano_Previo may hold 99, but Puntero_Mano_Previo2 keeps the last pointer that was
    // not a custom image.
    if (p.Puntero_Actual == 99) {
        p.Puntero_Mano_Previo = 99;
    } else {
        p.Puntero_Mano_Previo = p.Puntero_Actual;
        p.Puntero_Mano_Previo2 = p.Puntero_Actual;
    }
    p.Puntero_Actual = 99;
    Ventana().Puntero_Pon(99, QStringLiteral("imgMano"));
}

void draw_Resize() {
    auto& v = W.Vista_Estado;
    const Picture& pic = Pic_Dibujo();
    v.Ancho_Pantalla = pic.Ancho();
    v.Alto_Pantalla = pic.Alto();
}

void Dibujo_Zoom_Imagen(int) { draw_Resize(); }

void Dibujo_Redimensionado() {
    // The page being drawn keeps the size of its view: the new size comes with the screen's
    // redraw after it.
    if (Redibujo_Espera_Pagina()) return;
    // The new size must be recorded first, so that Dibuja works with it.
    draw_Resize();
    if (W.NPuntos > 0 || W.NPol > 0 || W.NTex > 0) Dibuja(0, 0);
    else Dibujo_Picture_Limpia();
}

void Dibuja_Orden(int16_t bandera) {
    // The method stays at 1 for later redraws too.
    if (bandera == -1) W.Ver_Flags.Terreno.Curvas_Metodo = 1;
    Dibuja(0, 0);
}

void Dibuja_Simple() { Dibuja(0, 0); }

double PtoX_Var(int32_t i) { return W.PtoX[i]; }
double PtoY_Var(int32_t i) { return W.PtoY[i]; }

} // namespace qlm
